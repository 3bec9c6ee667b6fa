// The classroom board through the real main window, by mouse and by touch: "Tahtada Göster"
// opens it full screen with the first question's clock filling most of the height; hands set by
// dragging are checked ("Doğru!", swapped, the hour hand left on the hour); "Cevabı Göster" shows
// the key's answer, read back from the key the next "PDF Yaz" writes; "Sonraki ›" reaches every
// question of the written sheet; Escape closes it; and the board changes neither the written
// files nor the panel's pages.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_takimi.h"
#include "pencere_ortami.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "tahta_saati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

using namespace kagit_okuma;

namespace {

constexpr quint32 Tohum = 20250307;

// The point at `uzaklik` pixels from the centre of the board's bare clock, `derece` clockwise
// from twelve.
QPointF noktasi(const TahtaSaati *s, double uzaklik, double derece) {
    const double radyan = derece * std::numbers::pi / 180.0;
    return s->merkez(s->kurulan_saat().value_or(0)) +
           QPointF(uzaklik * std::sin(radyan), -uzaklik * std::cos(radyan));
}

QList<QImage> paneldeki_sayfalar(const AnalogSaatSistemi &p) {
    QList<QImage> resimler;
    for (const QLabel *etiket : p.sayfa_seridi->sayfa_etiketleri)
        resimler << etiket->pixmap().toImage();
    return resimler;
}

// The words of every page of a written file, in reading order.
QString metni(const YazilanKagit &k) {
    QString metin;
    for (int i = 0; i < k.sayfa_sayisi(); ++i)
        metin += sayfa_metni(*k.sayfa(i)) + QLatin1Char(' ');
    return metin;
}

} // namespace

class TahtaTesti : public QObject, PencereOrtami {
    Q_OBJECT

    std::unique_ptr<QPointingDevice> dokunmatik_ekran{QTest::createTouchDevice()};

    // The real window on the fixed clock with the exercise and clock type chosen in its workbench.
    std::unique_ptr<AnalogSaatSistemi> pencere_kur(const QString &etkinlik, const QString &tur) {
        auto p = std::make_unique<AnalogSaatSistemi>([] { return sabit_an(); });
        p->dosya_ac = kaydeden_goruntuleyici();
        p->siradaki_takim->uretec_ayarla(QRandomGenerator(Tohum));
        p->mutfak->combo_tur->setCurrentText(tur);
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
        p->mutfak->renk_akrep = Kirmizi;
        p->mutfak->renk_yelkovan = Mavi;
        p->show();
        return p;
    }

    // A click, or a finger's tap, on `dugme`.
    void bas(QAbstractButton *dugme, bool dokunarak) {
        const QPoint orta = dugme->rect().center();
        if (!dokunarak) {
            QTest::mouseClick(dugme, Qt::LeftButton, {}, orta);
            return;
        }
        QTest::touchEvent(dugme, dokunmatik_ekran.get()).press(0, orta);
        QTest::touchEvent(dugme, dokunmatik_ekran.get()).release(0, orta);
    }

    // A drag along the dial from `bas_acisi` to `son_acisi` (clockwise from twelve, degrees) at
    // `uzaklik` pixels from the centre, in small steps as a finger moves.
    void surukle(TahtaSaati *s, double uzaklik, double bas_acisi, double son_acisi,
                 bool dokunarak) {
        constexpr int Adim = 24;
        const auto nokta = [&](int i) {
            return noktasi(s, uzaklik, bas_acisi + (son_acisi - bas_acisi) * i / Adim).toPoint();
        };
        if (dokunarak) {
            QTest::touchEvent(s, dokunmatik_ekran.get()).press(0, nokta(0));
            for (int i = 1; i <= Adim; ++i)
                QTest::touchEvent(s, dokunmatik_ekran.get()).move(0, nokta(i));
            QTest::touchEvent(s, dokunmatik_ekran.get()).release(0, nokta(Adim));
            return;
        }
        QTest::mousePress(s, Qt::LeftButton, {}, nokta(0));
        for (int i = 1; i <= Adim; ++i) {
            QMouseEvent hareket(QEvent::MouseMove, nokta(i), s->mapToGlobal(nokta(i)), Qt::NoButton,
                                Qt::LeftButton, {});
            QApplication::sendEvent(s, &hareket);
        }
        QTest::mouseRelease(s, Qt::LeftButton, {}, nokta(Adim));
    }

