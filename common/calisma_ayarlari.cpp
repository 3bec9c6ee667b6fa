/*
 * Fills the settings a fresh start shows, taking nearly every choice from the constant that names
 * it.
 */
#include "calisma_ayarlari.h"

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

CalismaAyarlari varsayilan_ayarlar() {
    CalismaAyarlari a;
    // Must be the default stem of the exercise set below: yeni_soru_koku replaces a stem only when
    // it equals one of the defaults, so any other text would stay when the exercise changes.
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik::SaatiOku);
    a.meb_not = QStringLiteral("Bu form Matematik dersi için ... çalışmasını değerlendirmek "
                               "amacıyla hazırlanmıştır.\nHer doğru cevap 1 puandır.");
    a.ogretmen = QStringLiteral("Zorvik Öğretmen");
    a.akrep_renk = QStringLiteral("#000000");
    a.yelkovan_renk = QStringLiteral("#000000");
    a.cerceve_renk = QStringLiteral("#099369");
    a.dakika_renk = QStringLiteral("#808080");
    a.saat_turu = saat::TamSaat;
    a.rakam_stili = saat::NormalRakam;
    a.saat_sayisi = 10;
    a.etkinlik = etkinlik::SaatiOku;
    a.grup_sayisi = 1;
    a.sayfadaki_saat = duzen::VarsayilanSaatSayisi;
    a.saat_sirasi = duzen::Sirayla;
    a.sinif_listesi = sinif_listesi::KagidinSonunda;
    a.baski = baski::Renkli;
    return a;
}
