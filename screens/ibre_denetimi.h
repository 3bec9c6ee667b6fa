#pragma once
// The hands a pupil set on the board, and what the board answers when they are checked: "Doğru!",
// or what is wrong in plain Turkish, catching the errors pupils make most (the hands swapped, the
// hour hand left on the hour while the minutes run on).

#include "gun_vakti.h"

#include <QString>

// Where the hands point: the hour hand in minutes of its twelve-hour round (0-719, 0 at twelve),
// the minute hand at its minute (0-59). A clock's gears keep akrep % 60 == yelkovan.
struct Ibreler {
    static constexpr int AkrepTuru = 12 * 60;
    int akrep = 0;
    int yelkovan = 0;

    // The hands of a clock showing `vakit`.
    static Ibreler vakitten(GunVakti vakit);
    // The time read from the hands: the hour the hour hand has passed, the minute hand's minute.
    GunVakti okunan() const;
    bool operator==(const Ibreler &) const = default;
};

// The hour hand may stand this far (minutes of its round, half a degree each) from its place.
constexpr int AkrepPayi = 8;

struct Denetim {
    bool dogru = false;
    QString metin; // "Doğru!", or one line for each thing that is wrong
};

// The pupil's hands `gosterilen` against the dial of `istenen`.
Denetim denetle(const Ibreler &gosterilen, GunVakti istenen);
