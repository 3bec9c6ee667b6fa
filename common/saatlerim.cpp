/*
 * Turns the text the teacher typed into checked times, or into one message saying what is wrong.
 * ayarlardan() picks single times or pairs from the exercise, oku() splits the text with
 * girdiler(), and each entry passes through girdiyi_oku() and vakti(). The first failure ends the
 * reading and leaves no times in the result. okunamiyor() hands the same check to
 * bolum::ilk_sorun() for the sections.
 */
#include "saatlerim.h"

#include "bolumler.h"
#include "calisma_ayarlari.h"
#include "etkinlikler.h"

#include <QRegularExpression>

#include <variant>

namespace saatlerim {

const QStringList &kaynaklar() {
    static const QStringList liste{Rastgele, BenimYazdiklarim};
    return liste;
}

bool kendi_saatleri(const CalismaAyarlari &ayarlar) {
    return ayarlar.saat_kaynagi == BenimYazdiklarim;
}

namespace {

const QString BicimHatasi = QStringLiteral("saat ve dakika 08:30 ya da 8.30 gibi yazılmalı");

const QRegularExpression &tire() {
    static const QRegularExpression ifade(QStringLiteral("[-–]"));
    return ifade;
}

// The time `yazi` names, or why it names none.
std::variant<GunVakti, QString> vakti(const QString &yazi) {
    static const QRegularExpression bicim(QStringLiteral("^([0-9]{1,2})[:.]([0-9]{2})$"));
    const QRegularExpressionMatch m = bicim.match(yazi);
    if (!m.hasMatch())
        return BicimHatasi;
    const int saat = m.captured(1).toInt();
    const int dakika = m.captured(2).toInt();
    // Checked here because GunVakti wraps silently: 25:70 would be 1570 minutes and come out as
    // 02:10.
    if (saat > 23 || dakika > 59)
        return QStringLiteral("saat 0–23, dakika 0–59 olmalı");
    return GunVakti::saat_dakika(saat, dakika);
}

std::variant<Vakit, QString> girdiyi_oku(const QString &girdi, Bicim bicim) {
    const QStringList parcalar = girdi.split(tire());
    // "8:00-9:00-10:00" stops here; a stray dash as in "-08:30" leaves an empty part, which
    // vakti() refuses.
    if (parcalar.size() > 2)
        return BicimHatasi;
    QList<GunVakti> okunan;
    for (const QString &parca : parcalar) {
        const std::variant<GunVakti, QString> v = vakti(parca);
        if (const QString *neden = std::get_if<QString>(&v))
            return *neden;
        okunan << std::get<GunVakti>(v);
    }
    if (bicim == Bicim::Tek && okunan.size() == 2)
        return QStringLiteral("bu etkinlikte tek saat yazılmalı (08:30 gibi)");
    if (bicim == Bicim::Cift && okunan.size() == 1)
        return QStringLiteral("bu etkinlikte başlangıç ve bitiş yazılmalı (08:30-09:10 gibi)");
    // For a single time first() and last() are the same element, which makes `bitis` equal
    // `baslangic`.
    const Vakit vakit{okunan.first(), okunan.last()};
    // Equal times fail, and so does a pair over midnight: 23:30-00:15 compares 15 with 1410.
    if (bicim == Bicim::Cift && vakit.bitis.gece_yarisindan() <= vakit.baslangic.gece_yarisindan())
        return QStringLiteral("bitiş başlangıçtan sonra olmalı");
    return vakit;
}

} // namespace

QStringList girdiler(const QString &metin) {
    static const QRegularExpression tireyi_sar(QStringLiteral("\\s*([-–])\\s*"));
    static const QRegularExpression ayirici(QStringLiteral("[\\s,;]+"));
    // Dashes are closed up before the split, otherwise "08:30 - 09:10" would fall into three
    // entries.
    return QString(metin)
        .replace(tireyi_sar, QStringLiteral("\\1"))
        .split(ayirici, Qt::SkipEmptyParts);
}

Okuma oku(const QString &metin, Bicim bicim) {
    const QStringList liste = girdiler(metin);
    if (liste.isEmpty())
        return {{}, QStringLiteral("Saatlerim boş: en az bir saat yazın.")};
    // 51 entries are refused as a whole, not cut to 50.
    if (liste.size() > EnFazla)
        return {{},
                QStringLiteral("Saatlerim: en fazla %1 saat yazılabilir, yazdığınız %2 saat.")
                    .arg(EnFazla)
                    .arg(liste.size())};
    Okuma okuma;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const std::variant<Vakit, QString> v = girdiyi_oku(liste[i], bicim);
        // The three-argument arg() fills all places in one pass, so a "%1" typed by the teacher
        // stays as typed.
        if (const QString *neden = std::get_if<QString>(&v))
            return {{},
                    QStringLiteral("Saatlerim, %1. saat '%2': %3")
                        .arg(QString::number(i + 1), liste[i], *neden)};
        okuma.vakitler << std::get<Vakit>(v);
    }
    return okuma;
}

std::optional<Okuma> ayarlardan(const CalismaAyarlari &ayarlar) {
    if (!kendi_saatleri(ayarlar))
        return std::nullopt;
    return oku(ayarlar.saatlerim,
               etkinlik::tanimi(ayarlar.etkinlik).iki_saatli() ? Bicim::Cift : Bicim::Tek);
}

std::optional<QString> okunamiyor(const CalismaAyarlari &ayarlar) {
    return bolum::ilk_sorun(ayarlar, [](const CalismaAyarlari &b) -> std::optional<QString> {
        const std::optional<Okuma> okuma = ayarlardan(b);
        if (!okuma || okuma->hata.isEmpty())
            return std::nullopt;
        return okuma->hata;
    });
}

} // namespace saatlerim
