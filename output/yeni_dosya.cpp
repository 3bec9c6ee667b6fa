/*
 * Writes the bytes to a hidden temporary file in the locked folder, forces them onto the disk and
 * then moves the file to its final name without replacing anything. A failure after the temporary
 * file was created removes it again and comes back as a Turkish reason. Success returns nothing
 * and marks the lock, which then has the folder's new names to put on the disk.
 */
#include "yeni_dosya.h"

#include "cikti_adlari.h"
#include "diske_yazma.h"
#include "gizli_dosya.h"
#include "klasor_kilidi.h"
#include "uzerine_yazmadan.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Six letters or digits, so that a leftover the clean-up could not remove never blocks a write.
QString rastgele_ek() {
    static const QLatin1StringView harfler(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString ek;
    // The 62 characters give indexes 0 to 61, and six draws give 62^6, about 57 billion, different
    // endings.
    for (int i = 0; i < 6; ++i)
        ek += harfler.at(QRandomGenerator::system()->bounded(int(harfler.size())));
    return ek;
}

// Sorts Qt's error into a broad cause a teacher can follow and appends Qt's own text after a colon
// when there is one.
QString dosya_hatasi_nedeni(const QFile &dosya) {
    QString neden;
    switch (dosya.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        neden = QStringLiteral("dosya açılamadı");
        break;
    case QFileDevice::ResourceError:
        neden = QStringLiteral("diskte yer kalmamış olabilir");
        break;
    default:
        neden = QStringLiteral("dosyaya yazılamadı");
        break;
    }
    if (!dosya.errorString().isEmpty())
        neden += QStringLiteral(": ") + dosya.errorString();
    return neden;
}

// Meant for a move that did not succeed: once the two system failures are dealt with, AdAlinmis is
// what remains, and the folder check only picks the wording for a taken name.
QString tasima_hatasi_nedeni(const Tasima &tasima, const QString &hedef) {
    if (tasima.durum == Tasima::Engellendi)
        return QStringLiteral("dosya yerine konamadı; başka bir program engelliyor olabilir: ") +
               tasima.sistem_hatasi;
    if (tasima.durum == Tasima::Olmadi)
        return QStringLiteral("dosya yerine konamadı: ") + tasima.sistem_hatasi;
    if (QFileInfo(hedef).isDir())
        return QStringLiteral("bu adda bir klasör var");
    return QStringLiteral("bu adı az önce başka bir program aldı; onun dosyası olduğu gibi "
                          "bırakıldı");
}

} // namespace

std::optional<QString> yeni_dosya_yaz(const KlasorKilidi &kilit, const QString &ad,
                                      const QByteArray &icerik) {
    QFile gecici(kilit.dosya(cikti_adi::gecici_ad(ad, rastgele_ek())));
    // With NewOnly a clash of random names ends this write with a reason instead of overwriting
    // the other file.
    if (!gecici.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return dosya_hatasi_nedeni(gecici);
    gizli_yap(gecici.fileName(), true);
    // Only a file whose every byte was written, and is on the disk, is put in place.
    const bool yazildi = gecici.write(icerik) == icerik.size() && gecici.flush();
    // Nothing here means either that the bytes reached the disk or that syncing was not tried, so
    // yazildi has to be tested beside it below.
    const std::optional<QString> diskte_degil = yazildi ? diske_yaz(gecici) : std::nullopt;
    gecici.close();
    if (!yazildi || diskte_degil || gecici.error() != QFileDevice::NoError) {
        const QString neden = diskte_degil ? QStringLiteral("diske yazılamadı: ") + *diskte_degil
                                           : dosya_hatasi_nedeni(gecici);
        gecici.remove();
        return neden;
    }
    // A move keeps the file's attributes: the sheet must not arrive hidden.
    gizli_yap(gecici.fileName(), false);
    const QString hedef = kilit.dosya(ad);
    const Tasima tasima = uzerine_yazmadan_tasi(gecici.fileName(), hedef);
    if (tasima.durum == Tasima::Tasindi) {
        kilit.yerine_kondu();
        return std::nullopt;
    }
    gecici.remove();
    return tasima_hatasi_nedeni(tasima, hedef);
}
