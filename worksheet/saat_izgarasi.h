#pragma once
// Where the clocks of a page stand and how large they are: the 3 x 3 grid of 2.2 cm dials, or a
// grid of fewer, larger clocks, each as large as the page allows without touching anything.

#include "birimler.h"
#include "kadran_olculeri.h"

#include <QList>
#include <QPointF>
#include <QString>

// One clock's place: its centre and radius, and the width of its column, which its answer lines
// and words stay inside. Points.
struct SaatYeri {
    double x = 0;
    double y = 0;
    double r = 0;
    double sutun_genisligi = 0;

    // The clock's size against the 2.2 cm dial everything else is measured for.
    double olcek() const;
};

struct SaatIzgarasi {
    int sutun = 3;
    int satir = 3;
    double r = 0;
    double sutun_genisligi = 0;
    double satir_yuksekligi = 0; // from one row's top to the next's, the first below the question
    QList<QPointF> merkezler;    // row by row from the top left

    int sayfadaki() const { return int(merkezler.size()); }
    SaatYeri yer(int yuva) const;
};

// The grid of `sayfadaki_saat` clocks (9, 6 or 4; any other count reads 9) whose numerals are in
// `rakam_stili`, below a question of `soru_satiri` lines. Nine clocks keep the fixed grid of
// 2.2 cm dials 6 cm apart, which leaves room for two lines of question; fewer clocks, a longer
// question, and any count with the minute numbers around the dials, are fitted between the
// question block and the assessment band.
SaatIzgarasi saat_izgarasi(int sayfadaki_saat, const QString &rakam_stili, int soru_satiri);

namespace olcu {

// Questions stand above the assessment band's title row, and below the question block
// (soru::blogun_alti).
constexpr double BandinUstu = 4.5 * birim::cm;

// Half the height of a minute number's digits and half the width of the widest ("45") at that
// size, with a little to spare: how far the numbers reach beyond their distance.
constexpr double DakikaYariYuksekligi = 0.1 * birim::cm;
constexpr double DakikaYariGenisligi = 0.15 * birim::cm;
// The deepest thing under a dial, the lower writing line, lies this far below it.
constexpr double CevapDerinligi = 1.6 * birim::cm;
// Below a dial with minute numbers, what stands under it moves down by this, clear of the "30".
constexpr double DakikaKaymasi = 0.45 * birim::cm;
// How far below the dial the answer area starts, at the 2.2 cm dial's measure.
double cevap_kaymasi(const QString &rakam_stili);

// No text of a clock grows beyond this.
constexpr double EnBuyukPunto = 20;

// How far a clock with numerals in `rakam_stili` reaches from its centre, per point of radius:
// up to its minute numbers, to each side, and down to its lowest answer line.
struct Uzantilar {
    double ust;
    double yan;
    double alt;
};
Uzantilar uzantilar(const QString &rakam_stili);

// A radius rounded down to a step of 0.05 cm.
double yuvarla(double yaricap);

// `punto` scaled with the clock, never beyond EnBuyukPunto.
double punto(double punto, double olcek);

} // namespace olcu
