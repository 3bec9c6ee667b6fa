#pragma once
// Page measures: the worksheet is laid out in centimetres, the PDF speaks in points.

namespace birim {

inline constexpr double cm = 72.0 / 2.54;
inline constexpr double a4_genislik = 21.0 * cm;
inline constexpr double a4_yukseklik = 29.7 * cm;

} // namespace birim
