/*
 * Builds the one-line text that describes a section and the widget that lists those lines above
 * four buttons for adding, deleting and moving sections. The widget holds no sections itself: its
 * caller passes in the finished lines and the selected row, and a row change in the list goes out
 * again as a signal.
 */
#include "bolum_listesi.h"

#include "bolumler.h"
#include "erisilebilir_ad.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "saatlerim.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Rows the list shows at once; a sheet of six sections scrolls.
constexpr int GorunenSatir = 4;

} // namespace

QString bolum_satiri(const CalismaAyarlari &bolum, int no) {
    const QString birim = etkinlik::tanimi(bolum.etkinlik).iki_saatli() ? QStringLiteral("soru")
                                                                        : QStringLiteral("saat");
    const QString saatler = saatlerim::kendi_saatleri(bolum)
                                ? saatlerim::BenimYazdiklarim
                                : saat::sorulacak_turler(bolum.saat_turu, bolum.birlikte_turler)
                                      .join(QStringLiteral(", "));
    // One call with all five values fills the places in a single pass, so a percent sign inside a
    // value is never taken for a place.
    return QStringLiteral("%1. %2 – %3 %4 – %5")
        .arg(QString::number(no), bolum.etkinlik, QString::number(bolum::soru_adedi(bolum)), birim,
             saatler);
}

BolumListesi::BolumListesi(QWidget *parent) : QWidget(parent) {
    liste = new QListWidget;
    // With a line height of 16 and a frame of 1 this gives 16 * 4 + 2 + 4 = 70 pixels.
    liste->setFixedHeight(liste->fontMetrics().height() * GorunenSatir + 2 * liste->frameWidth() +
                          4);
    btn_ekle = new QPushButton(QStringLiteral("Bölüm Ekle"));
    btn_sil = new QPushButton(QStringLiteral("Bölümü Sil"));
    btn_yukari = new QPushButton(QStringLiteral("Yukarı Taşı"));
    btn_asagi = new QPushButton(QStringLiteral("Aşağı Taşı"));

    auto *dugmeler = new QGridLayout;
    dugmeler->setSpacing(2);
    dugmeler->addWidget(btn_ekle, 0, 0);
    dugmeler->addWidget(btn_sil, 0, 1);
    dugmeler->addWidget(btn_yukari, 1, 0);
    dugmeler->addWidget(btn_asagi, 1, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(etiket(QStringLiteral("<b>Bölümler:</b>"), liste));
    duzen->addWidget(liste);
    duzen->addLayout(dugmeler);

    connect(liste, &QListWidget::currentRowChanged, this, &BolumListesi::secildi);
}

void BolumListesi::goster(const QStringList &satirlar, int secili) {
    // Clearing, filling and selecting would otherwise emit secildi as if the user had picked a
    // row.
    const QSignalBlocker sessiz(liste);
    if (liste->count() != satirlar.size()) {
        liste->clear();
        liste->addItems(satirlar);
    } else {
        // With an unchanged count the items stay and only their texts change, which keeps the
        // list's scroll position.
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setText(satirlar[i]);
    }
    liste->setCurrentRow(secili);
    btn_sil->setEnabled(satirlar.size() > 1);
    btn_yukari->setEnabled(secili > 0);
    // Of three rows, row 2 can only move up, since 2 < 2 fails; a single row 0 can do neither.
    btn_asagi->setEnabled(secili < satirlar.size() - 1);
}
