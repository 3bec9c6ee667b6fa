/*
 * Deals out the hours by a running count, reshuffling the list whenever the count reaches a
 * multiple of twelve.
 */
#include "saat_havuzu.h"

#include <utility>

SaatHavuzu::SaatHavuzu() {
    for (int saat = 1; saat <= 12; ++saat)
        saatler << saat;
}

void SaatHavuzu::ilerle(QRandomGenerator &rastgele) {
    ++indeks;
    if (indeks % 12 == 0)
        karistir(rastgele);
}

void SaatHavuzu::karistir(QRandomGenerator &rastgele) {
    ::karistir(saatler, rastgele);
}

void karistir(QList<int> &sayilar, QRandomGenerator &rastgele) {
    for (qsizetype i = sayilar.size() - 1; i > 0; --i) {
        // The + 1 lets a number stay in its own place, as a uniform order needs.
        const qsizetype j = rastgele.bounded(int(i) + 1);
        std::swap(sayilar[i], sayilar[j]);
    }
}
