#pragma once
// A document's pages for the screen: drawn onto images by the same drawing that writes its PDF.
// A document is a plain value, so this may run on any thread.

#include "belge_cizimi.h"

#include <QImage>
#include <QList>

// The pages on white images `yukseklik` pixels tall, the page's width in proportion; empty when
// the painter failed.
QList<QImage> sayfa_resimleri(const BelgeTanimi &belge, int yukseklik);

// Page `sira` alone (0 = first); a null image past the last page.
QImage sayfa_resmi(const BelgeTanimi &belge, int sira, int yukseklik);

inline int sayfa_sayisi(const BelgeTanimi &belge) {
    return belge_sayfalari(belge).adet();
}
