#pragma once
// One clock on the sheet or its key: dial, ticks, numerals, hands at the planned time, centre
// dot and the answer box, holding a colon for the pupil or the answer in the key.

#include "calisma_ayarlari.h"
#include "kagit_plani.h"

class PdfTuval;

// Everything but what goes into the answer box: the clock centred at (x, y) with radius r
// showing `vakit`, and the empty box below it. Leaves the round line cap and the minute-hand
// fill colour set.
void pdf_saat_kadrani(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                      const CalismaAyarlari &ayarlar);

// The pupil's clock: the face with a colon in its answer box, in the minute-hand colour.
void pdf_saat_ciz(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                  const CalismaAyarlari &ayarlar);

// The answer key's clock: the same face with the time in red digits in the answer box and in
// Turkish words below it.
void pdf_cevapli_saat_ciz(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                          const CalismaAyarlari &ayarlar);
