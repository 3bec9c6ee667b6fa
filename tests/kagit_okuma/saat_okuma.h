#pragma once
// Test support: reads the clocks of a written sheet or key back the way a pupil would, from the
// pixels of the rendered pages and the texts below each dial.

#include "kagit_okuma.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

namespace kagit_okuma {

// Pages are rendered at this resolution for the pixel checks.
constexpr double Dpi = 144;

inline const QColor Kirmizi(0xff, 0, 0);
inline const QColor Mavi(0, 0, 0xff);

// The centre of grid slot `yuva` (0-8) of a clock page, in points from the bottom left.
QPointF saat_merkezi(int yuva);

bool yakin(QRgb piksel, const QColor &renk, int pay = 60);

double aci_farki(double a, double b);

struct OkunanSaat {
    int saat = 0;
    int dakika = 0;
    double akrep_acisi = 0;      // degrees, 0 = 3 o'clock, counter-clockwise
    bool akrep_yelkovan = false; // both hands seen; the time is meaningless without them
};

// Reads the time off a drawn 2.2 cm clock whose hour hand is red and minute hand blue.
OkunanSaat saati_oku(const QImage &resim, QPointF merkez);
// The same for a clock of radius `yaricap` points, its hands as long as "Dakikalı Rakam" draws
// them (`dakikali`) or in the usual proportion.
OkunanSaat saati_oku(const QImage &resim, QPointF merkez, double yaricap, bool dakikali);
// The first `saat_sayisi` clocks of a document, in order.
QList<OkunanSaat> saatleri_oku(const YazilanKagit &k, int saat_sayisi);

// The colours of the non-white pixels in a rectangle given in points (lower left corner).
QList<QRgb> boya(const QImage &resim, double x, double y, double genislik, double yukseklik);

// The default settings with a red hour hand and a blue minute hand, for saati_oku.
CalismaAyarlari renkli_ayarlar(const QString &tur, int saat_sayisi);

// The words printed below clock `sira` (0-based, over all pages) down to 1.6 cm under the dial,
// in reading order, joined by blanks.
QString saatin_altindaki_metin(const YazilanKagit &k, int sira);

} // namespace kagit_okuma
