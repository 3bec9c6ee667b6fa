#pragma once
// One elapsed-time question across a row of the page: a start clock on the left, an end clock on
// the right, their labels, and between them an arrow from the given clock to the one to find.

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "kagit_plani.h"

class Tuval;

// The pupil's row at height y (the clock centres), its dials of radius r: the clocks with hands as
// the exercise `ayarlar.etkinlik` gives them, the span above the arrow, or "Geçen süre" and a
// dotted line to write it on when the span is what the pupil finds.
void pdf_sure_sorusu_ciz(Tuval &c, double y, double r, const Soru &soru,
                         const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim);

// The key's row: both clocks with hands, each clock's time in red below its label, and a span
// the pupil finds in red in place of the dotted line.
void pdf_cevapli_sure_sorusu_ciz(Tuval &c, double y, double r, const Soru &soru,
                                 const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim);
