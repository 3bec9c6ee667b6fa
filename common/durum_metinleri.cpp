/*
 * Builds each outcome's DurumMesaji from its arguments alone, with no state kept between calls.
 * The first member is the short status text and the second the list of longer lines, left empty
 * where an outcome has none. Messages about stored values start from a fixed sentence and append
 * clauses, each bringing its own leading space or semicolon, so a clause with nothing to say can
 * be an empty string. The helpers in the unnamed namespace supply those clauses, the quoting and
 * the Turkish joining of names.
 */
#include "durum_metinleri.h"

#include <algorithm>

namespace durum_metni {

namespace {

// The leading space lets the result follow a type name directly: kayit 7 gives " (kayıt 7)".
QString kayit_no(qint64 kayit) {
    return QStringLiteral(" (kayıt %1)").arg(kayit);
}

QString alan_adi(AyarAlani alan) {
    // There is no default case, so a compiler can warn when a new AyarAlani has no name here; the
    // return after the switch serves only a value outside the enumerators.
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

// "a, b ve c"; "a" alone.
QString ve_ile(QStringList adlar) {
    // The list must hold at least one name, as takeLast() needs one. It is taken by value, so the
    // caller's list keeps its last name.
    const QString son = adlar.takeLast();
    return adlar.isEmpty() ? son : adlar.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + son;
}

// Quotation marks inside the name are not escaped; the text is for reading, not for parsing back.
QString tirnakli(const QString &ad) {
    return QLatin1Char('\'') + ad + QLatin1Char('\'');
}

// "; tanınmayan saat türü 'X', rakam stili 'Y' ve etkinlik 'Z' için seçim değişmedi", or nothing.
QString uygulanmayanlar(const UygulanmayanDegerler &liste) {
    if (liste.isEmpty())
        return {};
    QStringList adlar;
    // Section numbers are shown from 2 up: a clock type X of section 3 reads "saat türü 'X' (3.
    // bölüm)". A value with bolum 0 gets no suffix. arg() runs on the suffix alone, so a percent
    // sign in a stored value is not taken for a placeholder.
    for (const UygulanmayanDeger &u : liste)
        adlar << alan_adi(u.alan) + QLatin1Char(' ') + tirnakli(u.deger) +
                     (u.bolum > 0 ? QStringLiteral(" (%1. bölüm)").arg(u.bolum) : QString());
    return QStringLiteral("; tanınmayan ") + ve_ile(adlar) +
           QStringLiteral(" için seçim değişmedi");
}

} // namespace

DurumMesaji kaydedildi(const QString &tur) {
    return {QStringLiteral("Ayarlar kaydedildi: ") + tur,
            {QStringLiteral("Sistem veritabanına kaydedildi.")}};
}

DurumMesaji geri_yuklendi(const QString &tur, qint64 kayit,
                          const UygulanmayanDegerler &uygulanmayan) {
    // Only an unapplied clock type with bolum 0 removes the type from the message. One from
    // section 3 is listed among the unapplied values while the first section's type is still
    // called restored.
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
    // Unlike geri_yuklendi(), the type is named whatever uygulanmayan holds.
    return {QStringLiteral("Son ayarlar getirildi: ") + tur + kayit_no(kayit) +
                uygulanmayanlar(uygulanmayan),
            {tur + QStringLiteral(" için son ayarlar başarıyla yüklendi.")}};
}

DurumMesaji tur_kaydi_yok(const QString &tur, bool dosya_var) {
    // The status text is the same either way; dosya_var decides only whether a longer line is
    // added.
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

DurumMesaji tasarim_kaydedildi(const QString &ad) {
    return {QStringLiteral("Tasarım kaydedildi: ") + ad, {QStringLiteral("Tasarım kaydedildi.")}};
}

DurumMesaji tasarim_yerine_yazildi(const QString &ad) {
    // The longer line is the same as for a new design; only the status text tells that an older
    // one was replaced.
    return {QStringLiteral("Tasarım yerine yazıldı: ") + ad,
            {QStringLiteral("Tasarım kaydedildi.")}};
}

DurumMesaji tasarim_yerine_yazilmadi(const QString &ad) {
    return {QStringLiteral("Tasarım kaydedilmedi; ") + tirnakli(ad) +
                QStringLiteral(" olduğu gibi kaldı"),
            {}};
}

DurumMesaji tasarim_kaydedilmedi() {
    return {QStringLiteral("Tasarım kaydedilmedi"), {}};
}

QString hazir_tasarim_korunur(const QString &ad) {
    // A plain QString rather than a DurumMesaji, so it has no longer line to go with it.
    return tirnakli(ad) + QStringLiteral(" hazır bir tasarım; başka bir ad verin.");
}

DurumMesaji tasarim_acildi(const QString &ad, const TasarimAcilisi &acilis) {
    // Clauses are added in a fixed order: values the windows lack, unreadable stored values,
    // unknown fields, then the newer-program note. With a default acilis none is added and the
    // text ends at the design's name.
    QString kisa = QStringLiteral("Tasarım açıldı: ") + ad + uygulanmayanlar(acilis.pencerede);
    QStringList kayitta;
    // These labels come ready to show in the pair, so they do not pass through alan_adi().
    for (const auto &[etiket, deger] : acilis.kayitta)
        kayitta << etiket + QLatin1Char(' ') + tirnakli(deger);
    if (!kayitta.isEmpty())
        kisa += QStringLiteral("; kayıtta okunamayan ") + ve_ile(kayitta) +
                QStringLiteral(" yerine ilk açılıştaki değer kondu");
    // Unknown field names are joined with commas alone and left unquoted, unlike the values above.
    if (!acilis.bilinmeyen.isEmpty())
        kisa += QStringLiteral("; bu programın bilmediği alanlar atlandı: ") +
                acilis.bilinmeyen.join(QStringLiteral(", "));
    if (acilis.daha_yeni)
        kisa += QStringLiteral("; daha yeni bir Morvane ile kaydedilmiş");
    return {kisa, {QStringLiteral("Tasarım açıldı.")}};
}

DurumMesaji tasarim_silindi(const QString &ad) {
    return {QStringLiteral("Tasarım silindi: ") + ad, {QStringLiteral("Tasarım silindi.")}};
}

DurumMesaji tasarim_silinmedi(const QString &ad) {
    return {QStringLiteral("Tasarım silinmedi: ") + ad, {}};
}

DurumMesaji tasarimlar_bozuk(const QStringList &adlar) {
    QStringList tirnaklilar;
    for (const QString &ad : adlar)
        tirnaklilar << tirnakli(ad);
    // One name takes the singular ending and more take the plural: A and B give "'A' ve 'B' adlı
    // tasarımlar bozuk, açılamadı". adlar must not be empty, since ve_ile() takes its last name.
    return {ve_ile(tirnaklilar) + (adlar.size() > 1
                                       ? QStringLiteral(" adlı tasarımlar bozuk, açılamadı")
                                       : QStringLiteral(" adlı tasarım bozuk, açılamadı")),
            {}};
}

} // namespace durum_metni
