/*
 * Asks the stored callback for the design on each repaint and hands it to saat_ciz, so a changed
 * design appears only at the next repaint.
 */
#include "onizleme_alani.h"

#include <QPainter>

OnizlemeAlani::OnizlemeAlani(std::function<OnizlemeTasarimi()> tasarim, QWidget *parent)
    : QFrame(parent), tasarim_kaynagi(std::move(tasarim)) {
    setFixedSize(350, 350);
    setStyleSheet(QStringLiteral("background-color: white; border: 3px solid #099369;"));
}

void OnizlemeAlani::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    saat_ciz(painter, tasarim_kaynagi());
}
