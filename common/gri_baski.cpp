#include "gri_baski.h"

#include "cikti_secenekleri.h"

namespace {

bool gri_mi(const QColor &renk) {
    const QColor rgb = renk.toRgb();
    return rgb.red() == rgb.green() && rgb.green() == rgb.blue();
}

} // namespace

namespace gri {

QColor yazi(const QColor &) {
    return Qt::black;
}

QColor dolgu(const QColor &renk) {
    return gri_mi(renk) ? renk.toRgb() : Acik;
}

QColor cizgi(const QColor &renk) {
    const QColor rgb = renk.toRgb();
    if (!gri_mi(rgb) || rgb == QColor(Qt::white))
        return Qt::black;
    return rgb.red() < Koyu.red() ? rgb : Koyu;
}

CalismaAyarlari baskiya_gore(CalismaAyarlari ayarlar) {
    if (ayarlar.baski != baski::SiyahBeyaz)
        return ayarlar;
    ayarlar.akrep_renk = Tasarim.akrep.name();
    ayarlar.yelkovan_renk = Tasarim.yelkovan.name();
    ayarlar.cerceve_renk = Tasarim.cerceve.name();
    ayarlar.dakika_renk = Tasarim.dakika.name();
    return ayarlar;
}

} // namespace gri
