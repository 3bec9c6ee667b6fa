/*
 * Swaps the four design colours for the names of Tasarim's when the settings ask for
 * black-and-white, working on its own copy.
 */
#include "gri_baski.h"

#include "cikti_secenekleri.h"

namespace gri {

CalismaAyarlari baskiya_gore(CalismaAyarlari ayarlar) {
    if (ayarlar.baski != baski::SiyahBeyaz)
        return ayarlar;
    ayarlar.akrep_renk = Tasarim.akrep.name();
    ayarlar.yelkovan_renk = Tasarim.yelkovan.name();
    ayarlar.cerceve_renk = Tasarim.cerceve.name();
    ayarlar.dakika_renk = Tasarim.dakika.name();
    return ayarlar;
}

} // namespace gri
