/*
 * Draws a document onto an image surface and returns its pages, giving an empty list or a null
 * image when the drawing fails.
 */
#include "sayfa_resimleri.h"

#include "sayfa_yuzeyi.h"

QList<QImage> sayfa_resimleri(const BelgeTanimi &belge, int yukseklik) {
    ResimYuzeyi yuzey(yukseklik);
    return yuzeye_ciz(yuzey, belge) ? yuzey.sayfalar() : QList<QImage>();
}

QImage sayfa_resmi(const BelgeTanimi &belge, int sira, int yukseklik) {
    ResimYuzeyi yuzey(yukseklik, sira);
    const QList<QImage> sayfalar = yuzeye_ciz(yuzey, belge) ? yuzey.sayfalar() : QList<QImage>();
    return sayfalar.isEmpty() ? QImage() : sayfalar.first();
}
