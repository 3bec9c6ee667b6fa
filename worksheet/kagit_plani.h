#pragma once
// The times the clocks of one worksheet show, decided before anything is drawn, so that the
// sheet and its answer key show the same clocks.

#include "calisma_ayarlari.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

struct SaatVakti {
    int saat = 12;  // 1-12
    int dakika = 0; // 0-59

    bool operator==(const SaatVakti &) const = default;
};

// The minute a clock of this type shows: fixed for the full, quarter and half hours, one of
// 0, 5, ..., 55 for "Saatler 5'in Katları", any of 0 ... 59 otherwise.
int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele);

// One time per clock (the count clamped to 1-50): hours from the hour pool, each clock's minute
// drawn before the pool moves on, so the generator is used in the same order as ever.
QList<SaatVakti> saatleri_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele);

// The times of each of `grup_sayisi` groups' sheets (clamped to 1-4). The first group's are what
// saatleri_belirle gives; every further group shuffles its hour pool before its first clock and
// draws its own minutes, and is planned again while it equals an earlier group, so neighbours
// never hold the same sheet.
QList<QList<SaatVakti>> gruplari_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                         QRandomGenerator &rastgele);
