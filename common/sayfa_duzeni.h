#pragma once
// How the clocks of a one-clock exercise stand on a page, and in what order their hours come.

#include <QList>
#include <QString>
#include <QStringList>

namespace duzen {

struct Izgara {
    int saat_sayisi; // clocks a full page holds; the stored value
    int sutun;
    int satir;
    QString metin; // the combo box item
};

// The grids in the order the workbench offers them, nine clocks first.
const QList<Izgara> &izgaralar();
// The grid of `saat_sayisi` clocks a page; an unknown count reads the 3 x 3 grid.
const Izgara &izgarasi(int saat_sayisi);
constexpr int VarsayilanSaatSayisi = 9;

// Hours 1, 2, ..., 12 from the first clock, or shuffled from the first clock on.
inline const QString Sirayla = QStringLiteral("Sırayla");
inline const QString Karisik = QStringLiteral("Karışık");
const QStringList &siralar();

} // namespace duzen
