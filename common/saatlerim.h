#pragma once
// The teacher's own times for a sheet instead of random ones: the choice, and the reading of what
// she typed ("8:30 08:30 8.30 20:15", for elapsed time "08:30-09:10") into times of day.

#include "gun_vakti.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CalismaAyarlari;

namespace saatlerim {

inline const QString Rastgele = QStringLiteral("Rastgele");
inline const QString BenimYazdiklarim = QStringLiteral("Benim Yazdıklarım");
// In the order the workbench offers them, the default first.
const QStringList &kaynaklar();
// A sheet takes her times only when asked; any other value, an older row's too, is random.
bool kendi_saatleri(const CalismaAyarlari &ayarlar);

// A sheet holds at most this many of her times, as many as a random sheet.
constexpr int EnFazla = 50;

// One entry: a time, or an elapsed-time pair whose `bitis` is after its `baslangic` on the same
// day. A single time has `bitis` equal to `baslangic`.
struct Vakit {
    GunVakti baslangic;
    GunVakti bitis;

    bool operator==(const Vakit &) const = default;
};

// The entries of `metin` as typed, split at blanks, commas, semicolons and new lines; blanks
// around the dash of a pair are closed up ("08:30 - 09:10" is one entry).
QStringList girdiler(const QString &metin);

// Whether an entry is one time ("8:30", "08:30", "8.30") or a pair joined by a hyphen or an en
// dash.
enum class Bicim { Tek, Cift };

// Her entries in her order, or the message naming the first one that is not a time of `bicim`
// and its 1-based place ("Saatlerim, 3. saat '25:70': saat 0–23, dakika 0–59 olmalı").
struct Okuma {
    QList<Vakit> vakitler;
    QString hata; // empty when every entry was read
};
Okuma oku(const QString &metin, Bicim bicim);

// Her entries read for the exercise of `ayarlar` (pairs for an elapsed-time one); nullopt when
// the sheet's times are random.
std::optional<Okuma> ayarlardan(const CalismaAyarlari &ayarlar);

// What the write says instead of writing, when a section asked for her times and they cannot be
// read (naming the section when the sheet has several).
std::optional<QString> okunamiyor(const CalismaAyarlari &ayarlar);

} // namespace saatlerim
