/*
 * Keeps the page grids and the order names in lists built on first use, and finds a grid by its
 * clock count.
 */
#include "sayfa_duzeni.h"

#include <algorithm>

namespace duzen {

const QList<Izgara> &izgaralar() {
    static const QList<Izgara> liste{
        {9, 3, 3, QStringLiteral("9 (3 × 3)")},
        {6, 3, 2, QStringLiteral("6 (3 × 2)")},
        {4, 2, 2, QStringLiteral("4 (2 × 2)")},
    };
    return liste;
}

const Izgara &izgarasi(int saat_sayisi) {
    const QList<Izgara> &liste = izgaralar();
    const auto bulunan = std::find_if(liste.cbegin(), liste.cend(), [&](const Izgara &i) {
        return i.saat_sayisi == saat_sayisi;
    });
    // first() is the nine-clock grid, so that row must stay at the top.
    return bulunan == liste.cend() ? liste.first() : *bulunan;
}

const QStringList &siralar() {
    static const QStringList liste{Sirayla, Karisik};
    return liste;
}

} // namespace duzen
