#include "kagit_plani.h"

#include "etkinlikler.h"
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

namespace {

enum class Havuz { Sirali, Karisik };

QList<SaatVakti> planla(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele,
                        Havuz baslangic) {
    const int toplam = qBound(1, ayarlar.saat_sayisi, 50);
    QList<SaatVakti> saatler;
    saatler.reserve(toplam);
    SaatHavuzu havuz;
    if (baslangic == Havuz::Karisik)
        havuz.karistir(rastgele);
    for (int i = 0; i < toplam; ++i) {
        SaatVakti vakit;
        vakit.saat = havuz.siradaki();
        vakit.dakika = dakika_sec(ayarlar.saat_turu, rastgele);
        saatler << vakit;
        havuz.ilerle(rastgele);
    }
    return saatler;
}

} // namespace

QList<SaatVakti> saatleri_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele) {
    return planla(ayarlar, rastgele, Havuz::Sirali);
}

QList<QList<SaatVakti>> gruplari_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                         QRandomGenerator &rastgele) {
    const int adet = qBound(1, grup_sayisi, grup::EnFazla);
    QList<QList<SaatVakti>> gruplar{saatleri_belirle(ayarlar, rastgele)};
    while (gruplar.size() < adet) {
        // Even one "Tam Saat" clock has twelve possible sheets, more than there are groups, so
        // a new sequence always turns up.
        QList<SaatVakti> saatler = planla(ayarlar, rastgele, Havuz::Karisik);
        if (!gruplar.contains(saatler))
            gruplar << std::move(saatler);
    }
    return gruplar;
}
