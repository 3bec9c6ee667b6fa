#pragma once
// Test support: writes a worksheet into a temporary home and reads it back with poppler.

#include "calisma_kagidi.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <poppler-qt6.h>

#include <memory>
#include <optional>
#include <vector>

// Only names it: a suite that takes the documents includes kagit_takimi.h.
struct BelgeTanimi;

namespace kagit_okuma {

// A suite's temporary world: HOME and the working directory point into one temporary folder,
// and each test that writes takes a fresh home below it.
class GeciciEvler {
  public:
    // Call from initTestCase; false when the folder could not be made.
    bool hazirla();
    QString yeni_ev();

  private:
    QTemporaryDir kok;
    int sayac = 0;
};

// Test data: the columns saat_sayisi and sayfadaki_saatler (clocks on each clock page) for the
// counts whose pages differ: 1, 9, 10 and 50.
void sayfa_dagilimi_tablosu();

// 07.03.2025 09:45:12, so the file is Analog_Saat_094512.pdf and the date 07.03.2025.
QDateTime sabit_an();

// The documents a click writing `ayarlar` at sabit_an() draws, its clocks planned with a
// generator in the state of `rastgele`: what the screen shows of that click.
std::vector<BelgeTanimi> takim(const CalismaAyarlari &ayarlar, QRandomGenerator rastgele);

// The file's bytes with its creation date blanked and without the table of object offsets at its
// end: Qt stamps the file with the second it was written, in the local time zone.
QByteArray tarihsiz(QByteArray pdf);

struct YazilanKagit {
    KagitSonucu sonuc;
    QByteArray ham;
    std::unique_ptr<Poppler::Document> belge;

    int sayfa_sayisi() const { return belge ? belge->numPages() : 0; }
    std::unique_ptr<Poppler::Page> sayfa(int i) const { return belge->page(i); }
};

// Reads a written file back (belge is null when it was not written).
YazilanKagit yukle(const KagitSonucu &sonuc);

// Writes with a generator seeded with `tohum` and loads the result (belge is null on failure).
YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum = 7);
YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum,
                 const QList<YaziTipiAdayi> &adaylar);

struct YazilanCift {
    YazilanKagit kagit;
    YazilanKagit anahtar;
};
// The sheet and its answer key, written together the way the program writes them.
YazilanCift anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum = 7);

struct Kelime {
    QString metin;
    QRectF kutu; // points, origin top left
};
// The words of a page line by line (by box bottom), each line left to right.
QList<Kelime> kelimeler(const Poppler::Page &sayfa);

// The box around the `kacinci`-th occurrence of `ifade` as consecutive words on one baseline.
std::optional<QRectF> ifade_kutusu(const QList<Kelime> &kelimeler, const QString &ifade,
                                   int kacinci = 0);
// The boxes of every occurrence.
QList<QRectF> ifade_kutulari(const QList<Kelime> &kelimeler, const QString &ifade);

// All words of a page joined by single blanks, in reading order.
QString sayfa_metni(const Poppler::Page &sayfa);

enum class Hiza { Sol, Orta, Sag };
// Test data columns: page index `sayfa`, text `ifade`, alignment `hiza`, the anchor `x`, `y` in
// points from the bottom left, the size `punto` and whether the font is bold (`kalin`).
void konum_tablosu_sutunlari();
struct YaziYeri {
    int sayfa;
    QString ifade;
    Hiza hiza;
    double x;
    double y;
    double punto;
    bool kalin;
};
// Checks that the text stands on the page with its anchor (left end, middle or right end of its
// baseline) within 0.05 pt of (x, y); a failure is recorded in the running test.
void konumu_denetle(const YazilanKagit &k, const YaziYeri &yer);
// The same for the current row of that table.
void konumu_denetle(const YazilanKagit &k);

// Every ToUnicode map of the file: glyph code to Unicode code point.
QList<QMap<int, int>> unicode_haritalari(const QByteArray &ham);

// The /Descent of the embedded font whose name does (kalin) or does not contain "Bold", as a
// fraction of the font size (negative). Poppler puts a word's box bottom this far below the
// baseline.
double alcalma(const QByteArray &ham, bool kalin);

// Points of the page (origin bottom left) in pixels of an image rendered at `dpi`.
inline QPointF piksel(double x, double y, double dpi) {
    const double olcek = dpi / 72.0;
    return {x * olcek, (842.0 - y) * olcek};
}

} // namespace kagit_okuma

Q_DECLARE_METATYPE(kagit_okuma::Hiza)
