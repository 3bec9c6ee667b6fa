#pragma once
// A plain snapshot of the worksheet settings, taken from both windows when an operation runs.

#include "bolum.h"
#include "saatlerim.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CalismaAyarlari {
    QString soru_koku;
    QString meb_not;
    QString ogretmen;
    QString akrep_renk;    // #rrggbb
    QString yelkovan_renk; // #rrggbb
    QString cerceve_renk;  // #rrggbb
    QString dakika_renk;   // #rrggbb
    QString saat_turu;
    QString rakam_stili;
    int saat_sayisi = 10;
    QString etkinlik;       // one of etkinlik::etkinlikler()
    int grup_sayisi = 1;    // 1-4: one sheet and key per group
    int sayfadaki_saat = 9; // clocks a page of a one-clock exercise holds: 9, 6 or 4
    QString saat_sirasi;    // one of duzen::siralar()
    QString sinif_listesi;  // one of sinif_listesi::secenekler()
    QString baski;          // one of baski::secenekler()
    // The clock types a sheet mixes with saat_turu, besides it; empty for saat_turu alone.
    QStringList birlikte_turler;
    // Sections 2-6 of the sheet (bolumler.h); the first is etkinlik, saat_sayisi, saat_turu,
    // soru_koku, birlikte_turler, saat_kaynagi and saatlerim here.
    QList<Bolum> ek_bolumler;
    QString saat_kaynagi = saatlerim::Rastgele; // one of saatlerim::kaynaklar()
    QString saatlerim;                          // her own times as she typed them
    // The numerals drawn over the hands, each on a patch of paper, so that nothing crosses them.
    bool rakamlar_onde = false;

    bool operator==(const CalismaAyarlari &) const = default;
};

// What a fresh start shows in both windows.
CalismaAyarlari varsayilan_ayarlar();
