/*
 * Holds the class-list and print choices as lists built once, on first use.
 */
#include "cikti_secenekleri.h"

namespace sinif_listesi {

const QStringList &secenekler() {
    static const QStringList liste{KagidinSonunda, AyriDosyada, Yok};
    return liste;
}

bool kagidin_sonunda(const QString &secenek) {
    // Only the two other texts are excluded, so even an empty one gives true.
    return secenek != AyriDosyada && secenek != Yok;
}

} // namespace sinif_listesi

namespace baski {

const QStringList &secenekler() {
    static const QStringList liste{Renkli, SiyahBeyaz};
    return liste;
}

} // namespace baski
