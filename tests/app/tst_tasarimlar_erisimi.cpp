// "Tasarımlarım" as a screen reader meets it: the list named after its label, each button by its
// text, and no control left unnamed; the ready designs under their heading.

#include "erisim.h"
#include "hazir_tasarimlar.h"
#include "tasarimlar_penceresi.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

using Secici = QWidget *(*)(TasarimlarPenceresi &);
// Carries the selector through addColumn and QFETCH, which hold the values of a test row as
// registered meta types.
Q_DECLARE_METATYPE(Secici)

namespace {

// One control of the window: satir labels the test row, denetim picks the control out of a given
// window, ad is the name expected. A selector is kept instead of a widget pointer because the
// table outlives the windows, and each test builds its own.
struct Adlandirma {
    const char *satir;
    Secici denetim;
    QString ad;
};

const QList<Adlandirma> &adlar() {
    using P = TasarimlarPenceresi;
    static const QList<Adlandirma> liste{
        {"designs", [](P &w) -> QWidget * { return w.liste; }, "Tasarımlarım"},
        {"save", [](P &w) -> QWidget * { return w.btn_kaydet; }, "Kaydet…"},
        {"open", [](P &w) -> QWidget * { return w.btn_ac; }, "Aç"},
        {"delete", [](P &w) -> QWidget * { return w.btn_sil; }, "Sil"},
        {"close", [](P &w) -> QWidget * { return w.btn_kapat; }, "Kapat"},
    };
    return liste;
}

} // namespace

class TstTasarimlarErisimi : public QObject {
    Q_OBJECT

    QTemporaryDir ev;

    std::unique_ptr<TasarimlarPenceresi> pencere() {
        auto w = std::make_unique<TasarimlarPenceresi>(
            ev.filePath(QStringLiteral("saat_sistemi.db")), [] { return varsayilan_ayarlar(); },
            [](const CalismaAyarlari &) { return UygulanmayanDegerler{}; });
        w->goster(nullptr);
        return w;
    }

  private Q_SLOTS:
    void denetim_adlanir_data() {
        QTest::addColumn<Secici>("denetim");
        QTest::addColumn<QString>("ad");
        for (const Adlandirma &a : adlar())
            QTest::newRow(a.satir) << a.denetim << a.ad;
    }

    void denetim_adlanir() {
        QFETCH(Secici, denetim);
        QFETCH(QString, ad);
        const auto w = pencere();
        QWidget *d = denetim(*w);
        QCOMPARE(erisilebilir_metin(d, QAccessible::Name), ad);
        // A button's name is its own text, so no label is looked for. The list goes on and must
        // have a label reading "<b>Tasarımlarım:</b>".
        if (qobject_cast<QAbstractButton *>(d))
            return;
        QLabel *etiket = etiketi(d);
        QVERIFY(etiket);
        QCOMPARE(etiket->text(), QStringLiteral("<b>") + ad + QStringLiteral(":</b>"));
    }

    void her_denetim_adlandirilir() {
        const auto w = pencere();
        QList<QWidget *> tablodakiler;
        for (const Adlandirma &a : adlar())
            tablodakiler << a.denetim(*w);
        QList<QWidget *> hepsi = odaklanabilenler(w.get());
        // Both lists are sorted by address, so only membership counts. A focusable control missing
        // from adlar() makes them differ.
        std::sort(hepsi.begin(), hepsi.end());
        std::sort(tablodakiler.begin(), tablodakiler.end());
        QCOMPARE(hepsi, tablodakiler);
    }

    // With none of hers, the heading and then every ready design; the first of them current.
    void hazir_tasarimlar_basligin_altinda() {
        const auto w = pencere();
        QStringList satirlar;
        for (int i = 0; i < w->liste->topLevelItemCount(); ++i)
            satirlar << w->liste->topLevelItem(i)->text(0);
        // The heading takes row 0, so the first design is row 1.
        QStringList beklenen{QStringLiteral("Hazır Tasarımlar")};
        for (const HazirTasarim &h : hazir_tasarim::hepsi())
            beklenen << h.ad;
        QCOMPARE(satirlar, beklenen);
        QVERIFY(!(w->liste->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(w->liste->currentItem(), w->liste->topLevelItem(1));
        QVERIFY(w->btn_ac->isEnabled());
        // The current row is a ready design: it can be opened but not deleted.
        QVERIFY(!w->btn_sil->isEnabled());
        QCOMPARE(w->aciklama->text(), hazir_tasarim::hepsi().first().amac);
    }
};

QTEST_MAIN(TstTasarimlarErisimi)
#include "tst_tasarimlar_erisimi.moc"
