// Preloaded into the crash test's child: refuses unnamed temporary files (O_TMPFILE) the way FAT
// sticks and network shares do, so QSaveFile falls back to a named one beside the target.

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

extern "C" int open64(const char *yol, int bayraklar, ...) {
    mode_t kip = 0;
    if ((bayraklar & O_CREAT) || (bayraklar & O_TMPFILE) == O_TMPFILE) {
        va_list a;
        va_start(a, bayraklar);
        kip = va_arg(a, mode_t);
        va_end(a);
    }
    if ((bayraklar & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Ac = int (*)(const char *, int, ...);
    static const Ac gercek = reinterpret_cast<Ac>(dlsym(RTLD_NEXT, "open64"));
    return gercek(yol, bayraklar, kip);
}
