/*
 * Builds the settings in code: the first section lives in the sheet's own fields, and five more
 * are appended to `ek_bolumler`.
 */
#pragma once
// The largest sheet of sections: six sections of fifty questions in all, each of another exercise
// and two clock types.

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "saat_turleri.h"

inline CalismaAyarlari alti_bolum() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.rakam_stili = saat::RomenRakami;
    // The first section's 10 questions and 5 x 8 in the added ones make the 50; change either
    // count and the benchmarks named after 50 no longer fit.
    a.saat_sayisi = 10;
    a.birlikte_turler = {saat::Yarim};
    const auto bolum = [](const QString &etkinlik, const QString &tur, const QString &ikinci) {
        Bolum b;
        b.etkinlik = etkinlik;
        b.saat_sayisi = 8;
        b.saat_turu = tur;
        // The parameter does not hide the namespace of the same name, as only namespaces and types
        // are looked up before `::`.
        b.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
        b.birlikte_turler = {ikinci};
        return b;
    };
    a.ek_bolumler << bolum(etkinlik::SaatiGoster, saat::CeyrekGece, saat::TamSaat)
                  << bolum(etkinlik::OkunusunuYaz, saat::Yarim, saat::CeyrekKala)
                  << bolum(etkinlik::GecenSureyiBul, saat::CeyrekKala, saat::BesinKatlari)
                  << bolum(etkinlik::SaatleriEslestir, saat::BesinKatlari, saat::Yarim)
                  << bolum(etkinlik::OgledenOnceVeSonraYaz, saat::Karisik, saat::TamSaat);
    return a;
}
