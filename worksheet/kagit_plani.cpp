#include "kagit_plani.h"

#include "saat_havuzu.h"
#include "saat_turleri.h"

int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele) {
    if (saat_turu == saat::TamSaat)
        return 0;
    if (saat_turu == saat::CeyrekGece)
        return 15;
    if (saat_turu == saat::Yarim)
        return 30;
    if (saat_turu == saat::CeyrekKala)
        return 45;
    if (saat_turu == saat::BesinKatlari)
        return int(rastgele.bounded(12)) * 5;
    return int(rastgele.bounded(60));
}

QList<SaatVakti> saatleri_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele) {
    const int toplam = qBound(1, ayarlar.saat_sayisi, 50);
    QList<SaatVakti> saatler;
    saatler.reserve(toplam);
    SaatHavuzu havuz;
    for (int i = 0; i < toplam; ++i) {
        SaatVakti vakit;
        vakit.saat = havuz.siradaki();
        vakit.dakika = dakika_sec(ayarlar.saat_turu, rastgele);
        saatler << vakit;
        havuz.ilerle(rastgele);
    }
    return saatler;
}
