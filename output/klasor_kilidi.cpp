#include "klasor_kilidi.h"

#include "cikti_adlari.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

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
    while (!kilit.tryLock(0)) {
        if (kilit.error() != QLockFile::LockFailedError || son.hasExpired())
            break;
        QThread::msleep(Aralik.count());
    }
    if (kilit.isLocked())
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

QString KlasorKilidi::dosya(const QString &ad) const {
    return QDir(yol).filePath(ad);
}

std::chrono::milliseconds KlasorKilidi::bekleme() {
    return beklenen;
}

void KlasorKilidi::bekleme_ayarla(std::chrono::milliseconds sure) {
    beklenen = sure;
}