    TahtaPenceresi *tahtayi_ac(AnalogSaatSistemi &p, bool dokunarak) {
        bas(p.btn_tahtada_goster, dokunarak);
        if (!p.tahta || !QTest::qWaitForWindowExposed(p.tahta))
            return nullptr;
        return p.tahta;
    }

    // Moves the board on to its first question the pupil sets the hands of.
    static bool kurulacak_soruya_git(TahtaPenceresi *t) {
        while (!t->saat->kurulan_saat() && t->btn_sonraki->isEnabled())
            t->btn_sonraki->click();
        return t->saat->kurulan_saat().has_value();
    }

  private Q_SLOTS:
    void initTestCase() { mesajlari_kaydet(); }

    void init() { QVERIFY(yeni_ev()); }

    void tam_ekran_acilir_ve_her_soruya_gider_data() {
        QTest::addColumn<bool>("dokunarak");
        QTest::newRow("mouse") << false;
        QTest::newRow("touch") << true;
    }

    // Full screen on the window's screen, the first question's dial at least three quarters of
    // its height; every question of the sheet the next write makes, in order; Escape closes.
    void tam_ekran_acilir_ve_her_soruya_gider() {
        QFETCH(bool, dokunarak);
        const auto p = pencere_kur(etkinlik::SaatiOku, saat::Karisik);
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        const std::vector<BelgeTanimi> yazilacak =
            takim(p->ayarlari_topla(), p->siradaki_takim->uretec());

        TahtaPenceresi *t = tahtayi_ac(*p, dokunarak);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Morvane – Tahta"));
        QVERIFY(t->isFullScreen());
        QCOMPARE(t->screen(), p->screen());
        const QRect ekran = p->screen()->geometry();
        QTRY_COMPARE(t->geometry(), ekran);
        QVERIFY2(2 * t->saat->yaricap() >= 0.75 * ekran.height(),
                 qPrintable(QString::number(2 * t->saat->yaricap())));
        for (const QPushButton *b :
             {t->btn_onceki, t->btn_sonraki, t->btn_kontrol, t->btn_cevap, t->btn_kapat}) {
            QVERIFY(b->height() >= 0.06 * ekran.height());
            QCOMPARE(b->accessibleName(), b->text());
            QCOMPARE(b->focusPolicy(), Qt::StrongFocus);
        }
        QCOMPARE(t->saat->accessibleName(), QStringLiteral("Saat"));

        const QList<Soru> &sorular = yazilacak.at(0).sorular;
        QCOMPARE(t->sorular().size(), sorular.size());
        for (int i = 0; i < sorular.size(); ++i) {
            QCOMPARE(t->sayac->text(), QStringLiteral("%1 / %2").arg(i + 1).arg(sorular.size()));
            QCOMPARE(t->sorular().at(*t->adimlar().at(t->adim()).soru).soru, sorular.at(i));
            QCOMPARE(t->saat->accessibleDescription(), rakamla(sorular.at(i).baslangic));
            QCOMPARE(t->btn_sonraki->isEnabled(), i + 1 < sorular.size());
            if (i + 1 < sorular.size())
                bas(t->btn_sonraki, dokunarak);
        }
        // The keys page back, as far as the first.
        QTest::keyClick(t, Qt::Key_PageUp);
        QCOMPARE(t->sayac->text(),
                 QStringLiteral("%1 / %2").arg(sorular.size() - 1).arg(sorular.size()));
        QTest::keyClick(t->btn_sonraki, Qt::Key_Right);
        QCOMPARE(t->adim(), int(sorular.size()) - 1);
        for (int i = 0; i < sorular.size(); ++i)
            QTest::keyClick(t, Qt::Key_Left);
        QCOMPARE(t->adim(), 0);

        QTest::keyClick(t, Qt::Key_Escape);
        QVERIFY(!t->isVisible());
    }

