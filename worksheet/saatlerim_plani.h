#pragma once
// The questions of a set made from the teacher's own times rather than drawn at random.

#include "calisma_ayarlari.h"
#include "kagit_plani.h"
#include "saatlerim.h"

#include <QList>
#include <QRandomGenerator>

// One question for each of `vakitler`, for each of `grup_sayisi` groups: in her order in every
// group with "Sırayla"; with "Karışık" each group shuffles them and differs from the groups before
// it while her times have that many different orders. A matching page then places its times in the
// right-hand column as a random sheet's does.
QList<QList<Soru>> saatlerimle_planla(const CalismaAyarlari &ayarlar,
                                      const QList<saatlerim::Vakit> &vakitler, int grup_sayisi,
                                      QRandomGenerator &rastgele);
