#pragma once
// The workbench preview: one clock face in the current design, painted on any paint device.

#include <QColor>
#include <QString>

class QPainter;

// What the preview shows, read from the workbench at paint time.
struct OnizlemeTasarimi {
    QColor akrep;
    QColor yelkovan;
    QColor cerceve;
    QColor dakika;
    QString saat_turu;
    QString rakam_stili;
    bool siyah_beyaz = false;   // the greys of a black-and-white print
    bool rakamlar_onde = false; // the numbers over the hands, each on its patch of paper
};

// Erases the painter's whole device to white and draws the 350 x 350 px face on it: dial, sixty
// ticks, numerals and both hands in the pose that stands for the clock type (the numerals over the
// hands for "Rakamlar Önde", as on the paper); for a black-and-white print in the greys the paper
// gets.
void saat_ciz(QPainter &painter, const OnizlemeTasarimi &tasarim);
