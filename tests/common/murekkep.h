#pragma once
// Test support: how much of a colour a pixel of a rendered page or clock face shows over the white
// paper, to tell a glyph's antialiased edge from a line of another colour crossing it.

#include <QColor>

#include <algorithm>
#include <cmath>
#include <optional>

namespace murekkep {

// Channels an antialiased edge may stray from an exact blend.
constexpr int Pay = 24;

// How much of `renk` over white `p` shows (0 to 1), when `p` is such a blend at all.
inline std::optional<double> ortusme(QRgb p, const QColor &renk) {
    const int kanallar[] = {qRed(p), qGreen(p), qBlue(p)};
    const int murekkep[] = {renk.red(), renk.green(), renk.blue()};
    const int k = int(std::min_element(std::begin(murekkep), std::end(murekkep)) - murekkep);
    const double a = (255.0 - kanallar[k]) / (255.0 - murekkep[k]);
    for (int c = 0; c < 3; ++c)
        if (std::abs(kanallar[c] - (255.0 - a * (255 - murekkep[c]))) > Pay)
            return std::nullopt;
    return a;
}

// The ink of a pixel whatever its colour, for colours with a channel at zero: so a colour drawing
// compares with its black-and-white print.
inline int miktar(QRgb p) {
    return 255 - std::min({qRed(p), qGreen(p), qBlue(p)});
}

} // namespace murekkep
