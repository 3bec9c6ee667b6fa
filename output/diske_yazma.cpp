#include "diske_yazma.h"

#include <QFileDevice>

#ifdef Q_OS_WIN
#include "windows_hatasi.h"

#include <io.h>
#include <windows.h>
#else
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#ifdef Q_OS_WIN

std::optional<QString> diske_yaz(QFileDevice &dosya) {
    const HANDLE tutamak = reinterpret_cast<HANDLE>(_get_osfhandle(dosya.handle()));
    if (tutamak == INVALID_HANDLE_VALUE)
        return windows_hatasi(ERROR_INVALID_HANDLE);
    if (FlushFileBuffers(tutamak))
        return std::nullopt;
    return windows_hatasi(GetLastError());
}

// A move is made with MOVEFILE_WRITE_THROUGH, which returns only once the new name is on the disk,
// and a copy's new file is flushed with its bytes: Windows has no folder of its own to flush.
void klasoru_diske_yaz(const QString &) {}

#else

std::optional<QString> diske_yaz(QFileDevice &dosya) {
    if (::fdatasync(dosya.handle()) == 0)
        return std::nullopt;
    // A file system that cannot sync at all (some FUSE and network ones) is as safe as it gets.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return std::nullopt;
    return qt_error_string(errno);
}

// A folder that cannot be synced is left as it is: its files stand complete already, and only a
// power cut in the next moments could still take their names.
void klasoru_diske_yaz(const QString &klasor) {
    const int dizin =
        ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dizin < 0)
        return;
    ::fsync(dizin);
    ::close(dizin);
}

#endif
