#pragma once
// One document of a generation (a group's sheet or its answer key) described by a single value,
// and drawn from that value alone, so that documents can be drawn on several threads at once:
// into a PDF for the file, or onto images for the screen by the very same drawing.

#include "calisma_ayarlari.h"
#include "kagit_plani.h"
#include "soru_sayfasi.h"
#include "yazi_tipi_arama.h"
#include "yazi_tipi_kaydi.h"

#include <QByteArray>
#include <QList>
#include <QString>

class SayfaYuzeyi;

// Made on the GUI thread before any drawing starts and never changed afterwards; a drawing
// thread reads nothing else.
struct BelgeTanimi {
    BelgeTuru tur = BelgeTuru::Kagit;
    CalismaAyarlari ayarlar;
    YaziTipiCifti yazi;        // the pair this generation's page frames use
    yazi_tipi::Tablo kayitlar; // the registered names, for the faces, band and class list
    QString tarih;             // dd.MM.yyyy, in every clock page's footer
    QList<Soru> sorular;       // one per question, section after section
    QString grup;              // "A" ... "D"; empty without groups
};

// How the document's pages fall: the questions each clock page holds, then the closing page with
// the class list when the document has one (a class list's own file is that page alone).
struct BelgeSayfalari {
    QList<int> sorular;
    bool kapanis = false;

    int adet() const { return int(sorular.size()) + (kapanis ? 1 : 0); }
};
BelgeSayfalari belge_sayfalari(const BelgeTanimi &belge);

// The whole document as PDF bytes with its text layer mended; empty when the painter failed.
QByteArray belgeyi_ciz(const BelgeTanimi &belge);

// Draws the document on `yuzey`; false when the painter failed.
bool yuzeye_ciz(SayfaYuzeyi &yuzey, const BelgeTanimi &belge);
