/*
 * Turns the results of one click into the texts shown to the teacher, without touching the files
 * themselves. Each function walks the groups in order and judges a file by its recorded state. The
 * class list is read from the first entry alone, since only that one carries it. The message
 * builders eksikler and acilamadi take that first entry unconditionally, so they need a list that
 * is not empty.
 */
#include "yazim_raporu.h"

#include "cikti_adlari.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace yazim_raporu {

namespace {

QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

// The folder of `dosya` by its last two parts, as the teacher finds it: "Masaüstü/Çıktılar".
QString klasorun_sonu(const QString &dosya) {
    // For ".../Masaüstü/Çıktılar/x.pdf" dir() gives "Çıktılar"; taking that path as a file name
    // and asking for its dir() again gives the parent, "Masaüstü".
    const QDir klasor = QFileInfo(dosya).dir();
    return QFileInfo(klasor.path()).dir().dirName() + QLatin1Char('/') + klasor.dirName();
}

QString grup_adi(const QString &harf) {
    return harf + QStringLiteral(" grubu");
}

// What is missing of one group's files and why; empty when both stand. A single sheet keeps
// the words it always had, a group is named.
QString eksik_metni(const KagitVeAnahtar &s) {
    if (s.kagit.yazildi() && s.anahtar.yazildi())
        return {};
    // The suffix completes the Turkish genitive: "A grubu" becomes "A grubunun çalışma kâğıdı".
    const QString kagit = s.grup.isEmpty()
                              ? QStringLiteral("Çalışma kâğıdı")
                              : grup_adi(s.grup) + QStringLiteral("nun çalışma kâğıdı");
    // A key is not attempted without its sheet, so a group's text reports both as missing while
    // the reason comes from the sheet alone.
    if (!s.kagit.yazildi())
        return s.grup.isEmpty()
                   ? s.kagit.hata
                   : kagit + QStringLiteral(" ve cevap anahtarı kaydedilemedi.\n") + s.kagit.hata;
    // Reached only when the sheet stands and the key does not.
    return kagit + QStringLiteral(" kaydedildi, cevap anahtarı kaydedilemedi.\n") + s.anahtar.hata;
}

} // namespace

QStringList durum_satirlari(const QList<KagitVeAnahtar> &sonuclar) {
    QStringList satirlar;
    for (const KagitVeAnahtar &s : sonuclar) {
        if (!s.kagit.yazildi())
            continue;
        satirlar << QStringLiteral("PDF oluşturuldu: ") + s.kagit.dosya_yolu;
        if (s.anahtar.yazildi())
            satirlar << QStringLiteral("Cevap anahtarı oluşturuldu: ") + s.anahtar.dosya_yolu;
    }
    if (!sonuclar.isEmpty() && sonuclar.first().sinif_listesi.yazildi())
        satirlar << QStringLiteral("Sınıf listesi oluşturuldu: ") +
                        sonuclar.first().sinif_listesi.dosya_yolu;
    return satirlar;
}

QString yazildi(const QList<KagitVeAnahtar> &sonuclar) {
    QStringList adlar;
    bool anahtarlar_var = true;
    for (const KagitVeAnahtar &s : sonuclar) {
        if (!s.kagit.yazildi())
            continue;
        // Only groups whose sheet stands count here: a group that failed altogether does not take
        // the keys out of the line, but a written sheet without its key does.
        anahtarlar_var = anahtarlar_var && s.anahtar.yazildi();
        // The first written sheet, not necessarily group A, gives the full name:
        // "Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf". If A failed, B's name is the full one.
        adlar << (adlar.isEmpty()
                      ? QFileInfo(s.kagit.dosya_yolu).fileName()
                      : QStringLiteral("…") + cikti_adi::grup_eki(s.grup) + cikti_adi::Uzanti);
    }
    if (adlar.isEmpty())
        return {};
    QString metin = QStringLiteral("Yazıldı: ") + adlar.join(QStringLiteral(", "));
    if (anahtarlar_var)
        metin += adlar.size() > 1 ? QStringLiteral(" ve cevap anahtarları")
                                  : QStringLiteral(" ve cevap anahtarı");
    // first() is valid here because a name was collected, so the list has at least one entry.
    if (const KagitSonucu &liste = sonuclar.first().sinif_listesi; liste.yazildi())
        metin += QStringLiteral("; sınıf listesi: ") + QFileInfo(liste.dosya_yolu).fileName();
    return metin;
}

