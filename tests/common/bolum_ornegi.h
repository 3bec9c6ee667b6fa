#pragma once
// Test support: a section of an exercise, its count and clock type, asking the exercise's own
// question, as suites of sheets with sections build them.

#include "bolum.h"
#include "etkinlikler.h"

inline Bolum bolum_ornegi(const QString &etkinlik, int saat_sayisi, const QString &tur) {
    Bolum b;
    b.etkinlik = etkinlik;
    b.saat_sayisi = saat_sayisi;
    b.saat_turu = tur;
    b.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    return b;
}
