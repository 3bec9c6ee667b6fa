#include "uzerine_yazmadan.h"

#include "yeni_adla_kopyala.h"

#ifdef Q_OS_WIN
#include "windows_hatasi.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <windows.h>
#else
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#ifdef Q_OS_WIN

namespace {

// A virus scanner or an indexer opens a file the moment it is written and lets go soon after.
constexpr std::chrono::milliseconds Sabir{2000};
constexpr std::chrono::milliseconds Adim{50};

bool klasor_mu(const wchar_t *yol) {
    const DWORD nitelik = GetFileAttributesW(yol);
    return nitelik != INVALID_FILE_ATTRIBUTES && (nitelik & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name exists; with
// MOVEFILE_WRITE_THROUGH it returns once the move is on the disk.
Tasima uzerine_yazmadan_tasi(const QString &eski, const QString &yeni) {
    const QString e = QDir::toNativeSeparators(eski), y = QDir::toNativeSeparators(yeni);
    const auto eski_ad = reinterpret_cast<const wchar_t *>(e.utf16());
    const auto yeni_ad = reinterpret_cast<const wchar_t *>(y.utf16());
    const QDeadlineTimer son(Sabir);
    for (;;) {
        if (MoveFileExW(eski_ad, yeni_ad, MOVEFILE_WRITE_THROUGH))
            return {Tasima::Tasindi, {}};
        const DWORD kod = GetLastError();
        if (kod == ERROR_ALREADY_EXISTS || kod == ERROR_FILE_EXISTS || klasor_mu(yeni_ad))
            return {Tasima::AdAlinmis, {}};
        if (kod == ERROR_NOT_SUPPORTED || kod == ERROR_INVALID_FUNCTION)
            return yeni_adla_kopyala(eski, yeni);
        // The file was made in this folder a moment ago, so a refusal now is another program
        // holding it rather than a permission the folder lacks.
        if (kod != ERROR_SHARING_VIOLATION && kod != ERROR_ACCESS_DENIED)
            return {Tasima::Olmadi, windows_hatasi(kod)};
        if (son.hasExpired())
            return {Tasima::Engellendi, windows_hatasi(kod)};
        QThread::msleep(Adim.count());
    }
}

#else

namespace {

Tasima hata(int kod) {
    if (kod == EEXIST)
        return {Tasima::AdAlinmis, {}};
    return {kod == EBUSY || kod == ETXTBSY ? Tasima::Engellendi : Tasima::Olmadi,
            qt_error_string(kod)};
}

} // namespace

Tasima uzerine_yazmadan_tasi(const QString &eski, const QString &yeni) {
    const QByteArray e = QFile::encodeName(eski), y = QFile::encodeName(yeni);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, e.constData(), AT_FDCWD, y.constData(), RENAME_NOREPLACE) == 0)
        return {Tasima::Tasindi, {}};
    // Only a kernel or file system without the flag sends us on to the hard link.
    if (errno != EINVAL && errno != ENOSYS)
        return hata(errno);
#endif
    // A hard link fails as well when the name exists. Should the unlink not follow (a kill in
    // between), the file stands complete at both names and the temporary one is cleared later.
    if (::link(e.constData(), y.constData()) == 0) {
        ::unlink(e.constData());
        return {Tasima::Tasindi, {}};
    }
    // EPERM is how a file system without hard links (FAT, many shares) answers.
    if (errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP)
        return yeni_adla_kopyala(eski, yeni);
    return hata(errno);
}

#endif
