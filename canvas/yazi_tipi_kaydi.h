#pragma once
// Process-wide table of the font names the canvas draws with. A TrueType pair registered
// under "Arial-TR"/"Arial-Bold-TR" stays registered for the rest of the run; the standard
// names "Helvetica"/"Helvetica-Bold" are always known and resolve through Qt's font matching.

#include <QFont>
#include <QHash>
#include <QString>

namespace yazi_tipi {

inline const QString ArialTR = QStringLiteral("Arial-TR");
inline const QString ArialBoldTR = QStringLiteral("Arial-Bold-TR");
inline const QString Helvetica = QStringLiteral("Helvetica");
inline const QString HelveticaBold = QStringLiteral("Helvetica-Bold");

struct Kayit {
    QString aile;
    QFont::Weight kalinlik;
    QString dosya;
};

// The registered names as they stood at one moment. A document is drawn from such a copy, so a
// registration made meanwhile on another thread never changes a drawing under way.
class Tablo {
  public:
    bool kayitli_mi(const QString &ad) const { return kayitlar.contains(ad); }

    // A QFont for a known name at the given point size, without kerning or shaping so that
    // text advances are the plain sum of glyph widths. Unknown names resolve like "Helvetica".
    QFont font(const QString &ad, double punto) const;

    // The bold or regular name to use where the drawing asks "is the TrueType pair registered?".
    QString kalin_ad() const { return kayitli_mi(ArialBoldTR) ? ArialBoldTR : HelveticaBold; }
    QString duz_ad() const { return kayitli_mi(ArialTR) ? ArialTR : Helvetica; }

  private:
    friend Tablo tablo();
    QHash<QString, Kayit> kayitlar;
};

// Binds `ad` to an application font family (already added to QFontDatabase) and weight.
// Registering a name again rebinds it. Only the GUI thread registers.
void kaydet(const QString &ad, const QString &aile, QFont::Weight kalinlik, const QString &dosya);

// The registry as it stands now.
Tablo tablo();

// True once `ad` has been registered in this run.
bool kayitli_mi(const QString &ad);

// The file a registered name was loaded from; empty for the standard names.
QString dosyasi(const QString &ad);

} // namespace yazi_tipi
