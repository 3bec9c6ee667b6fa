#include "sayfa_akisi.h"

#include <algorithm>
#include <utility>

namespace akis {

namespace {

// Points a block may reach past a limit: heights summed one way and taken apart another differ in
// their last digits, and a section exactly as tall as its room must still fit.
constexpr double Pay = 0.01;

struct Blok {
    double boy;
    bool baslik;
};

// Sets blocks `bas`... from the top of page `sayfa` on, each below the one before while it fits
// above `alt` (a heading with the block after it), else at the top of the next page.
void akit(const QList<Blok> &bloklar, QList<Yer> &yerler, qsizetype bas, int sayfa,
          const Sayfa &s) {
    double y = s.ust;
    for (qsizetype i = bas; i < bloklar.size(); ++i) {
        const bool ardi_var = bloklar[i].baslik && i + 1 < bloklar.size();
        const double gereken = bloklar[i].boy + (ardi_var ? bloklar[i + 1].boy : 0);
        // A block taller than a whole page still goes on one of its own, and a first row always
        // stays with its heading.
        const bool basligin_ardi = i > 0 && bloklar[i - 1].baslik;
        if (y < s.ust && !basligin_ardi && y - gereken < s.alt - Pay) {
            ++sayfa;
            y = s.ust;
        }
        yerler[i] = {sayfa, y};
        y -= bloklar[i].boy;
    }
}

// The first block of the last page, and the first there reaching below the band's room (the
// size of the list when none does).
std::pair<qsizetype, qsizetype> son_sayfa(const QList<Blok> &bloklar, const QList<Yer> &yerler,
                                          const Sayfa &s) {
    qsizetype ilk = yerler.size() - 1;
    while (ilk > 0 && yerler[ilk - 1].sayfa == yerler.back().sayfa)
        --ilk;
    qsizetype tasan = ilk;
    while (tasan < yerler.size() && yerler[tasan].ust - bloklar[tasan].boy >= s.son_alt - Pay)
        ++tasan;
    return {ilk, tasan};
}

} // namespace

QList<BolumYeri> yerlestir(const QList<Bolum> &bolumler, const Sayfa &sayfa) {
    QList<Blok> bloklar;
    for (const Bolum &b : bolumler) {
        bloklar << Blok{b.baslik, true};
        for (const double satir : b.satirlar)
            bloklar << Blok{satir, false};
    }
    QList<Yer> yerler(bloklar.size());
    if (bloklar.isEmpty())
        return {};
    akit(bloklar, yerler, 0, 0, sayfa);
    // What of the last page would run into the band moves on to a page of its own, its heading
    // with it; each round leaves fewer blocks on the new last page, so this ends.
    for (;;) {
        auto [ilk, tasan] = son_sayfa(bloklar, yerler, sayfa);
        if (tasan < yerler.size() && tasan > ilk && bloklar[tasan - 1].baslik)
            --tasan;
        if (tasan >= yerler.size() || tasan == ilk)
            break;
        akit(bloklar, yerler, tasan, yerler[tasan].sayfa + 1, sayfa);
    }

    QList<BolumYeri> sonuc;
    qsizetype i = 0;
    for (const Bolum &b : bolumler) {
        BolumYeri yer{yerler[i++], {}};
        for (qsizetype r = 0; r < b.satirlar.size(); ++r)
            yer.satirlar << yerler[i++];
        sonuc << yer;
    }
    return sonuc;
}

int sayfa_sayisi(const QList<BolumYeri> &yerler) {
    int son = -1;
    for (const BolumYeri &b : yerler) {
        son = std::max(son, b.baslik.sayfa);
        for (const Yer &y : b.satirlar)
            son = std::max(son, y.sayfa);
    }
    return son + 1;
}

} // namespace akis
