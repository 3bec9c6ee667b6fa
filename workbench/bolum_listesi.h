#pragma once
// "Bölümler:": a line for each section of the sheet saying what it holds, with the buttons that
// add, remove and move sections. It shows what the workbench gives it and says what was clicked.

#include "calisma_ayarlari.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

// The line of section `no` (1-based), of the settings of that section alone: "1. Saati Oku –
// 6 saat – Tam Saat, Yarım"; "soru" for an exercise of two clocks a question, and with her own
// times their count and "Benim Yazdıklarım" in place of the types.
QString bolum_satiri(const CalismaAyarlari &bolum, int no);

class BolumListesi : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BolumListesi)

  public:
    explicit BolumListesi(QWidget *parent = nullptr);

    QListWidget *liste = nullptr;
    QPushButton *btn_ekle = nullptr;
    QPushButton *btn_sil = nullptr;
    QPushButton *btn_yukari = nullptr;
    QPushButton *btn_asagi = nullptr;

    // Shows `satirlar` with line `secili` selected, and offers only the buttons that can act:
    // no removing the last section, no moving past either end.
    void goster(const QStringList &satirlar, int secili);

  Q_SIGNALS:
    // The teacher selected line `sira` (0 for the first section).
    void secildi(int sira);
};
