#pragma once
// One clock on the sheet or its key: dial, ticks, numerals, hands at the planned time, centre
// dot, and below it what the exercise asks of the pupil or, in the key, the answer.

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "gun_vakti.h"
#include "kagit_plani.h"
#include "saat_izgarasi.h"

class Tuval;

// Dial, ticks, numerals (with the minute numbers around the dial for "Dakikalı Rakam"), the hands
// at `vakit` when `akrep_yelkovan` is set, and the centre dot, for the clock at `yer`, every
// measure scaled with its radius; with "Rakamlar Önde" the numbers come after the hands, each on
// its patch of paper. Leaves the minute-hand fill colour set, and after the hands
// their round line cap.
void pdf_saat_kadrani(Tuval &c, const SaatYeri &yer, GunVakti vakit, const CalismaAyarlari &ayarlar,
                      bool akrep_yelkovan);

// Where the hands point, in degrees counter-clockwise from three o'clock, as the canvas turns.
struct IbreAcilari {
    double akrep;
    double yelkovan;
};
// The hands of a clock showing `vakit`.
IbreAcilari ibre_acilari(GunVakti vakit);

// How far each hand reaches from the centre of the clock at `yer`, in points.
struct IbreBoylari {
    double akrep;
    double yelkovan;
};
IbreBoylari ibre_boylari(const SaatYeri &yer, const QString &rakam_stili);

// The hands at `acilar`, the numerals over them when they stand in front, and the centre dot, as
// pdf_saat_kadrani draws them: a screen whose hands are dragged draws them over a face drawn once
// without hands.
void pdf_ibreler(Tuval &c, const SaatYeri &yer, IbreAcilari acilar, const CalismaAyarlari &ayarlar);

// The pupil's clock of a one-clock exercise `tanim`, with hands as the exercise gives them and
// below the dial:
// - an empty answer box with a colon in the minute-hand colour ("Saati Oku");
// - the time in black digits in the answer box ("Saati Göster"; 00-23 for the whole day);
// - two grey lines to write the time on in words ("Okunuşunu Yaz");
// - the time in Turkish words ("Okunuşundan Göster");
// - two such boxes, "Öğleden önce" and "Öğleden sonra" under them.
void pdf_saat_ciz(Tuval &c, const SaatYeri &yer, GunVakti vakit, const CalismaAyarlari &ayarlar,
                  const etkinlik::TekSaat &tanim);

// The answer key's clock: the face with hands, the time in red digits in the answer box and in
// Turkish words below it (with the part of the day for the whole day's times), or both times of
// day in red in the two boxes.
void pdf_cevapli_saat_ciz(Tuval &c, const SaatYeri &yer, GunVakti vakit,
                          const CalismaAyarlari &ayarlar, const etkinlik::TekSaat &tanim);

// The size, from `boy` down to no less than `en_kucuk` of it, at which `okunus` in the regular
// font fits `genislik`: by default 10 pt, four fifths of it at least, and the 5.6 cm a 2.2 cm
// clock's column leaves for it.
double okunus_boyu(Tuval &c, const QString &okunus, double boy = 10,
                   double genislik = 5.6 * birim::cm, double en_kucuk = 0.8);
