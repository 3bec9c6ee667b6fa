#pragma once
// A temporary home for the cases that drive the real windows.

#include "analog_saat_sistemi.h"
#include "bildirim.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// While it lives, the windows of a case write into a temporary home and working directory, and
// no message box or viewer opens: a machine without a PDF program would otherwise wait on a
// "PDF açılamadı" box nobody closes. Any other message means the measured work failed.
class SessizOrtam {
    Q_DISABLE_COPY_MOVE(SessizOrtam)

  public:
    SessizOrtam() {
        hazir = ev.isValid() && QDir::setCurrent(ev.path());
        if (!hazir)
            return;
        qputenv("HOME", ev.path().toUtf8());
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            if (baslik != QStringLiteral("PDF açılamadı") && beklenmeyen.isEmpty())
                beklenmeyen = baslik + QStringLiteral(": ") + metin;
        });
    }

    ~SessizOrtam() {
        mesaj_kutusu_degistir({});
        QDir::setCurrent(eski_dizin);
        qputenv("HOME", eski_ev);
    }

    static void sessizlestir(AnalogSaatSistemi &ana_pencere) {
        ana_pencere.dosya_ac = [](const QString &) { return true; };
    }

    // False, with the case marked as failed, when the temporary home could not be made or a
    // message other than the missing viewer was shown.
    bool basarili(benchmark::State &state) const {
        if (!hazir)
            state.SkipWithError("geçici ev klasörü hazırlanamadı");
        else if (!beklenmeyen.isEmpty())
            state.SkipWithError(beklenmeyen.toUtf8().constData());
        return hazir && beklenmeyen.isEmpty();
    }

  private:
    const QByteArray eski_ev = qgetenv("HOME");
    const QString eski_dizin = QDir::currentPath();
    QTemporaryDir ev;
    bool hazir = false;
    QString beklenmeyen;
};
