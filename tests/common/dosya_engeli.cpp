// Preloaded into the suites that need a file the way a Windows viewer or a read-only share holds
// it, which root on Linux otherwise never meets: while MORVANE_SILINEMEZ names a file (its last
// path component; several separated by ':'), removing it fails with EBUSY, and while
// MORVANE_YERINE_KONAMAZ names one, nothing can be renamed onto it. While MORVANE_TASIMASIZ is
// set, the folder is one of the shares that know neither a no-replace rename nor a hard link:
// renameat2 fails with EINVAL, every other rename and link with EPERM; a rename onto a name
// MORVANE_ARADA_ALINAN names first puts a file there, as another program taking the name at that
// moment would. Without them it does nothing.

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

int engel(int kod = EBUSY) {
    errno = kod;
    return -1;
}

bool tasimasiz() {
    return std::getenv("MORVANE_TASIMASIZ") != nullptr;
}

// The refusal of a share without renames or links, once another program took `yeni` if it was to.
int tasinamaz(const char *yeni, int kod) {
    if (engelli("MORVANE_ARADA_ALINAN", yeni)) {
        static const auto ac = gercek<int (*)(const char *, int, ...)>("open");
        const int fd = ac(yeni, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            static const char baskasinin[] = "başka bir programın dosyası";
            if (::write(fd, baskasinin, sizeof baskasinin - 1) < 0)
                std::perror("dosya_engeli");
            ::close(fd);
        }
    }
    return engel(kod);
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
    if (tasimasiz())
        return tasinamaz(yeni, EPERM);
    return engelli("MORVANE_YERINE_KONAMAZ", yeni) ? engel() : asil(eski, yeni);
}

int renameat(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni) {
    static const auto asil = gercek<int (*)(int, const char *, int, const char *)>("renameat");
    if (tasimasiz())
        return tasinamaz(yeni, EPERM);
    return engelli("MORVANE_YERINE_KONAMAZ", yeni) ? engel()
                                                   : asil(eski_dizin, eski, yeni_dizin, yeni);
}

int renameat2(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni,
              unsigned int bayraklar) {
    static const auto asil =
        gercek<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (tasimasiz())
        return tasinamaz(yeni, EINVAL);
    return engelli("MORVANE_YERINE_KONAMAZ", yeni)
               ? engel()
               : asil(eski_dizin, eski, yeni_dizin, yeni, bayraklar);
}

int link(const char *eski, const char *yeni) {
    static const auto asil = gercek<int (*)(const char *, const char *)>("link");
    if (tasimasiz())
        return engel(EPERM);
    return engelli("MORVANE_YERINE_KONAMAZ", yeni) ? engel() : asil(eski, yeni);
}

int linkat(int eski_dizin, const char *eski, int yeni_dizin, const char *yeni, int bayraklar) {
    static const auto asil = gercek<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (tasimasiz())
        return engel(EPERM);
    return engelli("MORVANE_YERINE_KONAMAZ", yeni)
               ? engel()
               : asil(eski_dizin, eski, yeni_dizin, yeni, bayraklar);
}
}
