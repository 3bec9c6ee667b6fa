// Preloaded into the suites that need a file the way a Windows viewer or a read-only share holds
// it, which root on Linux otherwise never meets: while MORVANE_SILINEMEZ names a file (its last
// path component; several separated by ':'), removing it fails with EBUSY, and while
// MORVANE_YERINE_KONAMAZ names one, nothing can be renamed onto it. Without them it does nothing.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool engelli(const char *degisken, const char *yol) {
    const char *adlar = std::getenv(degisken);
    if (!adlar || !yol)
        return false;
    const char *bolu = std::strrchr(yol, '/');
    const char *ad = bolu ? bolu + 1 : yol;
    const std::size_t uzunluk = std::strlen(ad);
    for (const char *p = adlar; *p;) {
        const char *son = std::strchr(p, ':');
        const std::size_t n = son ? std::size_t(son - p) : std::strlen(p);
        if (n == uzunluk && std::strncmp(p, ad, n) == 0)
            return true;
        if (!son)
            break;
        p = son + 1;
    }
    return false;
}

template <typename F> F gercek(const char *ad) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, ad));
}

int engel() {
    errno = EBUSY;
    return -1;
}

} // namespace

extern "C" {

// Lets a suite tell that it runs with the obstacles available.
int morvane_dosya_engeli = 1;

int unlink(const char *yol) {
    static const auto asil = gercek<int (*)(const char *)>("unlink");
    return engelli("MORVANE_SILINEMEZ", yol) ? engel() : asil(yol);
}

int unlinkat(int dizin, const char *yol, int bayraklar) {
    static const auto asil = gercek<int (*)(int, const char *, int)>("unlinkat");
    return engelli("MORVANE_SILINEMEZ", yol) ? engel() : asil(dizin, yol, bayraklar);
}

int remove(const char *yol) {
    static const auto asil = gercek<int (*)(const char *)>("remove");
    return engelli("MORVANE_SILINEMEZ", yol) ? engel() : asil(yol);
}

int rename(const char *eski, const char *yeni) {
    static const auto asil = gercek<int (*)(const char *, const char *)>("rename");
    return engelli("MORVANE_YERINE_KONAMAZ", yeni) ? engel() : asil(eski, yeni);
}

int renameat(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni) {
    static const auto asil = gercek<int (*)(int, const char *, int, const char *)>("renameat");
    return engelli("MORVANE_YERINE_KONAMAZ", yeni) ? engel()
                                                   : asil(eski_dizin, eski, yeni_dizin, yeni);
}

int renameat2(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni,
              unsigned int bayraklar) {
    static const auto asil =
        gercek<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return engelli("MORVANE_YERINE_KONAMAZ", yeni)
               ? engel()
               : asil(eski_dizin, eski, yeni_dizin, yeni, bayraklar);
}

int linkat(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni, int bayraklar) {
    static const auto asil = gercek<int (*)(int, const char *, int, const char *, int)>("linkat");
    return engelli("MORVANE_YERINE_KONAMAZ", yeni)
               ? engel()
               : asil(eski_dizin, eski, yeni_dizin, yeni, bayraklar);
}
}
