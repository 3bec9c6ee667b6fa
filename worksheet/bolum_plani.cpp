/*
 * Turns per-section plans into per-group lists: each group's list gains the first section's
 * questions, then the next section's, all planned with the one generator.
 */
#include "bolum_plani.h"

#include "bolumler.h"

QList<QList<Soru>> bolumleri_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                     QRandomGenerator &rastgele) {
    QList<QList<Soru>> gruplar;
    for (const CalismaAyarlari &bolum : bolum::hepsi(ayarlar)) {
        const QList<QList<Soru>> plan = gruplari_belirle(bolum, grup_sayisi, rastgele);
        gruplar.resize(plan.size());
        for (qsizetype g = 0; g < plan.size(); ++g)
            gruplar[g] << plan[g];
    }
    return gruplar;
}
