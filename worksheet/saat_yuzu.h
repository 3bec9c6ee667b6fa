#pragma once
// One clock on the sheet or its key: dial, ticks, numerals, hands at the planned time, centre
// dot, and below it what the exercise asks of the pupil or, in the key, the answer.

#include "calisma_ayarlari.h"
#include "kagit_plani.h"
#include "saat_izgarasi.h"

class PdfTuval;

// Dial, ticks, numerals (with the minute numbers around the dial for "Dakikalı Rakam"), the hands
// at `vakit` when `akrep_yelkovan` is set, and the centre dot, for the clock at `yer`, every
// measure scaled with its radius. Leaves the minute-hand fill colour set, and after the hands
// their round line cap.
void pdf_saat_kadrani(PdfTuval &c, const SaatYeri &yer, SaatVakti vakit,
                      const CalismaAyarlari &ayarlar, bool akrep_yelkovan);

// The pupil's clock for the one-clock exercise `ayarlar.etkinlik` (any other text reads the
// clock), with hands as the exercise gives them and below the dial:
// - an empty answer box with a colon in the minute-hand colour ("Saati Oku");
// - the time in black digits in the answer box ("Saati Göster");
// - two grey lines to write the time on in words ("Okunuşunu Yaz");
// - the time in Turkish words ("Okunuşundan Göster").
void pdf_saat_ciz(PdfTuval &c, const SaatYeri &yer, SaatVakti vakit,
                  const CalismaAyarlari &ayarlar);

// The answer key's clock, whatever the exercise: the face with hands, the time in red digits in
// the answer box and in Turkish words below it.
void pdf_cevapli_saat_ciz(PdfTuval &c, const SaatYeri &yer, SaatVakti vakit,
                          const CalismaAyarlari &ayarlar);

// The size, from `boy` down to no less than four fifths of it, at which `okunus` in the regular
// font fits `genislik`: by default 10 pt and the 5.6 cm a 2.2 cm clock's column leaves for it.
double okunus_boyu(PdfTuval &c, const QString &okunus, double boy = 10,
                   double genislik = 5.6 * birim::cm);
