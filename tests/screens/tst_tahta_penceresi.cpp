// The board's questions against the sheet of the set they come from: every question of group A's
// sheet in order, section by section, a section after the first opening with its question alone;
// a two-clock question shows the given clock with its hands and the span as the sheet gives it.

#include "etkinlikler.h"
#include "kagit_takimi.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "tahta_penceresi.h"
#include "tahta_saati.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

std::vector<BelgeTanimi> belgeler(const CalismaAyarlari &a) {
    QStringList uyarilar;
    QRandomGenerator rastgele(11);
    return takim_belgeleri(ortak_tanim(a, QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12)),
                                       varsayilan_yazi_tipi_adaylari(), uyarilar),
                           rastgele, a.grup_sayisi, true);
}

} // namespace

class TahtaPenceresiTesti : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void bolumler_sorusuyla_acilir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.grup_sayisi = 2;
        Bolum bitis;
        bitis.etkinlik = etkinlik::BitisSaatiniGoster;
        bitis.saat_sayisi = 4;
        bitis.saat_turu = saat::Yarim;
        bitis.soru_koku = QStringLiteral("Bitiş saatlerini gösterelim.");
        a.ek_bolumler << bitis;
        const std::vector<BelgeTanimi> takim = belgeler(a);
        const QList<TahtaSorusu> sorular = tahta_sorulari(takim);
        const QList<Soru> &kagit = takim.at(0).sorular;
        QCOMPARE(takim.at(0).grup, QStringLiteral("A"));
        QCOMPARE(sorular.size(), kagit.size());
        QCOMPARE(sorular.size(), 14);
        for (int i = 0; i < sorular.size(); ++i) {
            QCOMPARE(sorular[i].soru, kagit[i]);
            QCOMPARE(sorular[i].bolum, i < 10 ? 0 : 1);
        }

        TahtaPenceresi t;
        t.ac(sorular, nullptr);
        QCOMPARE(t.adimlar().size(), 15);
        QCOMPARE(t.soru_etiketi->text(), QStringLiteral("1. ") + a.soru_koku);
        for (int i = 0; i < 10; ++i)
            t.btn_sonraki->click();
        QCOMPARE(t.sayac->text(), QStringLiteral("2. bölüm"));
        QCOMPARE(t.bolum_etiketi->text(), QStringLiteral("2. Bitiş saatlerini gösterelim."));
        QVERIFY(!t.btn_kontrol->isEnabled());
        QVERIFY(!t.saat->kurulan_saat());

        t.btn_sonraki->click();
        QCOMPARE(t.sayac->text(), QStringLiteral("11 / 14"));
        const Soru &ilk = kagit.at(10);
        QCOMPARE(t.verilen_etiketi->text(), surenin_yazilisi(ilk.sure) + QStringLiteral(" sonra"));
        QCOMPARE(t.saat->kurulan_saat(), std::optional<int>(1));
        QVERIFY(t.btn_kontrol->isEnabled());
        QCOMPARE(t.saat->accessibleDescription(), QStringLiteral("12:00"));
        // The answer is the end clock, its hands turned to it.
        t.btn_cevap->click();
        QCOMPARE(t.saat->ibreler(), Ibreler::vakitten(ilk.bitis));
        QTRY_VERIFY(!t.saat->donuyor());
        QCOMPARE(t.saat->accessibleDescription(), rakamla(ilk.bitis));
        t.btn_kontrol->click();
        QCOMPARE(t.sonuc_etiketi->text(), QStringLiteral("Doğru!"));
    }
};

QTEST_MAIN(TahtaPenceresiTesti)
#include "tst_tahta_penceresi.moc"
