#pragma once
// The proportions of a clock face that the paper and both previews (the workbench's clock and the
// pages) share, so that a clock looks the same wherever it is drawn.

#include "birimler.h"

namespace kadran {

// The dial every measure of a clock is given for; a larger clock scales them all.
constexpr double TemelYaricap = 2.2 * birim::cm;
// "Dakikalı Rakam": the minutes stand this far beyond the dial, at this size.
constexpr double DakikaUzakligi = 0.35 * birim::cm;
constexpr double DakikaPuntosu = 7;
// Beside the minute numbers the hands reach these parts of the radius, the minute hand the ticks
// it points at.
constexpr double DakikaliAkrep = 0.5;
constexpr double DakikaliYelkovan = 0.85;
// "Rakamlar Önde": the paper shows this far (points) around a numeral's ink, enough to keep the
// edge of a hand or tick it hides off the glyph, too little to bite into the dial's ring.
constexpr double RakamPayi = 1;

} // namespace kadran