    void eller_kontrol_edilir_data() {
        QTest::addColumn<bool>("dokunarak");
        QTest::addColumn<bool>("disli");
        QTest::addColumn<QString>("yapilan"); // what the pupil does
        QTest::addColumn<QString>("beklenen");
        const QString takas = QStringLiteral(
            "Akrep ile yelkovan yer değiştirmiş: kısa kol saati, uzun kol dakikayı gösterir.");
        const QString saat_basi =
            QStringLiteral("Akrep, yelkovan ilerledikçe bir sonraki saate doğru ilerler.");
        for (const bool dokunarak : {false, true}) {
            const char *ile = dokunarak ? "touch" : "mouse";
            QTest::addRow("%s, geared: right", ile) << dokunarak << true << "dogru"
                                                    << "Doğru!";
            QTest::addRow("%s, gears off: right", ile) << dokunarak << false << "dogru"
                                                       << "Doğru!";
            QTest::addRow("%s, gears off: swapped", ile) << dokunarak << false << "takas" << takas;
            QTest::addRow("%s, gears off: hour hand on the hour", ile)
                << dokunarak << false << "saat_basi" << saat_basi;
        }
    }

    // "Saati Göster" at quarter past: the minute hand dragged from 12 to 3, the hour hand to its
    // place (or to the minute's, or onto the hour), then "Kontrol Et".
    void eller_kontrol_edilir() {
        QFETCH(bool, dokunarak);
        QFETCH(bool, disli);
        QFETCH(QString, yapilan);
        QFETCH(QString, beklenen);
        const auto p = pencere_kur(etkinlik::SaatiGoster, saat::CeyrekGece);
        TahtaPenceresi *t = tahtayi_ac(*p, dokunarak);
        QVERIFY(t);
        TahtaSaati *s = t->saat;
        QVERIFY(s->kurulan_saat());
        QCOMPARE(s->ibreler(), Ibreler{});
        const GunVakti istenen = t->sorular().first().soru.baslangic;
        QCOMPARE(t->verilen_etiketi->text(), rakamla(istenen));
        if (t->disli->isChecked() != disli)
            bas(t->disli, dokunarak);
        QCOMPARE(s->disli, disli);

        // Pressed near its tip, beyond the hour hand, the minute hand goes from 12 to 3.
        surukle(s, 0.9 * s->yelkovan_boyu(), 0, 90, dokunarak);
        QCOMPARE(s->ibreler().yelkovan, 15);
        QCOMPARE(s->ibreler().akrep, disli ? 15 : 0);

        const int yer = Ibreler::vakitten(istenen).akrep;
        if (yapilan == QLatin1String("takas")) {
            // The minute hand where the hour hand belongs, the hour hand on the 3.
            surukle(s, 0.9 * s->yelkovan_boyu(), 90, yer / 2.0, dokunarak);
            surukle(s, 0.95 * s->akrep_boyu(), 0, 90, dokunarak);
        } else {
            const double hedef = yapilan == QLatin1String("dogru") ? yer : yer - 15;
            surukle(s, 0.95 * s->akrep_boyu(), s->ibreler().akrep / 2.0, hedef / 2.0, dokunarak);
        }
        bas(t->btn_kontrol, dokunarak);
        QCOMPARE(t->sonuc_etiketi->text().section(QLatin1Char('\n'), 0, 0), beklenen);

        // Drawn where it was set: the blue minute hand points at the 3.
        if (yapilan == QLatin1String("dogru")) {
            const QImage resim = s->grab().toImage();
            const QPoint uc =
                noktasi(s, 0.7 * s->yelkovan_boyu(), 90).toPoint() * resim.devicePixelRatio();
            QVERIFY(yakin(resim.pixel(uc), Mavi));
        }

        // "Cevabı Göster" turns the hands to the answer, over a moment.
        bas(t->btn_cevap, dokunarak);
        QCOMPARE(s->ibreler(), Ibreler::vakitten(istenen));
        QTRY_VERIFY(!s->donuyor());
        bas(t->btn_kontrol, dokunarak);
        QCOMPARE(t->sonuc_etiketi->text(), QStringLiteral("Doğru!"));
    }

