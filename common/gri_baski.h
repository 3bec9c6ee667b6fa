#pragma once
// The clock design of a black-and-white print: the colours the sheet's settings take there, on
// top of the grey mapping every drawing uses (gri_tonlari.h).

#include "calisma_ayarlari.h"
#include "gri_tonlari.h"

#include <QColor>

namespace gri {

// The design's own colours in a black-and-white print: frame and hands black, five-minute ticks
// dark grey. The paper and the workbench preview both take them from here.
struct TasarimRenkleri {
    QColor akrep;
    QColor yelkovan;
    QColor cerceve;
    QColor dakika;
};
inline const TasarimRenkleri Tasarim{Qt::black, Qt::black, Qt::black, Koyu};

// `ayarlar` with the design colours of Tasarim for a black-and-white print; a colour print as it
// is.
CalismaAyarlari baskiya_gore(CalismaAyarlari ayarlar);

} // namespace gri
