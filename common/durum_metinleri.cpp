#include "durum_metinleri.h"

namespace durum_metni {

namespace {

QString kayit_no(qint64 kayit) {
    return QStringLiteral(" (kayıt %1)").arg(kayit);
}

} // namespace

DurumMesaji kaydedildi(const QString &tur) {
    return {QStringLiteral("Ayarlar kaydedildi: ") + tur,
            {QStringLiteral("Sistem veritabanına kaydedildi.")}};
}

DurumMesaji geri_yuklendi(const QString &tur, qint64 kayit) {
    return {QStringLiteral("Geri yüklendi: ") + tur + kayit_no(kayit),
            {QStringLiteral("Ayarlar geri yüklendi.")}};
}

DurumMesaji geri_yuklenecek_kayit_yok() {
    return {QStringLiteral("Geri yüklenecek kayıtlı ayar yok"), {}};
}

DurumMesaji tur_kaydi_getirildi(const QString &tur, qint64 kayit) {
    return {QStringLiteral("Son ayarlar getirildi: ") + tur + kayit_no(kayit),
            {tur + QStringLiteral(" için son ayarlar başarıyla yüklendi.")}};
}

DurumMesaji tur_kaydi_yok(const QString &tur, bool dosya_var) {
    DurumMesaji mesaj{QStringLiteral("Bu saat türü için kayıtlı ayar yok: ") + tur, {}};
    if (dosya_var)
        mesaj.satirlar << tur + QStringLiteral(" için daha önce kaydedilmiş bir ayar bulunamadı.");
    return mesaj;
}

DurumMesaji rastgele_tur(const QString &tur) {
    return {QStringLiteral("Saat türü rastgele seçildi: ") + tur, {}};
}

} // namespace durum_metni
