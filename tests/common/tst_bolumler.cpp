// The sections of a sheet as settings: a section's own values over the sheet's, the sheet's clock
// types, and the limits with the teacher's messages.

#include "bolumler.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

#include <QTest>

namespace {

Bolum bolum_(const QString &etkinlik, int saat_sayisi, const QString &tur) {
    Bolum b;
    b.etkinlik = etkinlik;
    b.saat_sayisi = saat_sayisi;
    b.saat_turu = tur;
    b.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    return b;
}

} // namespace

class Bolumler : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tek_bolum_kagidin_kendisidir() {
        const CalismaAyarlari a = varsayilan_ayarlar();
        QCOMPARE(bolum::sayisi(a), 1);
        QCOMPARE(bolum::hepsi(a), QList<CalismaAyarlari>{a});
        QCOMPARE(bolum::turleri(a), QStringList{a.saat_turu});
        QCOMPARE(bolum::sinir_asimi(a), std::nullopt);
    }

    // What belongs to a section comes from it, all else from the sheet.
    void bolumun_ayarlari_kagidin_ayarlaridir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.grup_sayisi = 3;
        a.sayfadaki_saat = 4;
        a.saat_sirasi = duzen::Karisik;
        a.rakam_stili = saat::RomenRakami;
        a.ek_bolumler << bolum_(etkinlik::GecenSureyiBul, 4, saat::Yarim);
        const CalismaAyarlari ikinci = bolum::ayarlari(a, 1);
        QCOMPARE(ikinci.etkinlik, etkinlik::GecenSureyiBul);
        QCOMPARE(ikinci.saat_sayisi, 4);
        QCOMPARE(ikinci.saat_turu, saat::Yarim);
        QCOMPARE(ikinci.soru_koku, etkinlik::varsayilan_soru_koku(etkinlik::GecenSureyiBul));
        QVERIFY(ikinci.ek_bolumler.isEmpty());
        CalismaAyarlari beklenen = ikinci;
        beklenen.etkinlik = a.etkinlik;
        beklenen.saat_sayisi = a.saat_sayisi;
        beklenen.saat_turu = a.saat_turu;
        beklenen.soru_koku = a.soru_koku;
        beklenen.ek_bolumler = a.ek_bolumler;
        QCOMPARE(beklenen, a);
        QCOMPARE(bolum::hepsi(a).first(), bolum::ayarlari(a, 0));
        QVERIFY(bolum::ayarlari(a, 0).ek_bolumler.isEmpty());
    }

    void turler_bir_kez_bolum_sirasiyla() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_turu = saat::Yarim;
        a.ek_bolumler << bolum_(etkinlik::SaatiGoster, 2, saat::TamSaat)
                      << bolum_(etkinlik::SaatiOku, 2, saat::Yarim)
                      << bolum_(etkinlik::SaatiOku, 2, saat::CeyrekKala);
        QCOMPARE(bolum::turleri(a), (QStringList{saat::Yarim, saat::TamSaat, saat::CeyrekKala}));
    }

    void sinirlar_data() {
        QTest::addColumn<QList<int>>("sayilar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("one section of 60 is drawn as 50, as ever") << QList<int>{60} << QString();
        QTest::newRow("six sections, fifty in all")
            << QList<int>{10, 10, 10, 10, 5, 5} << QString();
        QTest::newRow("seven sections") << QList<int>{1, 1, 1, 1, 1, 1, 1}
                                        << QStringLiteral("Bir kâğıtta en çok 6 bölüm olabilir.");
        QTest::newRow("fifty-seven questions")
            << QList<int>{30, 20, 7}
            << QStringLiteral("Bir kâğıtta en çok 50 saat ya da soru olabilir; şu an: 57.");
        QTest::newRow("each section counts as it is drawn, 1-50")
            << QList<int>{0, 60}
            << QStringLiteral("Bir kâğıtta en çok 50 saat ya da soru olabilir; şu an: 51.");
    }
    void sinirlar() {
        QFETCH(QList<int>, sayilar);
        QFETCH(QString, mesaj);
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_sayisi = sayilar.first();
        for (const int n : sayilar.mid(1))
            a.ek_bolumler << bolum_(etkinlik::SaatiOku, n, saat::TamSaat);
        QCOMPARE(bolum::sinir_asimi(a).value_or(QString()), mesaj);
    }
};

QTEST_APPLESS_MAIN(Bolumler)
#include "tst_bolumler.moc"
