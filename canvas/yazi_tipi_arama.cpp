/*
 * Chooses the fonts for printing: goes through pairs of regular and bold files in order, loads the
 * first pair that works and registers it under the two Arial names, or falls back to the built-in
 * Helvetica names. A pair is taken whole or not at all. Reasons for passing over a pair whose
 * regular file exists are added to the caller's warnings. Loaded files are remembered for the
 * whole run, so repeated calls do not load them again.
 */
#include "yazi_tipi_arama.h"

#include "yazi_tipi_kaydi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace {

// Files already added to QFontDatabase in this run, with the family each one gave; adding a
// file again would only duplicate it.
QString uygulama_fontu_ekle(const QString &dosya) {
    static QMutex kilit;
    static QHash<QString, QString> eklenenler;
    // Held across lookup, loading and insertion, so two threads cannot both add the same file.
    QMutexLocker k(&kilit);
    // The absolute path lets a relative and a full spelling of one file share an entry.
    const QString anahtar = QFileInfo(dosya).absoluteFilePath();
    if (const auto bulunan = eklenenler.constFind(anahtar); bulunan != eklenenler.cend())
        return *bulunan;
    const int kimlik = QFontDatabase::addApplicationFont(anahtar);
    // Failures are not remembered, so a file that is repaired during the run can load on a later
    // call.
    if (kimlik < 0)
        return {};
    const QStringList aileler = QFontDatabase::applicationFontFamilies(kimlik);
    if (aileler.isEmpty()) {
        QFontDatabase::removeApplicationFont(kimlik);
        return {};
    }
    eklenenler.insert(anahtar, aileler.first());
    return aileler.first();
}

QString yuklenemedi_nedeni(const QString &dosya) {
    const QFileInfo bilgi(dosya);
    // Tested first because a folder can be readable as well. The last message is reached by
    // elimination, and a file that has vanished is reported as unreadable.
    if (bilgi.isDir())
        return QStringLiteral("bu bir klasör, yazı tipi dosyası değil");
    if (!bilgi.isReadable())
        return QStringLiteral("dosya okunamıyor");
    if (bilgi.size() == 0)
        return QStringLiteral("dosya boş");
    return QStringLiteral("geçerli bir TrueType yazı tipi değil");
}

QString sonraki_notu() {
    return QStringLiteral(" Sıradaki yazı tipi deneniyor.");
}

} // namespace

QString kaynak_dizini() {
    // applicationDirPath() needs an application object; without one the working directory is used.
    const QString uygulama =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (uygulama.isEmpty())
        return QDir::currentPath();
    // Installed on Linux the program is in bin/ beside share/; on Windows everything it ships is
    // in its own folder.
    for (const QString &kurulu : {uygulama + QStringLiteral("/../share/morvane"),
                                  uygulama + QStringLiteral("/share/morvane")})
        if (QFileInfo(kurulu).isDir())
            return QDir::cleanPath(kurulu);
    return QDir::currentPath();
}

YaziTipiAdayi arial_adayi(const QString &dizin) {
    // Paths are only joined here; whether the files exist is checked in yazi_tiplerini_hazirla.
    const QDir d(dizin);
    return {d.filePath(QStringLiteral("arial.ttf")), d.filePath(QStringLiteral("arialbd.ttf"))};
}

YaziTipiAdayi liberation_adayi(const QString &dizin) {
    const QDir d(dizin);
    return {d.filePath(QStringLiteral("LiberationSans-Regular.ttf")),
            d.filePath(QStringLiteral("LiberationSans-Bold.ttf"))};
}

QList<YaziTipiAdayi> varsayilan_yazi_tipi_adaylari() {
    const QString ms = QStringLiteral("/usr/share/fonts/truetype/msttcorefonts/");
    // The order is the preference. The msttcorefonts folder appears twice because file names are
    // case-sensitive on Linux and the two spellings are different files.
    return {
        arial_adayi(kaynak_dizini()),
        arial_adayi(QStringLiteral("C:/Windows/Fonts/")),
        arial_adayi(ms),
        {ms + QStringLiteral("Arial.ttf"), ms + QStringLiteral("Arial_Bold.ttf")},
        liberation_adayi(QStringLiteral("/usr/share/fonts/truetype/liberation2/")),
        liberation_adayi(QStringLiteral("/usr/share/fonts/truetype/liberation/")),
        // Shipped with the Windows program, so a PC without Arial still prints sans-serif.
        liberation_adayi(kaynak_dizini()),
    };
}

YaziTipiCifti yazi_tiplerini_hazirla(const QList<YaziTipiAdayi> &adaylar, QStringList &uyarilar) {
    for (const YaziTipiAdayi &aday : adaylar) {
        // Skipped without a warning: the list covers several systems, so absent folders are
        // normal.
        if (!QFileInfo::exists(aday.duz))
            continue;
        if (!QFileInfo::exists(aday.kalin)) {
            uyarilar << QStringLiteral("Kalın yazı tipi dosyası bulunamadı: %1 (düz yazı tipi %2 "
                                       "var, ama ikisi birlikte gerekiyor).")
                                .arg(QDir::toNativeSeparators(aday.kalin),
                                     QDir::toNativeSeparators(aday.duz)) +
                            sonraki_notu();
            continue;
        }
        const QString duz_aile = uygulama_fontu_ekle(aday.duz);
        // The bold file is not tried once the regular one has failed, so the warning below names
        // the regular file in that case.
        const QString kalin_aile = duz_aile.isEmpty() ? QString() : uygulama_fontu_ekle(aday.kalin);
        if (duz_aile.isEmpty() || kalin_aile.isEmpty()) {
            const QString bozuk = duz_aile.isEmpty() ? aday.duz : aday.kalin;
            uyarilar << QStringLiteral("Yazı tipi dosyası kullanılamıyor: %1 (%2).")
                                .arg(QDir::toNativeSeparators(bozuk), yuklenemedi_nedeni(bozuk)) +
                            sonraki_notu();
            continue;
        }
        // Registered only after both files have loaded, so the two names cannot end up pointing at
        // a mixed pair.
        yazi_tipi::kaydet(yazi_tipi::ArialTR, duz_aile, QFont::Normal, aday.duz);
        yazi_tipi::kaydet(yazi_tipi::ArialBoldTR, kalin_aile, QFont::Bold, aday.kalin);
        return {yazi_tipi::ArialTR, yazi_tipi::ArialBoldTR};
    }
    // Reached with no warnings at all when none of the regular files exist, so an empty list does
    // not mean Arial was found.
    return {yazi_tipi::Helvetica, yazi_tipi::HelveticaBold};
}
