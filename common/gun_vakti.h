#pragma once
// A time of day as minutes since midnight. The 12-hour face, the 24-hour digits and the words are
// views of it, so nothing wraps hours by hand.

class GunVakti {
  public:
    static constexpr int Gun = 24 * 60;
    static constexpr int Oglen = 12 * 60;

    constexpr GunVakti() = default;
    // `saat` 0-23 (any whole number of minutes wraps round the day).
    static constexpr GunVakti saat_dakika(int saat, int dakika) {
        return GunVakti(saat * 60 + dakika);
    }
    // The morning time a face shows at dial hour `kadran_saati` (1-12): 12 is just after midnight.
    static constexpr GunVakti kadrandan(int kadran_saati, int dakika) {
        return saat_dakika(kadran_saati % 12, dakika);
    }

    constexpr int gece_yarisindan() const { return dakika_; }
    constexpr int saat24() const { return dakika_ / 60; }
    constexpr int dakikasi() const { return dakika_ % 60; }
    // The hour the hour hand stands at: 1-12, midnight and noon both 12.
    constexpr int kadran_saati() const {
        const int saat = saat24() % 12;
        return saat == 0 ? 12 : saat;
    }
    constexpr bool ogleden_sonra() const { return dakika_ >= Oglen; }

    // `dakika` minutes later (earlier when negative), round midnight.
    constexpr GunVakti ilerlet(int dakika) const { return GunVakti(dakika_ + dakika); }
    // The same face twelve hours on.
    constexpr GunVakti oniki_saat_sonra() const { return ilerlet(Oglen); }

    constexpr bool operator==(const GunVakti &) const = default;

  private:
    constexpr explicit GunVakti(int dakika) : dakika_(((dakika % Gun) + Gun) % Gun) {}
    int dakika_ = 0;
};
