#pragma once
// The largest sheet of sections: six sections of fifty questions in all, each of another exercise
// and another clock type (two types a section waits for sheets of mixed types).

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "saat_turleri.h"

inline CalismaAyarlari alti_bolum() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.rakam_stili = saat::RomenRakami;
    a.saat_sayisi = 10;
    const auto bolum = [](const QString &etkinlik, const QString &tur) {
        return Bolum{.etkinlik = etkinlik,
                     .saat_sayisi = 8,
                     .saat_turu = tur,
                     .soru_koku = etkinlik::varsayilan_soru_koku(etkinlik)};
    };
    a.ek_bolumler << bolum(etkinlik::SaatiGoster, saat::CeyrekGece)
                  << bolum(etkinlik::OkunusunuYaz, saat::Yarim)
                  << bolum(etkinlik::GecenSureyiBul, saat::CeyrekKala)
                  << bolum(etkinlik::SaatleriEslestir, saat::BesinKatlari)
                  << bolum(etkinlik::OgledenOnceVeSonraYaz, saat::Karisik);
    return a;
}
