#pragma once
// A whole design (both windows' settings and every section) as one JSON object text, the value a
// named design is stored as; docs/tasarim_bicimi.md describes the form.

#include "calisma_ayarlari.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tasarim_bicimi {

// The version this program writes; it reads every version, an earlier one with defaults for what
// it lacks, a later one with what this program knows of it.
constexpr int Surum = 1;

// A stored value the program could not apply (of the wrong JSON type, or none of the program's
// items): the setting kept its default.
struct Uygulanmayan {
    QString ad;     // its place in the form: "saat_turu", "ek_bolumler[0].etkinlik", ...
    QString etiket; // what the teacher calls it: "saat türü", "etkinlik (2. bölüm)", ...
    QString deger;  // as stored: a text as it is, anything else as JSON
    bool operator==(const Uygulanmayan &) const = default;
};

struct Okuma {
    CalismaAyarlari ayarlar;
    int surum = Surum;
    QList<Uygulanmayan> uygulanmayan;
    // Fields this program does not know, named as `ad` above; they were left out.
    QStringList bilinmeyen;

    // Written by a later program: what it added is missing here.
    bool daha_yeni() const { return surum > Surum; }
};

QString yaz(const CalismaAyarlari &tasarim);

// nullopt for a text that is no design: not a JSON object, or without a whole version number
// of 1 or more. Fields a design lacks take the value of varsayilan_ayarlar().
std::optional<Okuma> oku(const QString &metin);

// Sections 2-6 alone, in the form of a design's "ek_bolumler": the settings table's column for
// them. A text that is no array reads as no sections; an element that is no section is left out.
QString bolumleri_yaz(const QList<Bolum> &bolumler);
QList<Bolum> bolumleri_oku(const QString &metin);

} // namespace tasarim_bicimi
