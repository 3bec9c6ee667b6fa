/*
 * Writes a byte array straight to the system's output handle, with one implementation for Windows
 * and one for POSIX systems. Both keep a pointer and a remaining count and advance them by what
 * each call accepted, until nothing is left.
 */
#include "standart_cikis.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

bool standart_cikisa_yaz(const QByteArray &veri) {
    // A program without a console has no standard output at all.
    const HANDLE cikis = GetStdHandle(STD_OUTPUT_HANDLE);
    if (cikis == nullptr || cikis == INVALID_HANDLE_VALUE)
        return false;
    const char *kalan = veri.constData();
    qsizetype kalan_boy = veri.size();
    while (kalan_boy > 0) {
        DWORD yazilan = 0;
        if (!WriteFile(cikis, kalan, DWORD(kalan_boy), &yazilan, nullptr))
            return false;
        kalan += yazilan;
        kalan_boy -= qsizetype(yazilan);
    }
    return true;
}

#else
#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool standart_cikisa_yaz(const QByteArray &veri) {
    const char *kalan = veri.constData();
    qsizetype kalan_boy = veri.size();
    while (kalan_boy > 0) {
        const ssize_t yazilan = ::write(STDOUT_FILENO, kalan, size_t(kalan_boy));
        if (yazilan < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            // An output inherited in non-blocking mode: wait for room as a blocking one would.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd bekle{STDOUT_FILENO, POLLOUT, 0};
                ::poll(&bekle, 1, -1);
                continue;
            }
            return false;
        }
        // A pipe may take only a part: with 60 of 100 bytes written, the next call starts at
        // offset 60 with 40 left.
        kalan += yazilan;
        kalan_boy -= yazilan;
    }
    return true;
}
#endif
