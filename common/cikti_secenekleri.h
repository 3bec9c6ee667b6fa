#pragma once
// Where the class list goes and whether the set is printed in colour: the two choices that shape
// a set as a whole rather than one clock.

#include <QString>
#include <QStringList>

namespace sinif_listesi {

// The closing page (note and class table) ends every pupil file, is written once for the set in
// a file of its own, or is left out.
inline const QString KagidinSonunda = QStringLiteral("Kâğıdın Sonunda");
inline const QString AyriDosyada = QStringLiteral("Ayrı Dosyada");
inline const QString Yok = QStringLiteral("Yok");
// In the order the workbench offers them, the default first.
const QStringList &secenekler();
// Whether the class list ends every pupil file: the default, and what an unknown value means.
bool kagidin_sonunda(const QString &secenek);

} // namespace sinif_listesi

namespace baski {

// Today's colours, or greys only, for black-and-white photocopies.
inline const QString Renkli = QStringLiteral("Renkli");
inline const QString SiyahBeyaz = QStringLiteral("Siyah-Beyaz");
// In the order the workbench offers them, the default first.
const QStringList &secenekler();

} // namespace baski
