#pragma once
// What one section of a sheet asks, apart from what the whole sheet shares (colours, numerals,
// groups, page grid, order, class list, print).

#include "saatlerim.h"

#include <QString>
#include <QStringList>

struct Bolum {
    QString etkinlik;     // one of etkinlik::etkinlikler()
    int saat_sayisi = 10; // clocks or questions, 1-50
    QString saat_turu;
    QString soru_koku;
    QStringList birlikte_turler{};              // asked together with saat_turu, besides it
    QString saat_kaynagi = saatlerim::Rastgele; // one of saatlerim::kaynaklar()
    QString saatlerim{};                        // her own times as she typed them

    bool operator==(const Bolum &) const = default;
};
