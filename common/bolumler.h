#pragma once
// The sections of a sheet: the first is the sheet's own fields, the others its `ek_bolumler`.
// Each is drawn and planned as a sheet of its own settings, within the limits stated here.

#include "calisma_ayarlari.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace bolum {

constexpr int EnFazla = 6;
constexpr int EnFazlaSoru = 50; // clocks or questions on one sheet, every section together

int sayisi(const CalismaAyarlari &kagit);

// Section `sira` (0 for the first) as a sheet of one section: the sheet's settings with that
// section's own values in place.
CalismaAyarlari ayarlari(const CalismaAyarlari &kagit, int sira);
QList<CalismaAyarlari> hepsi(const CalismaAyarlari &kagit);

// The sections as they are listed, the first taken from the sheet's own fields; listeyi_koy()
// writes a non-empty list back the same way, the first section into the sheet's own fields.
Bolum al(const CalismaAyarlari &kagit, int sira);
QList<Bolum> listesi(const CalismaAyarlari &kagit);
void listeyi_koy(CalismaAyarlari &kagit, const QList<Bolum> &liste);

// What a section of one section's settings draws: her times when it takes them, else its count.
int soru_adedi(const CalismaAyarlari &bolum);

// The questions the sheet draws, every section's count taken as its plan takes it (1-50).
int soru_sayisi(const CalismaAyarlari &kagit);

// The sheet's clock types, each once, in the order of its sections (a section's own in the
// fixed order of the types).
QStringList turleri(const CalismaAyarlari &kagit);

QString bolum_siniri_metni();
QString soru_siniri_metni(int su_an);
// The message for the teacher when the sheet has more sections or questions than one sheet
// holds; nullopt within the limits.
std::optional<QString> sinir_asimi(const CalismaAyarlari &kagit);

// The first of the sections' messages `sorun` gives, led by "3. bölüm: " when the sheet has more
// than one section; nullopt when it gives none.
std::optional<QString>
ilk_sorun(const CalismaAyarlari &kagit,
          const std::function<std::optional<QString>(const CalismaAyarlari &)> &sorun);

} // namespace bolum
