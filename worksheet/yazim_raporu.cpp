/*
 * Each public function walks the same list of per-group results and takes a different part of it:
 * durum_satirlari what was done, eksikler what failed, acilamadi where the written files lie.
 * Whether a file stands is decided by yazildi(), and the reason for a failed write is passed on as
 * the result's own hata text. eksik_metni supplies the paragraphs for eksikler, where an empty
 * string means that the group has nothing to report.
 */
#include "yazim_raporu.h"

#include <QDir>

#include <algorithm>

namespace yazim_raporu {

namespace {

// For display only: on Windows the forward slashes Qt uses in paths become backslashes.
QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

QString grup_adi(const QString &harf) {
    return harf + QStringLiteral(" grubu");
}

// What is missing of one group's files and why; empty when both stand. A single sheet keeps
// the words it always had, a group is named.
QString eksik_metni(const KagitVeAnahtar &s) {
    if (s.kagit.yazildi() && s.anahtar.yazildi())
        return {};
    // The genitive ending is glued onto what grup_adi returns, so "A" becomes "A grubunun çalışma
    // kâğıdı"; a change to the wording there must still fit this ending.
    const QString kagit = s.grup.isEmpty()
                              ? QStringLiteral("Çalışma kâğıdı")
                              : grup_adi(s.grup) + QStringLiteral("nun çalışma kâğıdı");
    // A failed sheet settles the text without a look at the key: a group is told that both are
    // unsaved, a single sheet shows just its hata.
    if (!s.kagit.yazildi())
        return s.grup.isEmpty()
                   ? s.kagit.hata
                   : kagit + QStringLiteral(" ve cevap anahtarı kaydedilemedi.\n") + s.kagit.hata;
    QString metin =
        kagit + QStringLiteral(" kaydedildi, cevap anahtarı kaydedilemedi.\n") + s.anahtar.hata;
    if (!s.silinen_eski_anahtar.isEmpty())
        metin += QStringLiteral("\nAynı adı taşıyan önceki bir cevap anahtarı, yeni kâğıdın "
                                "anahtarı sanılmasın diye silindi: ") +
                 yerel(s.silinen_eski_anahtar);
    return metin;
}

} // namespace

QStringList durum_satirlari(const QList<KagitVeAnahtar> &sonuclar) {
    QStringList satirlar;
    for (const KagitVeAnahtar &s : sonuclar)
        for (const QString &yol : s.silinen_eskiler)
            satirlar << QStringLiteral("Adında aynı saat bulunan eski dosya silindi: ") + yol;
    for (const KagitVeAnahtar &s : sonuclar) {
        // A group whose sheet failed gets no line here, not even for a key; eksikler reports it.
        if (!s.kagit.yazildi())
            continue;
        satirlar << QStringLiteral("PDF oluşturuldu: ") + s.kagit.dosya_yolu;
        if (s.anahtar.yazildi())
            satirlar << QStringLiteral("Cevap anahtarı oluşturuldu: ") + s.anahtar.dosya_yolu;
    }
    return satirlar;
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
    // Taken while the list still holds one paragraph per failed group, before the old files add
    // theirs. With three groups and one failure, 1 < 3 adds the sentence about the others; with
    // three failures, or a single failed sheet (1 < 1), it stays out.
    const bool grup_eksik = !paragraflar.isEmpty();
    if (grup_eksik && paragraflar.size() < sonuclar.size())
        paragraflar << QStringLiteral("Diğer grupların dosyaları kaydedildi.");
    for (const KagitVeAnahtar &s : sonuclar)
        for (const QString &yol : s.silinemeyen_eskiler)
            paragraflar << QStringLiteral("Adında aynı saat bulunan eski bir dosya silinemedi; "
                                          "başka bir program açık tutuyor olabilir. Bu "
                                          "tıklamanın dosyalarından değildir: ") +
                               yerel(yol);
    if (paragraflar.isEmpty())
        return std::nullopt;
    // The gravest problem gives the title: one missing sheet outranks any missing key, and a
    // leftover old file names the message only when every group is complete.
    const QString baslik = kagit_eksik  ? QStringLiteral("PDF oluşturulamadı")
                           : grup_eksik ? QStringLiteral("Cevap anahtarı oluşturulamadı")
                                        : QStringLiteral("Eski dosya silinemedi");
    return Mesaj{baslik, paragraflar.join(QStringLiteral("\n\n"))};
}

Mesaj acilamadi(const QList<KagitVeAnahtar> &yazilanlar, Acilamama neden) {
    // One written key is enough for the opening sentence to mention keys; the list below shows a
    // key path only for a group that has one.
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
    return {QStringLiteral("PDF açılamadı"), metin};
}

} // namespace yazim_raporu
