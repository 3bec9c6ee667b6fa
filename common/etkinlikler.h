#pragma once
// The four exercises a worksheet can ask for, and the question stem that goes with each.

#include <QString>
#include <QStringList>

#include <optional>

namespace etkinlik {

inline const QString SaatiOku = QStringLiteral("Saati Oku");
inline const QString SaatiGoster = QStringLiteral("Saati Göster");
inline const QString OkunusunuYaz = QStringLiteral("Okunuşunu Yaz");
inline const QString OkunusundanGoster = QStringLiteral("Okunuşundan Göster");

// In the order the workbench offers them; the text is the identifier, as stored.
const QStringList &etkinlikler();

// The stem a fresh worksheet of this exercise asks; empty for an unknown text.
QString varsayilan_soru_koku(const QString &etkinlik);

// The stem to show once the exercise has become `yeni`: that exercise's default when
// `soru_koku` (plain text) is exactly one of the four defaults, nullopt when the teacher wrote
// the stem themselves (or `yeni` is unknown), which is then left alone.
std::optional<QString> yeni_soru_koku(const QString &soru_koku, const QString &yeni);

// Whether the pupil's clocks carry hands: the "show" exercises leave them for the pupil to draw.
bool akrep_yelkovan_cizilir(const QString &etkinlik);

} // namespace etkinlik

namespace grup {

constexpr int EnFazla = 4;
// "A" for the first group, "B", "C", "D" for the next.
QString harfi(int sira);

} // namespace grup
