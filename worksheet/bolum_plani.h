#pragma once
// The questions of a sheet of sections, planned section by section.

#include "calisma_ayarlari.h"
#include "kagit_plani.h"

#include <QList>
#include <QRandomGenerator>

// Each group's questions, section after section: every section is planned as a sheet of its own
// settings (gruplari_belirle on bolum::ayarlari), so each group has its own times in every
// section. A sheet of one section is planned exactly as gruplari_belirle plans it.
QList<QList<Soru>> bolumleri_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                     QRandomGenerator &rastgele);
