#pragma once
// The fixed texts that identify clock types, numeral styles and the Roman dial labels.

#include <QStringList>

namespace saat {

// Clock types in the order every list shows them; the text itself is the identifier.
const QStringList &turler();
// Numeral styles in display order.
const QStringList &rakam_stilleri();
// Dial labels from the top, clockwise: "XII", "I", ..., "XI".
const QStringList &romen_rakamlari();

inline const QString TamSaat = QStringLiteral("Tam Saat");
inline const QString CeyrekGece = QStringLiteral("Çeyrek Geçe");
inline const QString Yarim = QStringLiteral("Yarım");
inline const QString CeyrekKala = QStringLiteral("Çeyrek Kala");
inline const QString BesinKatlari = QStringLiteral("Saatler 5'in Katları");
inline const QString Karisik = QStringLiteral("Saatler Karışık");

inline const QString NormalRakam = QStringLiteral("Normal Rakam");
inline const QString RomenRakami = QStringLiteral("Romen Rakamı");
inline const QString Rakamsiz = QStringLiteral("Rakamsız");
// "Normal Rakam" with the minutes 5 ... 60 around the dial and a minute hand reaching the ticks.
inline const QString DakikaliRakam = QStringLiteral("Dakikalı Rakam");

// The label of dial position i (0 = top) in the given numeral style; empty for "Rakamsız".
QString kadran_etiketi(const QString &rakam_stili, int konum);

// Whether the style prints the minute numbers outside the dial.
inline bool dakikali(const QString &rakam_stili) {
    return rakam_stili == DakikaliRakam;
}

} // namespace saat
