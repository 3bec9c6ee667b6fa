#include "ibre_denetimi.h"

#include <QStringList>

#include <cstdlib>

namespace {

// How far apart two places of the hour hand are, the short way round.
int akrep_farki(int a, int b) {
    const int fark = std::abs(a - b) % Ibreler::AkrepTuru;
    return std::min(fark, Ibreler::AkrepTuru - fark);
}

int yelkovanin_akrep_yeri(int dakika) {
    return dakika * Ibreler::AkrepTuru / 60;
}

QString yelkovan_metni(int dakika) {
    if (dakika == 0)
        return QStringLiteral("Yelkovan 12 sayısını göstermeli.");
    return QStringLiteral("Yelkovan %1 dakikayı göstermeli.").arg(dakika);
}

QString akrep_metni(GunVakti vakit) {
    const int saat = vakit.kadran_saati();
    if (vakit.dakikasi() == 0)
        return QStringLiteral("Akrep %1 sayısını göstermeli.").arg(saat);
    return QStringLiteral("Akrep %1 ile %2 arasında olmalı.").arg(saat).arg(saat % 12 + 1);
}

} // namespace

Ibreler Ibreler::vakitten(GunVakti vakit) {
    return {vakit.gece_yarisindan() % AkrepTuru, vakit.dakikasi()};
}

GunVakti Ibreler::okunan() const {
    return GunVakti::saat_dakika(akrep / 60, yelkovan);
}

Denetim denetle(const Ibreler &gosterilen, GunVakti istenen) {
    const Ibreler dogru = Ibreler::vakitten(istenen);
    const bool yelkovan_dogru = gosterilen.yelkovan == dogru.yelkovan;
    const bool akrep_dogru = akrep_farki(gosterilen.akrep, dogru.akrep) <= AkrepPayi;
    if (yelkovan_dogru && akrep_dogru)
        return {true, QStringLiteral("Doğru!")};

    // Each hand where the other should be, within a few minutes of the minute hand's round;
    // only where the right hands stand apart (at a quarter past three a swap looks right).
    constexpr int TakasPayi = 30;
    const int aralari = akrep_farki(yelkovanin_akrep_yeri(dogru.yelkovan), dogru.akrep);
    if (aralari > 2 * TakasPayi &&
        akrep_farki(yelkovanin_akrep_yeri(gosterilen.yelkovan), dogru.akrep) <= TakasPayi &&
        akrep_farki(gosterilen.akrep, yelkovanin_akrep_yeri(dogru.yelkovan)) <= TakasPayi)
        return {false, QStringLiteral("Akrep ile yelkovan yer değiştirmiş: kısa kol saati, uzun "
                                      "kol dakikayı gösterir.")};

    QStringList yanlislar;
    if (!yelkovan_dogru)
        yanlislar << yelkovan_metni(dogru.yelkovan);
    if (!akrep_dogru) {
        const int saat_basi = dogru.akrep - dogru.yelkovan;
        if (akrep_farki(gosterilen.akrep, saat_basi) <= AkrepPayi)
            yanlislar << QStringLiteral("Akrep, yelkovan ilerledikçe bir sonraki saate doğru "
                                        "ilerler.");
        yanlislar << akrep_metni(istenen);
    }
    return {false, yanlislar.join(QLatin1Char('\n'))};
}
