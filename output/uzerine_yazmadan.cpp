#include "uzerine_yazmadan.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace {

Tasima hata(int kod, bool ad_alinmis) {
    return ad_alinmis ? Tasima{Tasima::AdAlinmis, {}}
                      : Tasima{Tasima::Olmadi, qt_error_string(kod)};
}

} // namespace

#ifdef Q_OS_WIN

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name exists.
Tasima uzerine_yazmadan_tasi(const QString &eski, const QString &yeni) {
    const QString e = QDir::toNativeSeparators(eski), y = QDir::toNativeSeparators(yeni);
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(e.utf16()),
                    reinterpret_cast<const wchar_t *>(y.utf16()), 0))
        return {Tasima::Tasindi, {}};
    const DWORD kod = GetLastError();
    return hata(int(kod), kod == ERROR_ALREADY_EXISTS || kod == ERROR_FILE_EXISTS);
}

#else

Tasima uzerine_yazmadan_tasi(const QString &eski, const QString &yeni) {
    const QByteArray e = QFile::encodeName(eski), y = QFile::encodeName(yeni);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, e.constData(), AT_FDCWD, y.constData(), RENAME_NOREPLACE) == 0)
        return {Tasima::Tasindi, {}};
    // Only a kernel or file system without the flag sends us on to the hard link.
    if (errno != EINVAL && errno != ENOSYS)
        return hata(errno, errno == EEXIST);
#endif
    // A hard link fails as well when the name exists. Should the unlink not follow (a kill in
    // between), the file stands complete at both names and the temporary one is cleared later.
    if (::link(e.constData(), y.constData()) != 0)
        return hata(errno, errno == EEXIST);
    ::unlink(e.constData());
    return {Tasima::Tasindi, {}};
}

#endif
