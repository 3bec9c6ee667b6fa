/*
 * Fills one fixed design with values that differ from field to field, so that a store which drops,
 * swaps or cuts a value shows it in a plain comparison.
 */
#include "ornek_tasarim.h"

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

CalismaAyarlari zengin_tasarim(const QString &soru) {
    CalismaAyarlari a;
    a.soru_koku = soru;
    // A line feed, double quotes, a backslash and Turkish letters in one text try the escaping on
    // the way to disk and back.
    a.meb_not = QStringLiteral("Her doğru cevap 2 puandır.\n\"Süre\": 20 dk; \\ ters bölü");
    a.ogretmen = QStringLiteral("Ayşe Çağlar Öğretmen");
    a.akrep_renk = QStringLiteral("#112233");
    a.yelkovan_renk = QStringLiteral("#c0ffee");
    a.cerceve_renk = QStringLiteral("#a1b2c3");
    a.dakika_renk = QStringLiteral("#010101");
    a.saat_turu = saat::CeyrekKala;
    a.rakam_stili = saat::DakikaliRakam;
    a.saat_sayisi = 12;
    a.etkinlik = etkinlik::OkunusunuYaz;
    a.grup_sayisi = 4;
    a.sayfadaki_saat = 4;
    a.saat_sirasi = duzen::Karisik;
    a.sinif_listesi = sinif_listesi::Yok;
    a.baski = baski::SiyahBeyaz;
    a.birlikte_turler = {saat::Yarim, saat::CeyrekGece};
    a.rakamlar_onde = true;
    a.saat_kaynagi = saatlerim::BenimYazdiklarim;
    // Mixes a colon with a dot and a space with a line feed; the text has to come back as typed,
    // not tidied.
    a.saatlerim = QStringLiteral("8:30 12.10\n15:20");
    // The values follow the order of Bolum's fields: exercise, clock count, clock type, question,
    // mixed types, source of the times, typed times. The three sections differ in their lists of
    // mixed types (none, three, one), and the last has an empty question.
    a.ek_bolumler = {
        Bolum{etkinlik::GecenSureyiBul,
              3,
              saat::BesinKatlari,
              QStringLiteral("Kaç dakika geçti?"),
              {},
              saatlerim::BenimYazdiklarim,
              QStringLiteral("08:30-09:10, 12:10–12:50")},
        Bolum{etkinlik::SaatleriEslestir,
              5,
              saat::TamSaat,
              QStringLiteral("Eşleştiriniz."),
              {saat::Yarim, saat::CeyrekKala, saat::Karisik},
              saatlerim::Rastgele,
              QString()},
        Bolum{etkinlik::YirmiDortSaateGoreGoster,
              7,
              saat::Karisik,
              QString(),
              {saat::TamSaat},
              saatlerim::Rastgele,
              QString()},
    };
    return a;
}
