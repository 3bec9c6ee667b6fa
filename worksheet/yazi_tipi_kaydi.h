#pragma once
// Process-wide table of the font names the worksheet draws with. A TrueType pair registered
// under "Arial-TR"/"Arial-Bold-TR" stays registered for the rest of the run; the standard
// names "Helvetica"/"Helvetica-Bold" are always known and resolve through Qt's font matching.

#include <QFont>
#include <QString>

namespace yazi_tipi {

inline const QString ArialTR = QStringLiteral("Arial-TR");
inline const QString ArialBoldTR = QStringLiteral("Arial-Bold-TR");
inline const QString Helvetica = QStringLiteral("Helvetica");
inline const QString HelveticaBold = QStringLiteral("Helvetica-Bold");

// Binds `ad` to an application font family (already added to QFontDatabase) and weight.
// Registering a name again rebinds it.
void kaydet(const QString &ad, const QString &aile, QFont::Weight kalinlik, const QString &dosya);

// True once `ad` has been registered in this run.
bool kayitli_mi(const QString &ad);

// The file a registered name was loaded from; empty for the standard names.
QString dosyasi(const QString &ad);

// A QFont for a known name at the given point size, without kerning or shaping so that text
// advances are the plain sum of glyph widths. Unknown names resolve like "Helvetica".
QFont font(const QString &ad, double punto);

// The bold or regular name to use where the drawing asks "is the TrueType pair registered?".
inline QString kalin_ad() {
    return kayitli_mi(ArialBoldTR) ? ArialBoldTR : HelveticaBold;
}
inline QString duz_ad() {
    return kayitli_mi(ArialTR) ? ArialTR : Helvetica;
}

} // namespace yazi_tipi
