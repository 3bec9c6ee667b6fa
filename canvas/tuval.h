#pragma once
// An A4 canvas in the PDF's own terms: points, origin at the bottom left, y growing upwards,
// and a drawing state (fill and stroke colour, line width, line cap, font) that persists within
// a page until changed and starts from the PDF defaults on every page. It draws on any surface
// (sayfa_yuzeyi.h): the same drawing makes the PDF file and the pages on the screen.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <QLineF>
#include <QList>

#include "sayfa_yuzeyi.h"
#include "yazi_tipi_kaydi.h"

#include <unordered_map>

class Tuval {
  public:
    enum class CizgiUcu { Kesik, Yuvarlak };

    // Starts drawing on `yuzey`, which must outlive the canvas. Font names are resolved through
    // `kayitlar`, never through the live registry.
    Tuval(SayfaYuzeyi &yuzey, yazi_tipi::Tablo kayitlar);
    ~Tuval();
    Q_DISABLE_COPY_MOVE(Tuval)

    // From now on every colour is drawn as its grey for a black-and-white print (gri_tonlari.h).
    void gri_bas() { gri = true; }

    // False when the painter could not start on the surface.
    bool hazir() const { return ressam.isActive(); }

    void dolgu_rengi(const QColor &renk);
    void cizgi_rengi(const QColor &renk);
    void cizgi_kalinligi(double punto);
    void cizgi_ucu(CizgiUcu uc);
    // `ad` is one of the registered names (see yazi_tipi_kaydi.h).
    void yazi_tipi(const QString &ad, double punto);
    // "Arial-Bold-TR"/"Arial-TR" when the canvas's table has the TrueType pair, else Helvetica.
    QString kalin_ad() const { return kayitlar.kalin_ad(); }
    QString duz_ad() const { return kayitlar.duz_ad(); }

    void cizgi(double x1, double y1, double x2, double y2);
    // Several lines stroked as one path in the current stroke state.
    void cizgiler(const QList<QLineF> &dogrular);
    // Rectangles have their lower left corner at (x, y); outlines are centred on the edge.
    void dikdortgen(double x, double y, double genislik, double yukseklik, bool doldur, bool ciz);
    void yuvarlak_dikdortgen(double x, double y, double genislik, double yukseklik, double yaricap,
                             bool doldur, bool ciz);
    void daire(double x, double y, double yaricap, bool doldur, bool ciz);
    // A closed polygon through `noktalar`.
    void cokgen(const QList<QPointF> &noktalar, bool doldur, bool ciz);

    // Texts are filled in the fill colour with their baseline at y; alignment uses the sum of
    // the glyphs' advance widths at the current font size, without kerning.
    void metin(double x, double y, const QString &yazi);
    void ortali_metin(double x, double y, const QString &yazi);
    void saga_dayali_metin(double x, double y, const QString &yazi);
    // Left-aligned lines, the first baseline at y, each next one `satir_araligi` lower.
    void metin_blogu(double x, double y, const QStringList &satirlar, double satir_araligi);
    double metin_genisligi(const QString &yazi);
    // The ink of `yazi` as ortali_metin(x, y, yazi) draws it in the current font: the smallest
    // rectangle around its glyphs' outlines, lower left corner and size in points.
    QRectF ortali_metin_kutusu(double x, double y, const QString &yazi);

    // Everything drawn from now on stands `punto` higher (lower when negative) than its own
    // coordinates, on this page and the next, until set again.
    void dikey_kayma(double punto) { kayma = punto; }

    // 1 for the first page.
    int sayfa_numarasi() const { return sayfa_kapali ? sayfa + 1 : sayfa; }
    // Closes the current page; the next drawing opens a fresh one with the default state.
    void sayfayi_bitir();
    // Finishes the document. True only when the painter wrote everything without error.
    bool bitir();

  private:
    // A text shaped once in its font and kept as positioned glyphs, drawn as often as needed:
    // a page may repeat the same few numerals hundreds of times.
    struct HazirMetin {
        QList<QGlyphRun> gliflar;
        double genislik = 0; // sum of advances, in points
        double yukselme = 0; // baseline below the glyphs' origin, in device units
    };
    // One font at one size, with the texts shaped in it so far.
    struct YaziTipi {
        QFont font;
        QRawFont ham;
        std::unordered_map<QString, HazirMetin> metinler;
    };
    const HazirMetin &hazir_metin(const QString &yazi);
    HazirMetin dogrudan_diz(const QString &yazi) const;
    HazirMetin yerlestir(const QString &yazi);

    void varsayilan_durum();
    void sayfayi_hazirla();
    QPointF nokta(double x, double y) const;
    QRectF kutu(double x, double y, double genislik, double yukseklik) const;
    void kalem_ve_firca(bool doldur, bool ciz);
    void yaz(double x, double y, const QString &yazi);

    const yazi_tipi::Tablo kayitlar;
    SayfaYuzeyi &yuzey;
    QPainter ressam;
    double sayfa_yuksekligi = 0; // of the page box as written, in points
    int sayfa = 1;
    bool sayfa_kapali = false;

    bool gri = false;
    double kayma = 0;
    QColor dolgu;
    QColor cizgi_renk;
    double kalinlik = 1;
    CizgiUcu uc = CizgiUcu::Kesik;
    QString yazi_tipi_adi;
    double yazi_boyu = 12;
    YaziTipi *etkin = nullptr;
    std::unordered_map<QString, YaziTipi> yazi_tipleri; // by font name and size
};
