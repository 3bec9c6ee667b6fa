/*
 * Draws the wrapped note as a centred heading, then a coloured header row, thirty ruled rows and
 * the preparer's line, from the page top down. y grows upwards, so each step down subtracts. Text
 * takes the current fill colour, so the colour calls must stay right before what they paint.
 */
#include "sinif_listesi.h"

#include "birimler.h"
#include "metin_sarma.h"
#include "sayfa_cercevesi.h"
#include "tuval.h"

#include <QColor>
#include <QString>

#include <array>

namespace {

constexpr double cm = birim::cm;
constexpr double TabloSolu = 1.5 * cm;
constexpr double SatirYuksekligi = 0.65 * cm;
constexpr int OgrenciSayisi = 30;

struct Sutun {
    double genislik;
    const char16_t *baslik;
    QRgb renk;
};

// The widths add up to 18 cm, so the table runs from 1.5 to 19.5 cm. QColor::fromRgb ignores the
// absent alpha byte and makes the colours opaque.
constexpr std::array<Sutun, 4> sutunlar{{
    {1 * cm, u"", 0xfff2cc},
    {8 * cm, u"Adı-Soyadı", 0xfff2cc},
    {4 * cm, u"Toplam Puan", 0xe2efda},
    {5 * cm, u"Değerlendirme", 0xdeeaf6},
}};

} // namespace

void pdf_sinif_listesi_tablosu(Tuval &c, double genislik, double yukseklik, const QString &meb_not,
                               const QString &ogretmen) {
    const QString kalin = c.kalin_ad();

    c.yazi_tipi(kalin, 12);
    c.dolgu_rengi(Qt::black);
    double y = yukseklik - 2 * cm;
    for (const QString &satir : metni_sar(meb_not, 90)) {
        c.ortali_metin(genislik / 2, y, satir);
        y -= 0.5 * cm;
    }

    // With one heading line the header row's lower edge lies 3.5 cm below the page top; each
    // further line lowers the table by 0.5 cm.
    const double ust = y - 1 * cm;
    double sol = TabloSolu;
    for (std::size_t i = 0; i < sutunlar.size(); ++i) {
        const Sutun &sutun = sutunlar[i];
        c.dolgu_rengi(QColor::fromRgb(sutun.renk));
        c.dikdortgen(sol, ust, sutun.genislik, SatirYuksekligi, true, true);
        c.dolgu_rengi(i == 0 ? QColor(Qt::red) : QColor(Qt::black));
        c.yazi_tipi(kalin, 9);
        c.ortali_metin(sol + sutun.genislik / 2, ust + 0.2 * cm, QString::fromUtf16(sutun.baslik));
        sol += sutun.genislik;
    }

    for (int k = 1; k <= OgrenciSayisi; ++k) {
        const double alt = ust - k * SatirYuksekligi;
        sol = TabloSolu;
        for (std::size_t i = 0; i < sutunlar.size(); ++i) {
            c.cizgi_rengi(Qt::black);
            c.cizgi_kalinligi(0.5);
            c.dikdortgen(sol, alt, sutunlar[i].genislik, SatirYuksekligi, false, true);
            if (i == 0) {
                c.dolgu_rengi(Qt::red);
                c.yazi_tipi(kalin, 9);
                // 0.5 cm is half the first column's width: change both together.
                c.ortali_metin(TabloSolu + 0.5 * cm, alt + 0.2 * cm, QString::number(k));
            }
            sol += sutunlar[i].genislik;
        }
    }

    // As wide as the table at most, so that a long name stays within the page's margins.
    if (const QString hazirlayan = sigan_hazirlayan_satiri(c, kalin, 11, sol - TabloSolu, ogretmen);
        !hazirlayan.isEmpty()) {
        const double tablo_alti = ust - OgrenciSayisi * SatirYuksekligi;
        c.dolgu_rengi(Qt::black);
        c.saga_dayali_metin(sol, tablo_alti - 1 * cm, hazirlayan); // sol: the table's right edge
        // The row numbers left the fill red; restoring it makes the colour on return the same with
        // or without a name.
        c.dolgu_rengi(Qt::red);
    }
}
