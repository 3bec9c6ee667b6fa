#include "klasor_kilidi.h"

#include "cikti_adlari.h"
#include "diske_yazma.h"
#include "gizli_dosya.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace {

// A set of four groups of fifty clocks takes well under a second; ten leave room for a slow
// computer without the window seeming to hang for good.
std::chrono::milliseconds beklenen{10000};

// A lock file whose owner cannot be read (a copy killed between creating it and writing its
// process id into it) counts as left over once it is this old, well within one wait. The lock
// of a live copy is never taken however old: the system's lock on the open file keeps it (a
// file lock on Linux, the file held open without sharing on Windows).
constexpr std::chrono::milliseconds Bayat{4000};

constexpr std::chrono::milliseconds Aralik{20};

void uyuyarak_bekle(std::chrono::milliseconds aralik, const std::function<bool()> &dene) {
    while (!dene())
        QThread::msleep(aralik.count());
}

KlasorKilidi::Bekleyis &bekleyis() {
    static KlasorKilidi::Bekleyis b = uyuyarak_bekle;
    return b;
}

// Something at the lock's name that is not a file (a folder, a link, a device) no wait would
// clear: what it is, for the teacher to remove.
std::optional<QString> kilidin_yerindeki(const QString &yol) {
    const QFileInfo bilgi(yol);
    if (bilgi.isSymLink())
        return QStringLiteral("bir bağlantı");
    if (bilgi.isDir())
        return QStringLiteral("bir klasör");
    if (bilgi.exists() && !bilgi.isFile())
        return QStringLiteral("dosya olmayan bir öğe");
    return std::nullopt;
}

} // namespace

// A lock rather than a check of each name alone: the number must be free for every file of the
// set, and the clean-up must not take another copy's file in the middle of its write for a
// leftover. QLockFile notices the lock of a copy that was killed (its process is gone) and takes
// it over, so a crash never blocks the folder.
KlasorKilidi::KlasorKilidi(const QString &klasor)
    : yol(klasor), kilit(QDir(klasor).filePath(cikti_adi::KilitAdi)) {
    kilit.setStaleLockTime(Bayat);
    // Asked again every few milliseconds rather than by QLockFile's own waits, which double from
    // a tenth of a second: the other copy's set is mostly done sooner.
    const QDeadlineTimer son(beklenen);
    if (!dene(son))
        bekleyis()(Aralik, [this, &son] { return dene(son); });
    if (kilit.isLocked()) {
        gizli_yap(kilit.fileName(), true);
        return;
    }
    if (!neden.isEmpty())
        return;
    switch (kilit.error()) {
    case QLockFile::LockFailedError:
        neden = QStringLiteral("klasöre başka bir Morvane penceresi yazıyor; biraz sonra yeniden "
                               "deneyin");
        break;
    case QLockFile::PermissionError:
        neden = QStringLiteral("bu klasöre yazma izni yok: %1").arg(QDir::toNativeSeparators(yol));
        break;
    default:
        neden = QStringLiteral("klasör kilitlenemedi");
        break;
    }
}

KlasorKilidi::~KlasorKilidi() {
    if (klasor_degisti)
        klasoru_diske_yaz(yol);
}

// True once there is nothing more to wait for: the lock had, a failure no wait mends, or the
// time up.
bool KlasorKilidi::dene(const QDeadlineTimer &son) {
    if (kilit.tryLock(0))
        return true;
    if (const std::optional<QString> engel = kilidin_yerindeki(kilit.fileName())) {
        neden = QStringLiteral("%1 adında %2 var; silin ya da taşıyın")
                    .arg(QDir::toNativeSeparators(kilit.fileName()), *engel);
        return true;
    }
    return kilit.error() != QLockFile::LockFailedError || son.hasExpired();
}

QString KlasorKilidi::dosya(const QString &ad) const {
    return QDir(yol).filePath(ad);
}

std::chrono::milliseconds KlasorKilidi::bekleme() {
    return beklenen;
}

void KlasorKilidi::bekleme_ayarla(std::chrono::milliseconds sure) {
    beklenen = sure;
}

void KlasorKilidi::bekleyis_ayarla(Bekleyis yeni) {
    bekleyis() = yeni ? std::move(yeni) : Bekleyis(uyuyarak_bekle);
}
