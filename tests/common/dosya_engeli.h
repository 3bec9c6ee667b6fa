#pragma once
// Test support: files that cannot be removed or replaced, through the preloaded dosya_engeli
// library (see dosya_engeli.cpp), which CTest loads into the suites that use this.

#include <QByteArray>
#include <QString>
#include <QStringList>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace dosya_engeli {

// Whether the library is loaded into this process.
inline bool yuklu() {
#if __has_include(<dlfcn.h>)
    return dlsym(RTLD_DEFAULT, "morvane_dosya_engeli") != nullptr;
#else
    return false;
#endif
}

// While it lives, the files named `adlar` (last path components) cannot be removed
// (Silinemez) or have anything put in their place (YerineKonamaz); no file can be renamed or
// linked at all, as on a share without either (Tasimasiz, `adlar` unused); a rename onto one of
// `adlar` finds a file another program has just put there (AradaAlinan, with Tasimasiz).
class Engel {
  public:
    enum Tur { Silinemez, YerineKonamaz, Tasimasiz, AradaAlinan };
    Engel(Tur tur, const QStringList &adlar = {}) : degisken(degiskenler[tur]) {
        qputenv(degisken,
                tur == Tasimasiz ? QByteArray("1") : adlar.join(QLatin1Char(':')).toUtf8());
    }
    ~Engel() { qunsetenv(degisken); }
    Engel(const Engel &) = delete;
    Engel &operator=(const Engel &) = delete;

  private:
    static constexpr const char *degiskenler[] = {"MORVANE_SILINEMEZ", "MORVANE_YERINE_KONAMAZ",
                                                  "MORVANE_TASIMASIZ", "MORVANE_ARADA_ALINAN"};
    const char *degisken;
};

} // namespace dosya_engeli
