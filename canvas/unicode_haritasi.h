#pragma once
// Mends the text layer of a written PDF: Qt's font engine draws a tab with the blank glyph,
// and the Unicode map of an embedded subset keeps the lowest code point of each glyph, so the
// blank copies out as a tab. The maps are written uncompressed; turning <0009> into <0020> in
// place keeps every byte offset of the file valid.

#include <QByteArray>

// Rewrites, in every ToUnicode map of `pdf`, each glyph mapped to U+0009 to map to U+0020.
// Source codes and every other mapping stay as they are. Returns the number of glyphs mended.
int bosluk_eslemelerini_duzelt(QByteArray &pdf);
