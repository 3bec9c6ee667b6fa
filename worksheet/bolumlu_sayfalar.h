#pragma once
// A sheet of several sections: each section's heading ("1. " and its question) and its rows,
// flowed onto the pages by the rule of sayfa_akisi.h; every row drawn by its exercise's own kind,
// as that kind lays out its page.

#include "birimler.h"
#include "calisma_ayarlari.h"
#include "kagit_plani.h"
#include "sayfa_akisi.h"
#include "soru_sayfasi.h"
#include "yazi_tipi_arama.h"

#include <QList>

class Tuval;

struct BolumDuzeni {
    int sira;                    // 1 for the first section
    CalismaAyarlari ayarlar;     // the section's own (bolum::ayarlari)
    SoruSayfasi sayfa;           // its kind, laid out for its question
    QList<QList<Soru>> satirlar; // the questions of each row
    akis::BolumYeri yer;
};

namespace bolumlu {

// Clear of the footer of every page but the last clock page, which keeps the band's room.
constexpr double AltBilgininUstu = 1.5 * birim::cm;

// The pages of a sheet of sections: a heading first stands where "SORU: " stands on a sheet of
// one section, so that a section starting a page is laid out as such a sheet.
akis::Sayfa sayfa();

// A heading's height: the room above its first baseline, and its question down to where the
// first row's top is on a sheet of one section.
double baslik_yuksekligi(const QString &soru_koku);

} // namespace bolumlu

// The sections of the sheet `ayarlar`, whose questions, section after section, are `sorular`.
QList<BolumDuzeni> bolumleri_yerlestir(const CalismaAyarlari &ayarlar, const QList<Soru> &sorular);

// How many questions each page holds.
QList<int> bolumlu_sayfalar(const QList<BolumDuzeni> &bolumler);

// What of the sections stands on page `sayfa` (0 for the first).
void bolumlu_sayfayi_ciz(Tuval &c, BelgeTuru tur, const YaziTipiCifti &yazi,
                         const QList<BolumDuzeni> &bolumler, int sayfa);
