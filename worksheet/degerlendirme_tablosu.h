#pragma once
// The process-assessment scale at the foot of the last clock page: a title row and four tick
// boxes grading the number of correct answers out of the number of clocks.

#include <QList>
#include <QString>

class Tuval;

struct PuanAraligi {
    int alt;
    int ust;
    QString duzey;
};

// The four ranges for `toplam_saat` clocks, as computed: for one to three clocks some run
// backwards (their lower bound above the upper), and the band leaves those cells empty.
QList<PuanAraligi> puan_araliklari(int toplam_saat);

// Draws the band with its title row's bottom edge at `y_pozisyonu`, centred on a page of
// width `genislik`.
void pdf_degerlendirme_tablosu(Tuval &c, double genislik, double y_pozisyonu, int toplam_saat);