    // A second finger on the dial moves nothing; the first keeps the hand.
    void ikinci_parmak_yok_sayilir() {
        const auto p = pencere_kur(etkinlik::SaatiGoster, saat::CeyrekGece);
        TahtaPenceresi *t = tahtayi_ac(*p, true);
        QVERIFY(t);
        TahtaSaati *s = t->saat;
        const double uzak = 0.9 * s->yelkovan_boyu();
        QTest::touchEvent(s, dokunmatik_ekran.get()).press(0, noktasi(s, uzak, 0).toPoint());
        QTest::touchEvent(s, dokunmatik_ekran.get())
            .stationary(0)
            .press(1, noktasi(s, uzak, 200).toPoint());
        QTest::touchEvent(s, dokunmatik_ekran.get())
            .stationary(0)
            .move(1, noktasi(s, uzak, 240).toPoint());
        QCOMPARE(s->ibreler(), Ibreler{});
        QTest::touchEvent(s, dokunmatik_ekran.get())
            .move(0, noktasi(s, uzak, 30).toPoint())
            .move(1, noktasi(s, uzak, 270).toPoint());
        QCOMPARE(s->ibreler().yelkovan, 5);
        QTest::touchEvent(s, dokunmatik_ekran.get())
            .release(0, noktasi(s, uzak, 30).toPoint())
            .release(1, noktasi(s, uzak, 270).toPoint());
        QCOMPARE(s->ibreler().yelkovan, 5);
    }

    void cevap_anahtardaki_gibidir_data() {
        QTest::addColumn<QString>("etkinlik");
        QTest::addColumn<QString>("tur");
        QTest::newRow("Saati Oku") << etkinlik::SaatiOku << saat::Karisik;
        QTest::newRow("Okunuşunu Yaz") << etkinlik::OkunusunuYaz << saat::CeyrekKala;
        QTest::newRow("Öğleden Önce ve Sonra Yaz")
            << etkinlik::OgledenOnceVeSonraYaz << saat::BesinKatlari;
        QTest::newRow("Geçen Süreyi Bul") << etkinlik::GecenSureyiBul << saat::Karisik;
        QTest::newRow("Saatleri Eşleştir") << etkinlik::SaatleriEslestir << saat::Yarim;
        QTest::newRow("Okunuşlarıyla Eşleştir")
            << etkinlik::OkunuslariylaEslestir << saat::CeyrekGece;
    }

    // "Cevabı Göster" on every question shows what the key the next write makes prints for it,
    // in the key's order; the written sheet is the one the board showed, byte for byte as
    // without the board, and the panel shows the pages it showed before.
    void cevap_anahtardaki_gibidir() {
        QFETCH(QString, etkinlik);
        QFETCH(QString, tur);
        const auto p = pencere_kur(etkinlik, tur);
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY(p->sayfa_seridi && !p->sayfa_seridi->sayfa_etiketleri.isEmpty());
        QTest::qWait(300);
        const QList<QImage> panel = paneldeki_sayfalar(*p);
        const CalismaAyarlari ayarlar = p->ayarlari_topla();

        TahtaPenceresi *t = tahtayi_ac(*p, false);
        QVERIFY(t);
        QStringList cevaplar;
        for (int i = 0; i < t->adimlar().size(); ++i) {
            t->btn_cevap->click();
            QVERIFY(!t->cevap_etiketi->text().isEmpty());
            cevaplar << t->cevap_etiketi->text().split(QLatin1Char('\n'));
            t->btn_sonraki->click();
        }
        t->btn_kapat->click();
        QVERIFY(!t->isVisible());
        QTest::qWait(300);
        QCOMPARE(paneldeki_sayfalar(*p), panel);

        p->btn_pdf->click();
        QTRY_COMPARE(acilanlar.size(), 1);
        const YazilanCift beklenen =
            anahtarli_yaz(ayarlar, ev->path() + QStringLiteral("/b"), Tohum);
        QFile kagit(acilanlar.first());
        QVERIFY(kagit.open(QIODevice::ReadOnly));
        QCOMPARE(tarihsiz(kagit.readAll()), tarihsiz(beklenen.kagit.ham));

        // Every answer stands in the key.
        const QString anahtar = metni(beklenen.anahtar);
        for (const QString &cevap : cevaplar)
            for (const QString &parca : cevap.split(QStringLiteral(" ve ")))
                QVERIFY2(anahtar.contains(parca),
                         qPrintable(parca + QStringLiteral(" in ") + anahtar));
    }

    // A question too long to write opens no board and says why.
    void yazilamayan_kagit_acilmaz() {
        const auto p = pencere_kur(etkinlik::SaatiOku, saat::TamSaat);
        p->soru_koku_input->setPlainText(QStringLiteral("saat ").repeated(120));
        p->btn_tahtada_goster->click();
        QVERIFY(!p->tahta);
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY(bildirimler.first().startsWith(QStringLiteral("Tahtada gösterilemiyor:")));
    }
};

QTEST_MAIN(TahtaTesti)
#include "tst_tahta.moc"
