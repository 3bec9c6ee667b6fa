#pragma once
// Drives a running program on the X display from outside: finds its windows and buttons on a
// screenshot, and sends real pointer and key events through xdotool.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class EkranSurucusu {
  public:
    // The visible top-level window whose title contains `baslik`, waiting up to `ms`.
    std::optional<QRect> pencere_bul(const QString &baslik, int ms = 10000) const;

    // Centre of the pixels close to `renk` inside `alan` on the current screen; waits up to
    // `ms` for them to appear (a button is found by its own background colour).
    std::optional<QPoint> renk_bul(const QRect &alan, QColor renk, int ms = 5000) const;

    // Clicks at `nokta`, then rests the pointer at `sonra`: a hovered button changes colour, and
    // without a window manager the keys go to the window under the pointer.
    bool tikla(QPoint nokta, QPoint sonra) const;
    bool tus(const QString &tus_adi) const;

    QImage ekran_goruntusu() const;

  private:
    bool xdotool(const QStringList &argumanlar, QString *cikti = nullptr) const;
};
