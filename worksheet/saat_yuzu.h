#pragma once
// One exercise clock on the worksheet: dial, ticks, numerals, hands at a time drawn from the
// clock type, centre dot and the answer box with its colon.

#include "calisma_ayarlari.h"

#include <QRandomGenerator>
#include <QString>

class PdfTuval;

// The minute a clock of this type shows: fixed for the full, quarter and half hours, one of
// 0, 5, ..., 55 for "Saatler 5'in Katları", any of 0 ... 59 otherwise.
int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele);

// Draws the clock centred at (x, y) with radius r showing `saat_vakti` (1-12) and a minute
// drawn by `dakika_sec`. Leaves the round line cap and the minute-hand fill colour set.
void pdf_saat_ciz(PdfTuval &c, double x, double y, double r, int saat_vakti,
                  const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele);
