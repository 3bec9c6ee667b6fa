/*
 * Runs two checks in order and returns the first failure with its title and message; the teacher's
 * own times are checked only once the question check passes.
 */
#include "yazim_engeli.h"

#include "saatlerim.h"
#include "soru_koku.h"

std::optional<YazimEngeli> yazim_engeli(const CalismaAyarlari &ayarlar) {
    if (const std::optional<QString> sigmiyor = soru::sigmiyor(ayarlar))
        return YazimEngeli{YazimEngeli::Soru, QStringLiteral("Soru kökü çok uzun"), *sigmiyor};
    if (const std::optional<QString> yanlis = saatlerim::okunamiyor(ayarlar))
        return YazimEngeli{YazimEngeli::Saatlerim, QStringLiteral("Saatlerim okunamadı"), *yanlis};
    return std::nullopt;
}
