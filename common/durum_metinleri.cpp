#include "durum_metinleri.h"

#include <algorithm>

namespace durum_metni {

namespace {

QString kayit_no(qint64 kayit) {
    return QStringLiteral(" (kayıt %1)").arg(kayit);
}

QString alan_adi(AyarAlani alan) {
    switch (alan) {
    case AyarAlani::AkrepRengi:
        return QStringLiteral("akrep rengi");
    case AyarAlani::YelkovanRengi:
        return QStringLiteral("yelkovan rengi");
    case AyarAlani::CerceveRengi:
        return QStringLiteral("çerçeve rengi");
    case AyarAlani::DakikaRengi:
        return QStringLiteral("dakika çizgileri rengi");
    case AyarAlani::SaatTuru:
        return QStringLiteral("saat türü");
    case AyarAlani::RakamStili:
        return QStringLiteral("rakam stili");
    case AyarAlani::Etkinlik:
        return QStringLiteral("etkinlik");
    case AyarAlani::SayfadakiSaat:
        return QStringLiteral("sayfadaki saat");
    case AyarAlani::SaatSirasi:
        return QStringLiteral("saat sırası");
    case AyarAlani::SinifListesi:
        return QStringLiteral("sınıf listesi");
    case AyarAlani::Baski:
        return QStringLiteral("baskı");
    case AyarAlani::BirlikteTur:
        return QStringLiteral("birlikte sorulacak tür");
    case AyarAlani::Saatler:
        return QStringLiteral("saatler");
    }
    return {};
}

// "; tanınmayan saat türü 'X', rakam stili 'Y' ve etkinlik 'Z' için seçim değişmedi", or nothing.
QString uygulanmayanlar(const UygulanmayanDegerler &liste) {
    if (liste.isEmpty())
        return {};
    QStringList adlar;
    for (const UygulanmayanDeger &u : liste)
        adlar << alan_adi(u.alan) + QStringLiteral(" '") + u.deger + QLatin1Char('\'') +
                     (u.bolum > 0 ? QStringLiteral(" (%1. bölüm)").arg(u.bolum) : QString());
    const QString son = adlar.takeLast();
    const QString hepsi =
        adlar.isEmpty() ? son : adlar.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + son;
    return QStringLiteral("; tanınmayan ") + hepsi + QStringLiteral(" için seçim değişmedi");
}

} // namespace

DurumMesaji kaydedildi(const QString &tur) {
    return {QStringLiteral("Ayarlar kaydedildi: ") + tur,
            {QStringLiteral("Sistem veritabanına kaydedildi.")}};
}

DurumMesaji geri_yuklendi(const QString &tur, qint64 kayit,
                          const UygulanmayanDegerler &uygulanmayan) {
    const bool tur_uygulandi =
        std::none_of(uygulanmayan.cbegin(), uygulanmayan.cend(), [](const UygulanmayanDeger &u) {
            return u.alan == AyarAlani::SaatTuru && u.bolum == 0;
        });
    return {QStringLiteral("Geri yüklendi") +
                (tur_uygulandi ? QStringLiteral(": ") + tur : QString()) + kayit_no(kayit) +
                uygulanmayanlar(uygulanmayan),
            {QStringLiteral("Ayarlar geri yüklendi.")}};
}

DurumMesaji geri_yuklenecek_kayit_yok() {
    return {QStringLiteral("Geri yüklenecek kayıtlı ayar yok"), {}};
}

DurumMesaji tur_kaydi_getirildi(const QString &tur, qint64 kayit,
                                const UygulanmayanDegerler &uygulanmayan) {
    return {QStringLiteral("Son ayarlar getirildi: ") + tur + kayit_no(kayit) +
                uygulanmayanlar(uygulanmayan),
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

DurumMesaji soru_birakildi() {
    return {QStringLiteral("Soru kökü sizin yazdığınız gibi bırakıldı; etkinliğin sorusu için "
                           "\"Etkinliğin Sorusu\" düğmesine basın."),
            {}};
}

DurumMesaji etkinligin_sorusu_kondu(const QString &etkinlik) {
    return {QStringLiteral("Soru kökü etkinliğin sorusuna döndü: ") + etkinlik, {}};
}

DurumMesaji soru_artik_sigiyor() {
    return {QStringLiteral("Soru kökü artık kâğıda sığıyor; PDF yazılabilir."), {}};
}

} // namespace durum_metni
