#pragma once
// Captures what the program writes on standard output (its status lines) by pointing file
// descriptor 1 at a temporary file for the yakalayici's lifetime. The lines are written by a
// thread of their own, so each step first waits until those queued so far are out.

#include "bildirim.h"

#include <QString>
#include <cstdio>
#include <unistd.h>

class CiktiYakalayici {
  public:
    CiktiYakalayici() : dosya(std::tmpfile()) {
        // Lines of before go where they were meant to, not into this capture.
        durum_bekle();
        std::fflush(stdout);
        eski = ::dup(STDOUT_FILENO);
        ::dup2(::fileno(dosya), STDOUT_FILENO);
    }
    ~CiktiYakalayici() { geri_al(); }
    CiktiYakalayici(const CiktiYakalayici &) = delete;
    CiktiYakalayici &operator=(const CiktiYakalayici &) = delete;

    // Everything written since construction, as UTF-8 text.
    QString metin() {
        durum_bekle();
        std::fflush(stdout);
        QByteArray bayt;
        std::rewind(dosya);
        char tampon[4096];
        size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, dosya)) > 0)
            bayt.append(tampon, static_cast<qsizetype>(n));
        return QString::fromUtf8(bayt);
    }

  private:
    void geri_al() {
        if (eski < 0)
            return;
        durum_bekle();
        std::fflush(stdout);
        ::dup2(eski, STDOUT_FILENO);
        ::close(eski);
        eski = -1;
        std::fclose(dosya);
    }

    std::FILE *dosya;
    int eski = -1;
};
