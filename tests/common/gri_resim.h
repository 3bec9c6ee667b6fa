#pragma once
// Test support: whether a drawing holds greys only, as a black-and-white print must.

#include <QImage>
#include <QPoint>

#include <optional>

// The first pixel whose red, green and blue differ, or nullopt when every pixel is a grey.
inline std::optional<QPoint> renkli_piksel(const QImage &resim) {
    const QImage rgb = resim.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *satir = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = satir[x];
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}
