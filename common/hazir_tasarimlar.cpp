/*
 * Builds the four ready worksheets, one for each of grades 1 to 4, as complete settings objects.
 * The shared paper settings come from one helper, kagit(), and each entry adds only its subject,
 * numeral style, clocks per page and sections. hepsi() holds the list for the whole run, and bul()
 * searches that same list by name. Because the list is built on the first call, it should not be
 * asked for while namespace-scope constants are still being initialised.
 */
#include "hazir_tasarimlar.h"

#include "bolumler.h"
#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

#include <algorithm>

namespace hazir_tasarim {

namespace {

// Stems used by the designs for grades 1 and 2, so an edit here changes both; grades 3 and 4 carry
// their own wording inside the list.
const QString Oku = QStringLiteral("Saatler kaçı gösteriyor? Altlarına yazalım.");
const QString Goster = QStringLiteral("Altında yazan saati akrep ve yelkovanı çizerek gösterelim.");

// What every ready design shares: printed black and white, the hours shuffled, the numerals in
// front; the band's note naming what the sheet assesses.
CalismaAyarlari kagit(const QString &konu, const QString &rakam_stili, int sayfadaki_saat,
                      const QList<Bolum> &bolumler) {
    // Starting from the defaults means that a setting not assigned below follows
    // varsayilan_ayarlar(), and a change there reaches the ready designs too.
    CalismaAyarlari a = varsayilan_ayarlar();
    // `konu` lands in the middle of a sentence, so it has to be a lower-case phrase that
    // "çalışmasını" can follow: "tam ve yarım saatleri okuma" gives "... dersi için tam ve yarım
    // saatleri okuma çalışmasını değerlendirmek ...". The line break puts the scoring rule on its
    // own line.
    a.meb_not = QStringLiteral("Bu form Matematik dersi için ") + konu +
                QStringLiteral(" çalışmasını değerlendirmek amacıyla hazırlanmıştır.\n"
                               "Her doğru cevap 1 puandır.");
    a.rakam_stili = rakam_stili;
    a.sayfadaki_saat = sayfadaki_saat;
    a.saat_sirasi = duzen::Karisik;
    a.baski = baski::SiyahBeyaz;
    a.rakamlar_onde = true;
    // The sections go in last, when the sheet-wide values are already in `a`.
    bolum::listeyi_koy(a, bolumler);
    return a;
}

} // namespace

const QList<HazirTasarim> &hepsi() {
    // Mixed with TamSaat, these give clocks at minutes 0, 15, 30 and 45. Both sections of the
    // grade 2 design use the list, and it stands before `liste` because that initialiser reads it.
    static const QStringList ceyrekler{saat::CeyrekGece, saat::Yarim, saat::CeyrekKala};
    // The `amac` texts repeat figures by hand: "bir sayfada 4 büyük saat" matches the 4 passed to
    // kagit(), and "bir sayfada 6 saat" the 6, so text and number must change together. With 4
    // clocks a page, the 8 reading questions of grade 1 fill two grids and its 4 drawing questions
    // one. Sections without `birlikte_turler` keep that field's default.
    static const QList<HazirTasarim> liste{
        {.ad = QStringLiteral("1. Sınıf – Tam ve Yarım Saatler"),
         .sinif = 1,
         .amac = QStringLiteral("Tam ve yarım saatleri okuma ve akrep ile yelkovanı çizerek "
                                "gösterme; bir sayfada 4 büyük saat, dakikalar kadranda yazılı."),
         .ayarlar = kagit(QStringLiteral("tam ve yarım saatleri okuma"), saat::DakikaliRakam, 4,
                          {{.etkinlik = etkinlik::SaatiOku,
                            .saat_sayisi = 8,
                            .saat_turu = saat::TamSaat,
                            .soru_koku = Oku,
                            .birlikte_turler = {saat::Yarim}},
                           {.etkinlik = etkinlik::SaatiGoster,
                            .saat_sayisi = 4,
                            .saat_turu = saat::TamSaat,
                            .soru_koku = Goster,
                            .birlikte_turler = {saat::Yarim}}})},
        {.ad = QStringLiteral("2. Sınıf – Çeyrek Saatleri Oku ve Göster"),
         .sinif = 2,
         .amac = QStringLiteral("Tam, yarım ve çeyrek saatleri okuma, sonra aynı saatleri "
                                "çizerek gösterme; iki bölüm, bir sayfada 6 saat."),
         .ayarlar =
             kagit(QStringLiteral("tam, yarım ve çeyrek saatleri okuma"), saat::NormalRakam, 6,
                   {{.etkinlik = etkinlik::SaatiOku,
                     .saat_sayisi = 6,
                     .saat_turu = saat::TamSaat,
                     .soru_koku = Oku,
                     .birlikte_turler = ceyrekler},
                    {.etkinlik = etkinlik::SaatiGoster,
                     .saat_sayisi = 6,
                     .saat_turu = saat::TamSaat,
                     .soru_koku = Goster,
                     .birlikte_turler = ceyrekler}})},
        {.ad = QStringLiteral("3. Sınıf – Dakikalar ve Geçen Süre"),
         .sinif = 3,
         .amac = QStringLiteral("Saati dakikasıyla okuma ve iki saat arasında geçen süreyi "
                                "bulma; dakikalar kadranda yazılı."),
         .ayarlar = kagit(QStringLiteral("saati dakikasıyla okuma ve geçen süreyi bulma"),
                          saat::DakikaliRakam, 9,
                          {{.etkinlik = etkinlik::SaatiOku,
                            .saat_sayisi = 9,
                            .saat_turu = saat::Karisik,
                            .soru_koku = QStringLiteral(
                                "Saatler kaçı gösteriyor? Dakikalara dikkat ederek yazalım.")},
                           {.etkinlik = etkinlik::GecenSureyiBul,
                            .saat_sayisi = 6,
                            .saat_turu = saat::BesinKatlari,
                            .soru_koku = QStringLiteral("Başlangıç ve bitiş saatlerine bakalım. "
                                                        "Ne kadar zaman geçmiş? Yazalım.")}})},
        {.ad = QStringLiteral("4. Sınıf – Öğleden Önce, Öğleden Sonra"),
         .sinif = 4,
         .amac = QStringLiteral("Bir saatin öğleden önce ve öğleden sonra okunuşunu yazma, "
                                "24 saate göre verilen saati çizerek gösterme."),
         .ayarlar =
             kagit(QStringLiteral("12 ve 24 saatlik gösterimleri kullanma"), saat::NormalRakam, 6,
                   {{.etkinlik = etkinlik::OgledenOnceVeSonraYaz,
                     .saat_sayisi = 6,
                     .saat_turu = saat::BesinKatlari,
                     .soru_koku = QStringLiteral("Saatler öğleden önce ve öğleden sonra "
                                                 "kaçı gösterir? İkisini de yazalım.")},
                    {.etkinlik = etkinlik::YirmiDortSaateGoreGoster,
                     .saat_sayisi = 6,
                     .saat_turu = saat::BesinKatlari,
                     .soru_koku = QStringLiteral(
                         "Verilen saati akrep ve yelkovanı çizerek gösterelim. Öğleden "
                         "sonraki saatlere dikkat edelim.")}})},
    };
    return liste;
}

// The comparison is exact apart from the outer spaces: case counts, and so does the en dash in the
// names, which a plain hyphen does not match. With two equal names only the first could be found.
const HazirTasarim *bul(const QString &ad) {
    const QString temiz = ad.trimmed();
    const QList<HazirTasarim> &liste = hepsi();
    const auto bulunan = std::find_if(liste.cbegin(), liste.cend(),
                                      [&](const HazirTasarim &h) { return h.ad == temiz; });
    // The pointer leads into the static list, so it stays valid between calls and the caller must
    // not delete it.
    return bulunan == liste.cend() ? nullptr : &*bulunan;
}

} // namespace hazir_tasarim
