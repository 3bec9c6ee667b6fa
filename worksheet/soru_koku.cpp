/*
 * Wraps the question stem, counts its lines, refuses a stem that is too long and works out where
 * the space below it begins. The count and the check both go through satirlari, so they agree with
 * the wrapped text.
 */
#include "soru_koku.h"

#include "bolumler.h"
#include "metin_sarma.h"

#include <algorithm>

namespace soru {

QStringList satirlari(const QString &soru_koku) {
    return metni_sar(soru_koku, Genislik);
}

int satir_sayisi(const QString &soru_koku) {
    return int(satirlari(soru_koku).size());
}

std::optional<QString> sigmiyor(const QString &soru_koku) {
    const int satir = satir_sayisi(soru_koku);
    if (satir <= EnFazlaSatir)
        return std::nullopt;
    return QStringLiteral("Soru kökü kâğıda sığmıyor: en fazla %1 satır olabilir, yazdığınız "
                          "metin %2 satır.")
        .arg(EnFazlaSatir)
        .arg(satir);
}

std::optional<QString> sigmiyor(const CalismaAyarlari &ayarlar) {
    if (const std::optional<QString> sinir = bolum::sinir_asimi(ayarlar))
        return sinir;
    // The lambda passes a QString and so reaches the overload above, not this one again.
    return bolum::ilk_sorun(ayarlar,
                            [](const CalismaAyarlari &b) { return sigmiyor(b.soru_koku); });
}

double blogun_alti(int satir_sayisi) {
    // Down to the descenders of the line after the last.
    return IlkTaban - std::max(satir_sayisi, 2) * SatirAraligi - 0.25 * Punto;
}

} // namespace soru
