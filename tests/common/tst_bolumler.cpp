// The sections of a sheet as settings: a section's own values over the sheet's, the sheet's clock
// types, and the limits with the teacher's messages.

#include "bolum_ornegi.h"
#include "bolumler.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"

#include <QTest>

// The tests build a sheet from varsayilan_ayarlar(), change a few fields and compare what the
// bolum and saatlerim functions make of it. Section 0 lives in the sheet's own fields and later
// sections in ek_bolumler, so bolum::ayarlari(a, 1) describes the first entry of that list. The
// slots share no state and need no order among themselves; sinirlar takes its rows from
// sinirlar_data.
class Bolumler : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tek_bolum_kagidin_kendisidir() {
        const CalismaAyarlari a = varsayilan_ayarlar();
        QCOMPARE(bolum::sayisi(a), 1);
        // With no added sections the list holds the sheet itself, so code that walks the sections
        // meets a plain sheet unchanged.
        QCOMPARE(bolum::hepsi(a), QList<CalismaAyarlari>{a});
        QCOMPARE(bolum::turleri(a), QStringList{a.saat_turu});
        QCOMPARE(bolum::sinir_asimi(a), std::nullopt);
    }

    // What belongs to a section comes from it, all else from the sheet.
    void bolumun_ayarlari_kagidin_ayarlaridir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        // Sheet-wide values that bolum_ornegi is never given; the comparison with the sheet below
        // finds them again in ikinci.
        a.grup_sayisi = 3;
        a.sayfadaki_saat = 4;
        a.saat_sirasi = duzen::Karisik;
        a.rakam_stili = saat::RomenRakami;
        a.ek_bolumler << bolum_ornegi(etkinlik::GecenSureyiBul, 4, saat::Yarim);
        const CalismaAyarlari ikinci = bolum::ayarlari(a, 1);
        QCOMPARE(ikinci.etkinlik, etkinlik::GecenSureyiBul);
        QCOMPARE(ikinci.saat_sayisi, 4);
        QCOMPARE(ikinci.saat_turu, saat::Yarim);
        QCOMPARE(ikinci.soru_koku, etkinlik::varsayilan_soru_koku(etkinlik::GecenSureyiBul));
        QVERIFY(ikinci.ek_bolumler.isEmpty());
        // Works backwards: the fields in which the section differs are put back from the sheet,
        // and the result must equal the sheet. A sheet-wide field that ayarlari failed to carry
        // over shows up here without being listed.
        CalismaAyarlari beklenen = ikinci;
        beklenen.etkinlik = a.etkinlik;
        beklenen.saat_sayisi = a.saat_sayisi;
        beklenen.saat_turu = a.saat_turu;
        beklenen.soru_koku = a.soru_koku;
        beklenen.ek_bolumler = a.ek_bolumler;
        QCOMPARE(beklenen, a);
        QCOMPARE(bolum::hepsi(a).first(), bolum::ayarlari(a, 0));
        // Even section 0 comes back without the added sections, so on a sheet of several sections
        // it is not equal to the sheet itself.
        QVERIFY(bolum::ayarlari(a, 0).ek_bolumler.isEmpty());
    }

    void turler_bir_kez_bolum_sirasiyla() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_turu = saat::Yarim;
        a.ek_bolumler << bolum_ornegi(etkinlik::SaatiGoster, 2, saat::TamSaat)
                      << bolum_ornegi(etkinlik::SaatiOku, 2, saat::Yarim)
                      << bolum_ornegi(etkinlik::SaatiOku, 2, saat::CeyrekKala);
        // Four sections give three types: the second Yarim is dropped and the first keeps its
        // place.
        QCOMPARE(bolum::turleri(a), (QStringList{saat::Yarim, saat::TamSaat, saat::CeyrekKala}));
    }

    // The first number becomes the sheet's own count and each further one an added section. An
    // empty message means within the limits.
    void sinirlar_data() {
        QTest::addColumn<QList<int>>("sayilar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("one section of 60 is drawn as 50, as ever") << QList<int>{60} << QString();
        // Both limits at their edge: six sections, and 4 x 10 + 2 x 5 = 50 questions.
        QTest::newRow("six sections, fifty in all")
            << QList<int>{10, 10, 10, 10, 5, 5} << QString();
        // Only seven questions in all, so nothing but the number of sections can bring this
        // message.
        QTest::newRow("seven sections") << QList<int>{1, 1, 1, 1, 1, 1, 1}
                                        << QStringLiteral("Bir kâğıtta en çok 6 bölüm olabilir.");
        QTest::newRow("fifty-seven questions")
            << QList<int>{30, 20, 7}
            << QStringLiteral("Bir kâğıtta en çok 50 saat ya da soru olabilir; şu an: 57.");
        // 0 counts as 1 and 60 as 50, which makes 51; the plain sum would be 60.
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
            a.ek_bolumler << bolum_ornegi(etkinlik::SaatiOku, n, saat::TamSaat);
        QCOMPARE(bolum::sinir_asimi(a).value_or(QString()), mesaj);
    }

    // The list of sections and the sheet they make are one value in two forms, the first
    // section in the sheet's own fields.
    void liste_kagida_yazilir_ve_okunur() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_kaynagi = saatlerim::BenimYazdiklarim;
        a.saatlerim = QStringLiteral("08:30 09:15");
        a.birlikte_turler = {saat::Yarim};
        Bolum ikinci = bolum_ornegi(etkinlik::GecenSureyiBul, 4, saat::Yarim);
        ikinci.saat_kaynagi = saatlerim::BenimYazdiklarim;
        ikinci.saatlerim = QStringLiteral("08:30-09:10");
        a.ek_bolumler << ikinci << bolum_ornegi(etkinlik::SaatiGoster, 3, saat::TamSaat);

        // The first entry is gathered from the sheet's own fields and ek_bolumler follows
        // unchanged: 1 + 2 = 3.
        const QList<Bolum> liste = bolum::listesi(a);
        QCOMPARE(liste.size(), 3);
        QCOMPARE(liste[0].saatlerim, a.saatlerim);
        QCOMPARE(liste[0].birlikte_turler, a.birlikte_turler);
        QCOMPARE(liste.mid(1), a.ek_bolumler);
        // Starts from fresh defaults, so equality needs listeyi_koy to write the first entry,
        // typed times and birlikte_turler included, into the sheet's fields and the rest into
        // ek_bolumler. Sheet-wide fields match because this test leaves them at their defaults.
        CalismaAyarlari geri = varsayilan_ayarlar();
        bolum::listeyi_koy(geri, liste);
        QCOMPARE(geri, a);
        // Each section plans with its own times.
        QCOMPARE(bolum::ayarlari(a, 1).saatlerim, ikinci.saatlerim);
        // The last section set no source, so it stays random; falling back on the sheet would give
        // BenimYazdiklarim.
        QCOMPARE(bolum::ayarlari(a, 2).saat_kaynagi, saatlerim::Rastgele);
    }

    // A section of her times counts them, not its own count, toward the sheet's fifty.
    void kendi_saatleri_sayilir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_sayisi = 45;
        Bolum ikinci = bolum_ornegi(etkinlik::SaatiOku, 1, saat::TamSaat);
        ikinci.saat_kaynagi = saatlerim::BenimYazdiklarim;
        ikinci.saatlerim = QStringLiteral("08:30 09:15 10:00 11:45 12:00 13:10");
        a.ek_bolumler << ikinci;
        QCOMPARE(bolum::soru_adedi(bolum::ayarlari(a, 1)), 6);
        // 45 + 6 typed times = 51, one too many. Taking the section's own count of 1 would give 46
        // and no message.
        QCOMPARE(bolum::sinir_asimi(a), std::optional(bolum::soru_siniri_metni(51)));
    }

    // A wrong entry is named with its section when the sheet has several; the first section's
    // message alone is what it always was.
    void okunamayan_saat_bolumuyle_adlanir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_kaynagi = saatlerim::BenimYazdiklarim;
        a.saatlerim = QStringLiteral("08:30 25:70");
        const QString ilk =
            QStringLiteral("Saatlerim, 2. saat '25:70': saat 0–23, dakika 0–59 olmalı");
        QCOMPARE(saatlerim::okunamiyor(a), std::optional(ilk));
        // The first section now reads well, so the search has to go on to the later ones.
        a.saatlerim = QStringLiteral("08:30");
        Bolum ikinci = bolum_ornegi(etkinlik::GecenSureyiBul, 2, saat::Yarim);
        ikinci.saat_kaynagi = saatlerim::BenimYazdiklarim;
        ikinci.saatlerim = QStringLiteral("08:30-09:10 11:00");
        // A section of random times stands between, which makes the wrong one third. Its 11:00 is
        // a valid time, but this exercise needs a start and an end.
        a.ek_bolumler << bolum_ornegi(etkinlik::SaatiOku, 2, saat::TamSaat) << ikinci;
        QCOMPARE(saatlerim::okunamiyor(a),
                 std::optional(QStringLiteral("3. bölüm: Saatlerim, 2. saat '11:00': bu "
                                              "etkinlikte başlangıç ve bitiş yazılmalı "
                                              "(08:30-09:10 gibi)")));
        // Index 1 of ek_bolumler is the sheet's third section, as the first is not in that list.
        a.ek_bolumler[1].saatlerim = QStringLiteral("08:30-09:10 11:00-11:45");
        QCOMPARE(saatlerim::okunamiyor(a), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(Bolumler)
#include "tst_bolumler.moc"
