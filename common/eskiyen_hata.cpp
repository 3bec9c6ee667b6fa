/*
 * Keeps the latest failure text for each status bar, and replaces it only where it still stands.
 */
#include "eskiyen_hata.h"

#include <algorithm>

void EskiyenHata::gosterildi(QStatusBar *cubuk, const QString &kisa) {
    gosterilenler.removeIf([cubuk](const auto &g) { return g.first == cubuk; });
    gosterilenler.append({cubuk, kisa});
}

void EskiyenHata::eskidi(const DurumMesaji &yeni) {
    // A bar destroyed meanwhile reads as null through its QPointer and is skipped.
    for (const auto &[cubuk, kisa] : std::as_const(gosterilenler))
        if (cubuk && cubuk->currentMessage() == kisa)
            bildir(cubuk, yeni);
    gosterilenler.clear();
}
