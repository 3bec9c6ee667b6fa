#pragma once
// The Turkish texts the settings buttons and the random clock type give the teacher, built from
// what happened alone: the status line each window shows and the line standard output has always
// carried. The windows only pass them on.

#include "bildirim.h"

#include <QList>
#include <QString>
#include <utility>

// The colours and choices of a stored row the workbench may not read or know.
enum class AyarAlani {
    AkrepRengi,
    YelkovanRengi,
    CerceveRengi,
    DakikaRengi,
    SaatTuru,
    RakamStili,
    Etkinlik,
    SayfadakiSaat,
    SaatSirasi,
    SinifListesi,
    Baski,
    BirlikteTur,
    Saatler
};

// A stored value that is not one of the window's items, or no colour: the selection, or the
// colour, stayed as it was.
struct UygulanmayanDeger {
    AyarAlani alan;
    QString deger;
    int bolum = 0; // the section (2-6) it belongs to, named after it; 0 for the first and the sheet

    bool operator==(const UygulanmayanDeger &) const = default;
};
using UygulanmayanDegerler = QList<UygulanmayanDeger>;

// What of a named design did not come back when it opened.
struct TasarimAcilisi {
    UygulanmayanDegerler pencerede; // values the windows have no item for
    // Stored values of the wrong form, each what the teacher calls it and what was stored; the
    // setting kept a fresh start's value.
    QList<std::pair<QString, QString>> kayitta{};
    QStringList bilinmeyen{}; // fields this program does not know, left out
    bool daha_yeni = false;   // saved by a later program
};

namespace durum_metni {

// "DB'ye Kaydet": the row of clock type `tur` is stored.
DurumMesaji kaydedildi(const QString &tur);

// "DB Geri Yükle": row `kayit` (its id), of clock type `tur`, is back in both windows, but for
// `uygulanmayan`, each named in the status line; a first section's clock type among them is not
// called restored.
DurumMesaji geri_yuklendi(const QString &tur, qint64 kayit,
                          const UygulanmayanDegerler &uygulanmayan = {});
// "DB Geri Yükle" with nothing saved yet.
DurumMesaji geri_yuklenecek_kayit_yok();

// "Seçili Türün Son Ayarlarını Getir": row `kayit` of clock type `tur` is in the workbench, but
// for `uygulanmayan`, each named in the status line.
DurumMesaji tur_kaydi_getirildi(const QString &tur, qint64 kayit,
                                const UygulanmayanDegerler &uygulanmayan = {});
// The same when nothing of clock type `tur` was saved. `dosya_var` tells whether the settings
// file is there at all; standard output has only ever spoken of a file without the row.
DurumMesaji tur_kaydi_yok(const QString &tur, bool dosya_var);

// "Random Oluştur" picked clock type `tur` in the (closed) workbench.
DurumMesaji rastgele_tur(const QString &tur);

// The exercise changed under a question the teacher wrote herself, which stays as it is.
DurumMesaji soru_birakildi();
// "Etkinliğin Sorusu": the question is `etkinlik`'s own again.
DurumMesaji etkinligin_sorusu_kondu(const QString &etkinlik);

// A question "PDF Yaz" refused as too long has been shortened enough to write.
DurumMesaji soru_artik_sigiyor();

// "Tasarımlarım": design `ad` saved anew, saved over the one of that name, or that one kept.
DurumMesaji tasarim_kaydedildi(const QString &ad);
DurumMesaji tasarim_yerine_yazildi(const QString &ad);
DurumMesaji tasarim_yerine_yazilmadi(const QString &ad);
// She cancelled the name.
DurumMesaji tasarim_kaydedilmedi();
// A ready design's name is not hers to save under.
QString hazir_tasarim_korunur(const QString &ad);
// Design `ad` is in both windows, but for what `acilis` names.
DurumMesaji tasarim_acildi(const QString &ad, const TasarimAcilisi &acilis = {});
DurumMesaji tasarim_silindi(const QString &ad);
DurumMesaji tasarim_silinmedi(const QString &ad);
// The designs listed as damaged, which cannot open; the others can.
DurumMesaji tasarimlar_bozuk(const QStringList &adlar);

} // namespace durum_metni
