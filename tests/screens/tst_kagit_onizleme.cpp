// The page preview built headless: the drawer that hands over only the latest request, the
// panel's strip of pages and the "Kâğıt Önizleme" window paged through with the keyboard, each
// compared pixel for pixel with the pages as the worksheet draws them.

#include "cikti_secenekleri.h"
#include "kagit_onizleme.h"
#include "kagit_takimi.h"
#include "sayfa_cizici.h"
#include "sayfa_resimleri.h"
#include "sayfa_seridi.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

QImage rgb(const QImage &resim) {
    return resim.convertToFormat(QImage::Format_RGB32);
}

QImage gorunen(const QLabel *etiket) {
    return rgb(etiket->pixmap().toImage());
}

// The documents one click writes with these settings, its clocks planned from seed `tohum`.
std::vector<BelgeTanimi> takim(const CalismaAyarlari &ayarlar, quint32 tohum = 7) {
    QStringList uyarilar;
    const BelgeTanimi ortak = ortak_tanim(ayarlar, QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12)),
                                          varsayilan_yazi_tipi_adaylari(), uyarilar);
    QRandomGenerator rastgele(tohum);
    return takim_belgeleri(ortak, rastgele, ayarlar.grup_sayisi, true);
}

CalismaAyarlari ayarlar(int grup_sayisi, const QString &sinif_listesi) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.grup_sayisi = grup_sayisi;
    a.sinif_listesi = sinif_listesi;
    return a;
}

// The captions of every page of `belgeler`, spelled out the way the teacher reads them.
QStringList basliklar(const std::vector<BelgeTanimi> &belgeler) {
    QStringList liste;
    for (const BelgeTanimi &b : belgeler) {
        const QString on = b.grup.isEmpty() ? QString() : b.grup + QStringLiteral(" Grubu – ");
        for (int s = 1; s <= sayfa_sayisi(b); ++s) {
            if (b.tur == BelgeTuru::SinifListesi)
                liste << QStringLiteral("Sınıf Listesi");
            else
                liste << on + (b.tur == BelgeTuru::Kagit ? QStringLiteral("Sayfa %1")
                                                         : QStringLiteral("Cevap Anahtarı %1"))
                                  .arg(s);
        }
    }
    return liste;
}

// Page `sayfa` of the set, counted over all documents, as the worksheet draws it `yukseklik` tall.
QImage takimin_sayfasi(const std::vector<BelgeTanimi> &belgeler, int sayfa, int yukseklik) {
    for (const BelgeTanimi &b : belgeler) {
        if (sayfa < sayfa_sayisi(b))
            return rgb(sayfa_resmi(b, sayfa, yukseklik));
        sayfa -= sayfa_sayisi(b);
    }
    return {};
}

// The window shows page `sayfa` of `belgeler` under `baslik`, drawn at its own height.
bool sayfada(const KagitOnizleme &w, const std::vector<BelgeTanimi> &belgeler, int sayfa,
             const QString &baslik) {
    const QImage resim = gorunen(w.resim_etiketi);
    return w.baslik_etiketi->text() == baslik && !resim.isNull() &&
           resim == takimin_sayfasi(belgeler, sayfa, resim.height());
}

} // namespace

