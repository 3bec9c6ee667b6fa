#pragma once
// What a canvas draws its pages on: a PDF file, or images for the screen. The canvas draws every
// page in the same units (a thousandth of a point, origin top left, fonts resolved at 72000 dpi),
// so a surface only says where the painter paints and how it turns to the next page.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

class QIODevice;

// Canvas units per point: every surface measures fonts at 72000 dpi. At 72 dpi Qt would round
// glyph advances to whole points and centred texts would drift.
constexpr double TuvalOlcegi = 1000.0;

class SayfaYuzeyi {
  public:
    virtual ~SayfaYuzeyi() = default;
    // Starts `ressam` on the first page; false when it could not.
    virtual bool basla(QPainter &ressam) = 0;
    // Leaves the current page and starts `ressam` on the next.
    virtual void sonraki_sayfa(QPainter &ressam) = 0;
    // What fonts and text layouts are measured against: a 72000 dpi device.
    virtual QPaintDevice &olcu_aygiti() = 0;
    // The page box height in points that y is flipped against.
    virtual double sayfa_yuksekligi() const = 0;
};

// The pages of one PDF document written to an open device.
class PdfYuzeyi final : public SayfaYuzeyi {
  public:
    explicit PdfYuzeyi(QIODevice *cihaz);
    bool basla(QPainter &ressam) override;
    void sonraki_sayfa(QPainter &ressam) override;
    QPaintDevice &olcu_aygiti() override { return yazici; }
    double sayfa_yuksekligi() const override;

  private:
    QPdfWriter yazici;
};

// The pages as white images `yukseklik` pixels tall, the page's width in proportion. With
// `yalniz` only that page (0 = first) is kept; the others are drawn on a scrap pixel, so that a
// page costs its own painting and the layout of the ones before it.
class ResimYuzeyi final : public SayfaYuzeyi {
  public:
    explicit ResimYuzeyi(int yukseklik, std::optional<int> yalniz = std::nullopt);
    bool basla(QPainter &ressam) override;
    void sonraki_sayfa(QPainter &ressam) override;
    QPaintDevice &olcu_aygiti() override { return olcu; }
    double sayfa_yuksekligi() const override;

    // The pages drawn so far, in order; with `yalniz`, at most that one.
    QList<QImage> sayfalar() const { return resimler; }

  private:
    bool sayfaya_basla(QPainter &ressam);

    const int yukseklik;
    const std::optional<int> yalniz;
    QImage olcu;
    QImage artik; // where the pages not kept are drawn
    QList<QImage> resimler;
    int sira = 0;
};

// One page of any size on a device the caller holds (a widget while it paints, a pixmap),
// `piksel` of the device's pixels to a point: the screens draw the sheet's clocks at their own
// size. A second page is never started.
class AygitYuzeyi final : public SayfaYuzeyi {
  public:
    AygitYuzeyi(QPaintDevice &aygit, double piksel);
    bool basla(QPainter &ressam) override;
    void sonraki_sayfa(QPainter &) override {}
    QPaintDevice &olcu_aygiti() override { return olcu; }
    double sayfa_yuksekligi() const override;

  private:
    QPaintDevice &aygit;
    const double piksel;
    QImage olcu;
};
