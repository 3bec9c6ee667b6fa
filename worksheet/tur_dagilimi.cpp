/*
 * Deals type indices round in turn, shuffles them if asked, then maps them to names: 7 clocks of 3
 * types give counts of 3, 2 and 2.
 */
#include "tur_dagilimi.h"

#include "saat_havuzu.h"

QStringList turleri_dagit(const QStringList &turler, int adet, bool karisik,
                          QRandomGenerator &rastgele) {
    QList<int> sira;
    for (int i = 0; i < adet; ++i)
        sira << i % int(turler.size());
    if (karisik && turler.size() > 1)
        karistir(sira, rastgele);
    QStringList dagilim;
    for (const int tur : sira)
        dagilim << turler.at(tur);
    return dagilim;
}
