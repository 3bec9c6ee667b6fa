#include "gizli_dosya.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>

// Windows shows a name starting with "." like any other: the attribute hides it.
void gizli_yap(const QString &yol, bool gizli) {
    const QString yerel = QDir::toNativeSeparators(yol);
    const auto ad = reinterpret_cast<const wchar_t *>(yerel.utf16());
    const DWORD nitelik = GetFileAttributesW(ad);
    if (nitelik == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(ad, gizli ? nitelik | FILE_ATTRIBUTE_HIDDEN
                                 : nitelik & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
}

#else

void gizli_yap(const QString &, bool) {}

#endif
