#pragma once
// The colours of a black-and-white print: what each colour of the colour print becomes, so that
// a photocopy keeps every text dark on a light ground and every line visible.

#include <QColor>

namespace gri {

// The ground of the header band, the assessment band's heading and the class table's headings.
inline const QColor Acik = QColor(0xdd, 0xdd, 0xdd);
// Minute ticks and writing lines: lighter than the black of the dial, still there on a copy.
inline const QColor Koyu = QColor(0x55, 0x55, 0x55);

// Every text is black.
QColor yazi(const QColor &renk);
// Areas keep a grey (white, black) and take the light grey in place of a colour.
QColor dolgu(const QColor &renk);
// Lines: black for a colour or white (a white line would vanish on the light grey), the dark grey
// for the greys between black and white.
QColor cizgi(const QColor &renk);

} // namespace gri
