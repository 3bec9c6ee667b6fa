#pragma once
// Test support: what a suite driving the real windows keeps around them. A temporary home that is
// also the working directory, with a PDF program registered, and a record of the files the
// windows asked the viewer to open and of the message boxes they showed.

#include "bildirim.h"
#include "goruntuleyici_kaydi.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class PencereOrtami {
  protected:
    std::unique_ptr<QTemporaryDir> ev;
    QStringList acilanlar;
    QStringList bildirimler; // "title:text" of each message box

    // Message boxes go into `bildirimler` rather than onto the screen; once, in initTestCase.
    void mesajlari_kaydet() {
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            bildirimler << baslik + QLatin1Char(':') + metin;
        });
    }

    // A fresh home with nothing recorded yet, for init; false when the home could not be made.
    bool yeni_ev() {
        ev = std::make_unique<QTemporaryDir>();
        acilanlar.clear();
        bildirimler.clear();
        return ev->isValid() && goruntuleyici_kaydi::ev_hazirla(ev->path());
    }

    // A viewer that records what it is asked to open and says it opened it.
    std::function<bool(const QString &)> kaydeden_goruntuleyici() {
        return [this](const QString &yol) {
            acilanlar << yol;
            return true;
        };
    }
};
