#pragma once
// The one rule by which a sheet of sections fills its pages. Each section is a heading and rows,
// blocks of known heights, set one under the other down the page: a heading goes on a page only
// with its first row, a row is never split, a block that does not fit starts the next page, and
// the last page keeps clear the room of the assessment band.

#include <QList>

namespace akis {

// Heights in points.
struct Bolum {
    double baslik;
    QList<double> satirlar;
};

struct Yer {
    int sayfa;  // 0 for the first
    double ust; // the block's top, points from the page's bottom

    bool operator==(const Yer &) const = default;
};

struct BolumYeri {
    Yer baslik;
    QList<Yer> satirlar;
};

struct Sayfa {
    double ust;     // where the first block of every page starts
    double alt;     // no block reaches below this
    double son_alt; // nor, on the last page, below this
};

QList<BolumYeri> yerlestir(const QList<Bolum> &bolumler, const Sayfa &sayfa);

// 1 + the last page a block stands on; 0 without sections.
int sayfa_sayisi(const QList<BolumYeri> &yerler);

} // namespace akis
