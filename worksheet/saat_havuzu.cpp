#include "saat_havuzu.h"

#include <utility>

SaatHavuzu::SaatHavuzu() {
    for (int saat = 1; saat <= 12; ++saat)
        saatler << saat;
}

void SaatHavuzu::ilerle(QRandomGenerator &rastgele) {
    ++indeks;
    if (indeks % 12 != 0)
        return;
    // Fisher-Yates: every order equally likely.
    for (qsizetype i = saatler.size() - 1; i > 0; --i) {
        const qsizetype j = rastgele.bounded(int(i) + 1);
        std::swap(saatler[i], saatler[j]);
    }
}
