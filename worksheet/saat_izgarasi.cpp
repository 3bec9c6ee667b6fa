/*
 * Works out the centres and the common radius of a page's clocks, in points with y growing
 * upwards. saat_izgarasi either returns the fixed nine-clock grid or divides the room between
 * question and band into equal cells and takes the largest dial that fits both ways. The fit rests
 * on olcu::uzantilar, which gives a clock's reach as multiples of its radius.
 */
#include "saat_izgarasi.h"

#include "birimler.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"
#include "soru_koku.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

using olcu::BandinUstu;
// The fixed grid's top dials start just below the second line of question.
constexpr int SabitIzgaraninSoruSatiri = 2;
constexpr double Kenar = 1 * cm;
// The least room between a clock's things and its neighbours'.
constexpr double Bosluk = 0.4 * cm;

SaatIzgarasi sabit_izgara() {
    SaatIzgarasi g;
    g.r = kadran::TemelYaricap;
    g.sutun_genisligi = 6.0 * cm;
    g.satir_yuksekligi = 6.5 * cm;
    // Slot 4, the middle one, lands at 1.5 + 6 + 3 = 10.5 cm, half the page width, and 13.5 cm
    // below the top edge.
    for (int yuva = 0; yuva < 9; ++yuva)
        g.merkezler << QPointF((1.5 + 6.0 * (yuva % 3) + 3.0) * cm,
                               H - 7.0 * cm - 6.5 * cm * (yuva / 3));
    return g;
}

} // namespace

double SaatYeri::olcek() const {
    return r / kadran::TemelYaricap;
}

// `yuva` must be from 0 to sayfadaki() - 1.
SaatYeri SaatIzgarasi::yer(int yuva) const {
    const QPointF m = merkezler.at(yuva);
    return {m.x(), m.y(), r, sutun_genisligi};
}

olcu::Uzantilar olcu::uzantilar(const QString &rakam_stili) {
    const double dakika = saat::dakikali(rakam_stili) ? kadran::DakikaUzakligi : 0;
    const double ust = dakika > 0 ? dakika + DakikaYariYuksekligi : 0;
    const double yan = dakika > 0 ? dakika + DakikaYariGenisligi : 0;
    // Without minute numbers the reach down is 1 + 1.6 / 2.2, about 1.73 radii; with them it is 1
    // + 2.05 / 2.2, about 1.93.
    return {1 + ust / kadran::TemelYaricap, 1 + yan / kadran::TemelYaricap,
            1 + (cevap_kaymasi(rakam_stili) + CevapDerinligi) / kadran::TemelYaricap};
}

double olcu::yuvarla(double yaricap) {
    constexpr double Adim = 0.05 * cm;
    // Down and not to the nearest step, so that the dial still fits: 3.23 cm becomes 3.20.
    return std::floor(yaricap / Adim) * Adim;
}

double olcu::cevap_kaymasi(const QString &rakam_stili) {
    return saat::dakikali(rakam_stili) ? DakikaKaymasi : 0;
}

double olcu::punto(double punto, double olcek) {
    // At scale 1.5 a 12 point text grows to 18, while 14 would reach 21 and stops at 20.
    return std::min(punto * olcek, EnBuyukPunto);
}

SaatIzgarasi saat_izgarasi(int sayfadaki_saat, const QString &rakam_stili, int soru_satiri) {
    const duzen::Izgara &izgara = duzen::izgarasi(sayfadaki_saat);
    if (izgara.saat_sayisi == duzen::VarsayilanSaatSayisi && !saat::dakikali(rakam_stili) &&
        soru_satiri <= SabitIzgaraninSoruSatiri)
        return sabit_izgara();

    SaatIzgarasi g;
    g.sutun = izgara.sutun;
    g.satir = izgara.satir;
    g.sutun_genisligi = (W - 2 * Kenar) / g.sutun;
    const double alan_ustu = soru::blogun_alti(soru_satiri);
    const double satir_yuksekligi = (alan_ustu - BandinUstu) / g.satir;
    g.satir_yuksekligi = satir_yuksekligi;
    const olcu::Uzantilar u = olcu::uzantilar(rakam_stili);
    // Two columns are 9.5 cm wide each; less the 0.4 cm gap, a dial without minute numbers may
    // have a radius of 4.55 cm across.
    const double enine = (g.sutun_genisligi - Bosluk) / (2 * u.yan);
    // A clock reaches further down than up, so the two are added instead of doubling one.
    const double boyuna = (satir_yuksekligi - Bosluk) / (u.ust + u.alt);
    g.r = olcu::yuvarla(std::min(enine, boyuna));

    // Each row's clock stands in the middle of the room its row has.
    const double pay = (satir_yuksekligi - g.r * (u.ust + u.alt)) / 2;
    // The centre lies u.ust radii below the spare room, above the middle of the row, because the
    // answer lines need the space beneath.
    for (int satir = 0; satir < g.satir; ++satir)
        for (int sutun = 0; sutun < g.sutun; ++sutun)
            g.merkezler << QPointF(Kenar + g.sutun_genisligi * (sutun + 0.5),
                                   alan_ustu - satir_yuksekligi * satir - pay - g.r * u.ust);
    return g;
}
