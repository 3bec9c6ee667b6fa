/*
 * Maps colours to black or grey, calling a colour grey when its three RGB channels are equal.
 */
#include "gri_tonlari.h"

namespace {

bool gri_mi(const QColor &renk) {
    const QColor rgb = renk.toRgb();
    return rgb.red() == rgb.green() && rgb.green() == rgb.blue();
}

} // namespace

namespace gri {

QColor yazi(const QColor &) {
    return Qt::black;
}

QColor dolgu(const QColor &renk) {
    return gri_mi(renk) ? renk.toRgb() : Acik;
}

QColor cizgi(const QColor &renk) {
    const QColor rgb = renk.toRgb();
    if (!gri_mi(rgb) || rgb == QColor(Qt::white))
        return Qt::black;
    // The darker grey wins: 0x30 stays, 0x80 becomes 0x55.
    return rgb.red() < Koyu.red() ? rgb : Koyu;
}

} // namespace gri