std::optional<Mesaj> eksikler(const QList<KagitVeAnahtar> &sonuclar) {
    QStringList paragraflar;
    bool kagit_eksik = false;
    for (const KagitVeAnahtar &s : sonuclar) {
        const QString metin = eksik_metni(s);
        if (metin.isEmpty())
            continue;
        paragraflar << metin;
        kagit_eksik = kagit_eksik || !s.kagit.yazildi();
    }
    // So far there is one paragraph per incomplete group, so fewer paragraphs than groups means
    // some group is complete. One failure among four gives 1 < 4 and adds the line; a failed
    // single sheet gives 1 < 1 and does not.
    if (!paragraflar.isEmpty() && paragraflar.size() < sonuclar.size())
        paragraflar << QStringLiteral("Diğer grupların dosyaları kaydedildi.");
    // Taken before the class list adds its paragraph; otherwise a failure of the list alone would
    // get the answer key's title.
    const bool anahtar_eksik = !paragraflar.isEmpty();
    // Compared with Yazilamadi rather than !yazildi(), because Denenmedi is also the state of a
    // list that was never attempted, which is no failure.
    if (const KagitSonucu &liste = sonuclar.first().sinif_listesi;
        liste.durum == KagitDurumu::Yazilamadi)
        paragraflar << QStringLiteral("Sınıf listesi kaydedilemedi.\n") + liste.hata;
    if (paragraflar.isEmpty())
        return std::nullopt;
    // The gravest loss names the message: a missing sheet outranks a missing key, and a key
    // outranks the class list.
    const QString baslik = kagit_eksik     ? QStringLiteral("PDF oluşturulamadı")
                           : anahtar_eksik ? QStringLiteral("Cevap anahtarı oluşturulamadı")
                                           : QStringLiteral("Sınıf listesi oluşturulamadı");
    return Mesaj{baslik, paragraflar.join(QStringLiteral("\n\n")), {}};
}

Mesaj acilamadi(const QList<KagitVeAnahtar> &yazilanlar, Acilamama neden) {
    // One key is enough for the opening sentence to mention keys; the paragraphs below show which
    // groups really have one.
    const bool anahtar_var = std::any_of(yazilanlar.cbegin(), yazilanlar.cend(),
                                         [](const auto &s) { return s.anahtar.yazildi(); });
    QString bas;
    if (yazilanlar.size() > 1)
        bas = anahtar_var ? QStringLiteral("Çalışma kâğıtları ve cevap anahtarları kaydedildi")
                          : QStringLiteral("Çalışma kâğıtları kaydedildi");
    else
        bas = anahtar_var ? QStringLiteral("Çalışma kâğıdı ve cevap anahtarı kaydedildi")
                          : QStringLiteral("Çalışma kâğıdı kaydedildi");
    const QString sebep =
        neden == Acilamama::GoruntuleyiciYok
            ? QStringLiteral("bu bilgisayarda PDF dosyalarını açabilen bir program bulunamadı")
            : QStringLiteral("varsayılan PDF görüntüleyici başlatılamadı");
    QString metin = bas + QStringLiteral(", ama ") + sebep + QLatin1Char('.');
    for (const KagitVeAnahtar &s : yazilanlar) {
        metin += QStringLiteral("\n\n");
        if (!s.grup.isEmpty())
            metin += grup_adi(s.grup) + QStringLiteral(":\n");
        metin += QStringLiteral("Çalışma kâğıdı: ") + yerel(s.kagit.dosya_yolu);
        if (s.anahtar.yazildi())
            metin += QStringLiteral("\nCevap anahtarı: ") + yerel(s.anahtar.dosya_yolu);
    }
    if (const KagitSonucu &liste = yazilanlar.first().sinif_listesi; liste.yazildi())
        metin += QStringLiteral("\n\nSınıf listesi: ") + yerel(liste.dosya_yolu);
    // The first sheet's folder can speak for all of them, since a click writes its whole set into
    // one output folder.
    return {QStringLiteral("PDF açılamadı"), metin,
            QStringLiteral("PDF açılamadı; dosyalar %1 klasöründe")
                .arg(klasorun_sonu(yazilanlar.first().kagit.dosya_yolu))};
}

} // namespace yazim_raporu
