#pragma once
// The workbench's preview frame: a fixed 350 x 350 px QFrame whose painting is the clock face.

#include "saat_cizimi.h"

#include <QFrame>
#include <functional>

class OnizlemeAlani : public QFrame {
    Q_OBJECT

  public:
    // `tasarim` is asked for the current design on every paint, so the frame never holds a copy.
    explicit OnizlemeAlani(std::function<OnizlemeTasarimi()> tasarim, QWidget *parent = nullptr);

  protected:
    // Replaces the frame's own painting (and so its style-sheet border) by the clock face.
    void paintEvent(QPaintEvent *event) override;

  private:
    std::function<OnizlemeTasarimi()> tasarim_kaynagi;
};
