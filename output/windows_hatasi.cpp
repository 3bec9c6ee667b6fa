/*
 * Asks Windows for the message that belongs to an error code and falls back to the bare number
 * when it has none.
 */
#include "windows_hatasi.h"

#include <windows.h>

QString windows_hatasi(unsigned long kod) {
    wchar_t *metin = nullptr;
    const DWORD uzunluk = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, kod, 0, reinterpret_cast<wchar_t *>(&metin), 0, nullptr);
    if (uzunluk == 0)
        return QStringLiteral("Windows hata kodu %1").arg(kod);
    const QString sonuc = QString::fromWCharArray(metin, int(uzunluk)).trimmed();
    // FormatMessageW allocated this buffer itself, so it must go back through LocalFree, and only
    // after the text was copied into the QString.
    LocalFree(metin);
    return sonuc;
}
