/*
 * Describes the documents of one click without drawing them. ortak_tanim fills in what they share,
 * and takim_belgeleri copies that once per document, adding the group's questions, its letter and
 * the kind of document.
 */
#include "kagit_takimi.h"

#include "bolum_plani.h"
#include "cikti_secenekleri.h"
#include "yazi_tipi_kaydi.h"

BelgeTanimi ortak_tanim(const CalismaAyarlari &ayarlar, const QDateTime &simdi,
                        const QList<YaziTipiAdayi> &adaylar, QStringList &uyarilar) {
    BelgeTanimi ortak;
    ortak.ayarlar = ayarlar;
    // Registration comes before the table of registered names is read on the next line.
    ortak.yazi = yazi_tiplerini_hazirla(adaylar, uyarilar);
    ortak.kayitlar = yazi_tipi::tablo();
    ortak.tarih = simdi.toString(QStringLiteral("dd.MM.yyyy"));
    return ortak;
}

std::vector<BelgeTanimi> takim_belgeleri(const BelgeTanimi &ortak, QRandomGenerator &rastgele,
                                         int grup_sayisi, bool anahtar) {
    const QList<QList<Soru>> plan = bolumleri_belirle(ortak.ayarlar, grup_sayisi, rastgele);
    std::vector<BelgeTanimi> belgeler;
    for (qsizetype g = 0; g < plan.size(); ++g) {
        BelgeTanimi belge = ortak;
        belge.sorular = plan.at(g);
        // A single sheet bears no group letter.
        belge.grup = plan.size() > 1 ? grup::harfi(int(g)) : QString();
        belgeler.push_back(belge);
        if (anahtar) {
            // The sheet was copied into the list above, so changing the kind here leaves it alone,
            // and the key keeps the same questions and group.
            belge.tur = BelgeTuru::Anahtar;
            belgeler.push_back(belge);
        }
    }
    if (ortak.ayarlar.sinif_listesi == sinif_listesi::AyriDosyada) {
        BelgeTanimi liste = ortak;
        liste.tur = BelgeTuru::SinifListesi;
        belgeler.push_back(liste);
    }
    return belgeler;
}
