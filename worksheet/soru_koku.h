#pragma once
// The question stem as a page prints it: wrapped under "SORU: " at the top of every clock page,
// at most six lines, so that the clocks below always find room.

#include "birimler.h"
#include "calisma_ayarlari.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace soru {

constexpr int Genislik = 80; // characters a line
constexpr int EnFazlaSatir = 6;
constexpr double Punto = 11;
constexpr double IlkTaban = birim::a4_yukseklik - 3.8 * birim::cm; // the first line's baseline
constexpr double SatirAraligi = 14;

// The stem's lines as printed.
QStringList satirlari(const QString &soru_koku);
int satir_sayisi(const QString &soru_koku);

// The message for the teacher when the stem has more lines than a page holds; nullopt when it
// fits.
std::optional<QString> sigmiyor(const QString &soru_koku);
// The same for every section of the sheet `ayarlar` (naming the section when there are several),
// after the limits of sections and questions (bolum::sinir_asimi): what stops it being written.
std::optional<QString> sigmiyor(const CalismaAyarlari &ayarlar);

// Where the room below the stem starts: a line's height below its last line, as below a stem
// of two lines, and never higher than that.
double blogun_alti(int satir_sayisi);

} // namespace soru
