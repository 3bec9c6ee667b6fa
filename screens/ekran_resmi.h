#pragma once
// A page drawn in the screen's own pixels, shown at its size in the widget's units.

#include <QImage>
#include <QPixmap>

inline QPixmap ekran_resmi(const QImage &resim, double piksel_orani) {
    QPixmap sonuc = QPixmap::fromImage(resim);
    sonuc.setDevicePixelRatio(piksel_orani);
    return sonuc;
}