class TestKagitOnizleme : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ev;

  private Q_SLOTS:
    void init() {
        ev = std::make_unique<QTemporaryDir>();
        QVERIFY(ev->isValid());
        qputenv("HOME", ev->path().toUtf8());
        QVERIFY(QDir::setCurrent(ev->path()));
    }

    // Two requests in a row: the first one's drawing, whether skipped or finished, never arrives.
    void cizici_yalniz_son_istegi_teslim_eder() {
        const std::vector<BelgeTanimi> eski = takim(varsayilan_ayarlar());
        CalismaAyarlari a = varsayilan_ayarlar();
        a.soru_koku = QStringLiteral("Yeni soru");
        const std::vector<BelgeTanimi> yeni = takim(a);

        SayfaCizici cizici;
        QSignalSpy teslimler(&cizici, &SayfaCizici::cizildi);
        cizici.ciz({{eski.front(), std::nullopt}}, 200);
        cizici.ciz({{yeni.front(), 1}, {yeni.front(), 99}}, 150);
        QThreadPool::globalInstance()->waitForDone();
        QTRY_COMPARE(teslimler.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(teslimler.size(), 1);

        const auto resimler = teslimler.first().first().value<QList<QList<QImage>>>();
        QCOMPARE(resimler.size(), 2);
        QCOMPARE(resimler[0].size(), 1);
        QCOMPARE(rgb(resimler[0][0]), rgb(sayfa_resmi(yeni.front(), 1, 150)));
        QVERIFY(resimler[1].isEmpty());
    }

    // Group A's sheet then its key, side by side at the strip's height, each with its caption;
    // too many for the width, so the strip scrolls sideways.
    void serit_sayfalari_basliklariyla_gosterir() {
        const std::vector<BelgeTanimi> takimin = takim(ayarlar(3, sinif_listesi::KagidinSonunda));
        const std::vector<BelgeTanimi> ilk_grup(takimin.begin(), takimin.begin() + 2);
        const QStringList beklenen = basliklar({ilk_grup.front()}) + basliklar({ilk_grup.back()});
        QCOMPARE(beklenen.first(), QStringLiteral("A Grubu – Sayfa 1"));

        SayfaSeridi serit;
        serit.resize(500, 260);
        serit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&serit));
        serit.goster(ilk_grup);
        QTRY_COMPARE_WITH_TIMEOUT(serit.sayfa_etiketleri.size(), beklenen.size(), 10000);

        int sayfa = 0;
        for (const BelgeTanimi &b : ilk_grup)
            for (int s = 0; s < sayfa_sayisi(b); ++s, ++sayfa) {
                QCOMPARE(serit.baslik_etiketleri[sayfa]->text(),
                         QString(beklenen[sayfa]).remove(QStringLiteral("A Grubu – ")));
                const QImage resim = gorunen(serit.sayfa_etiketleri[sayfa]);
                QCOMPARE(resim, rgb(sayfa_resmi(b, s, resim.height())));
                QVERIFY(resim.height() > 150);
            }
        QCOMPARE(serit.baslik_etiketleri.first()->text(), QStringLiteral("Sayfa 1"));
        // The new pages are laid out on a later turn of the event loop, the scroll range with them.
        QTRY_VERIFY_WITH_TIMEOUT(serit.horizontalScrollBar()->maximum() > 0, 10000);
        // Caption and page stay inside the strip's height.
        QWidget *kutu = serit.baslik_etiketleri.first()->parentWidget();
        QVERIFY(kutu->mapTo(&serit, QPoint(0, kutu->height())).y() <= serit.height());
    }

    // Every update of the 50-clock, four-group panel replaces the strip's pages: the old pages and
    // their places in the row go, none stays behind.
    void serit_guncellenince_eski_sayfalar_gider() {
        CalismaAyarlari a = ayarlar(4, sinif_listesi::KagidinSonunda);
        a.saat_sayisi = 50;
        const std::vector<BelgeTanimi> takimin = takim(a);
        const std::vector<BelgeTanimi> ilk_grup(takimin.begin(), takimin.begin() + 2);
        const int sayfalar = sayfa_sayisi(ilk_grup.front()) + sayfa_sayisi(ilk_grup.back());
        QCOMPARE(sayfalar, 13);

        SayfaSeridi serit;
        serit.resize(700, 220);
        serit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&serit));
        QLayout *sira = serit.widget()->layout();
        const int bos_sira = sira->count();
        QList<QPointer<QLabel>> eskiler;
        for (int guncelleme = 0; guncelleme < 3; ++guncelleme) {
            serit.goster(ilk_grup);
            QTRY_VERIFY_WITH_TIMEOUT(serit.sayfa_etiketleri.size() == sayfalar &&
                                         std::all_of(eskiler.cbegin(), eskiler.cend(),
                                                     [](const auto &e) { return e.isNull(); }),
                                     10000);
            QCOMPARE(sira->count(), bos_sira + sayfalar);
            eskiler.clear();
            for (QLabel *etiket : serit.sayfa_etiketleri + serit.baslik_etiketleri)
                eskiler << etiket;
        }
    }

    void serit_tiklanan_sayfayi_bildirir() {
        SayfaSeridi serit;
        serit.resize(700, 220);
        serit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&serit));
        const std::vector<BelgeTanimi> takimin = takim(varsayilan_ayarlar());
        serit.goster({takimin[0], takimin[1]});
        QTRY_VERIFY_WITH_TIMEOUT(serit.sayfa_etiketleri.size() > 2, 10000);

        QSignalSpy secilen(&serit, &SayfaSeridi::sayfa_secildi);
        QTest::mouseClick(serit.sayfa_etiketleri[2], Qt::LeftButton);
        QCOMPARE(secilen.size(), 1);
        QCOMPARE(secilen.first().first().toInt(), 2);
    }

    // A taller strip draws its pages taller.
    void serit_boyu_degisince_yeniden_cizer() {
        SayfaSeridi serit;
        serit.resize(700, 200);
        serit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&serit));
        serit.goster({takim(varsayilan_ayarlar()).front()});
        QTRY_VERIFY_WITH_TIMEOUT(!serit.sayfa_etiketleri.isEmpty(), 10000);
        const int alcak = serit.sayfa_etiketleri.first()->pixmap().height();
        serit.resize(700, 300);
        QTRY_COMPARE_WITH_TIMEOUT(serit.sayfa_etiketleri.first()->pixmap().height(), alcak + 100,
                                  10000);
    }

    void pencere_ekranin_boyunca_acilir() {
        KagitOnizleme w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Kâğıt Önizleme"));
        QVERIFY(w.isWindow());
        w.belgeleri_ayarla(takim(varsayilan_ayarlar()));
        w.ac(0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect alan = w.screen()->availableGeometry();
        QVERIFY2(w.height() >= 0.9 * alan.height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(w.height()).arg(alan.height())));
        // Resizable, and the page follows the window's height.
        QVERIFY(w.minimumHeight() < w.maximumHeight());
        QTRY_VERIFY_WITH_TIMEOUT(!w.resim_etiketi->pixmap().isNull(), 10000);
        const int ilk = w.resim_etiketi->pixmap().height();
        w.resize(w.width(), w.height() - 100);
        QTRY_COMPARE_WITH_TIMEOUT(w.resim_etiketi->pixmap().height(), ilk - 100, 10000);
    }

    void tuslar_sayfalarda_ve_gruplarda_gezer_data() {
        QTest::addColumn<int>("grup_sayisi");
        QTest::addColumn<QString>("sinif_listesi");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("son");
        QTest::newRow("one sheet, the class list at its end")
            << 1 << sinif_listesi::KagidinSonunda << "Sayfa 1"
            << "Cevap Anahtarı 2";
        QTest::newRow("two groups, the class list apart")
            << 2 << sinif_listesi::AyriDosyada << "A Grubu – Sayfa 1"
            << "Sınıf Listesi";
    }

    // Forward through every page with Page Down and the arrows, one past the last stays there,
    // and back to the first.
    void tuslar_sayfalarda_ve_gruplarda_gezer() {
        QFETCH(int, grup_sayisi);
        QFETCH(QString, sinif_listesi);
        QFETCH(QString, ilk);
        QFETCH(QString, son);

        const std::vector<BelgeTanimi> belgeler = takim(ayarlar(grup_sayisi, sinif_listesi));
        const QStringList beklenen = basliklar(belgeler);
        QCOMPARE(beklenen.first(), ilk);
        QCOMPARE(beklenen.last(), son);
        if (grup_sayisi > 1)
            QVERIFY(beklenen.contains(QStringLiteral("B Grubu – Cevap Anahtarı 1")));

        KagitOnizleme w;
        w.belgeleri_ayarla(belgeler);
        w.ac(0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Qt::Key ileri[] = {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Down};
        const Qt::Key geri[] = {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Up};
        for (int i = 0; i < beklenen.size(); ++i) {
            QTRY_VERIFY2_WITH_TIMEOUT(sayfada(w, belgeler, i, beklenen[i]),
                                      qPrintable(w.baslik_etiketi->text()), 10000);
            QTest::keyClick(&w, ileri[i % 3]);
        }
        QCOMPARE(w.sayfa(), beklenen.size() - 1);
        for (int i = int(beklenen.size()) - 1; i > 0; --i)
            QTest::keyClick(&w, geri[i % 3]);
        QTRY_VERIFY_WITH_TIMEOUT(sayfada(w, belgeler, 0, ilk), 10000);
        QTest::keyClick(&w, Qt::Key_PageUp);
        QCOMPARE(w.sayfa(), 0);
    }

    void escape_kapatir() {
        KagitOnizleme w;
        w.belgeleri_ayarla(takim(varsayilan_ayarlar()));
        w.ac(1);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // A new set while the window is open: the same page, drawn anew; the page number is kept.
    void acikken_degisen_takimi_yeniden_cizer() {
        KagitOnizleme w;
        w.belgeleri_ayarla(takim(varsayilan_ayarlar()));
        w.ac(1);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY_WITH_TIMEOUT(sayfada(w, w.belgeler(), 1, QStringLiteral("Sayfa 2")), 10000);

        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_turu = QStringLiteral("Saatler Karışık");
        const std::vector<BelgeTanimi> yeni = takim(a, 99);
        const QImage eski = gorunen(w.resim_etiketi);
        QVERIFY(takimin_sayfasi(yeni, 1, eski.height()) != eski);
        w.belgeleri_ayarla(yeni);
        QTRY_VERIFY_WITH_TIMEOUT(sayfada(w, yeni, 1, QStringLiteral("Sayfa 2")), 10000);
    }
};

QTEST_MAIN(TestKagitOnizleme)
#include "tst_kagit_onizleme.moc"
