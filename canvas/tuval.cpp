/*
 * Turns drawing calls given in points, y upwards, into QPainter calls in thousandths of a point, y
 * downwards. Colours, line width, cap and font are kept here and handed to the painter at each
 * drawing, so a page turn that restarts the painter loses none of them. Lines and shapes first
 * open a pending page, then set pen and brush, then convert their coordinates through nokta. Texts
 * are laid out once per font and size, cached, and both measured and drawn from the same glyphs.
 */
#include "tuval.h"

#include "gri_tonlari.h"
#include "yazi_tipi_kaydi.h"

#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr double Olcek = TuvalOlcegi;

} // namespace

Tuval::Tuval(SayfaYuzeyi &yuzey, yazi_tipi::Tablo tablo)
    : kayitlar(std::move(tablo)), yuzey(yuzey) {
    // Flipping against the page box height puts every PDF-space point at exactly its own
    // coordinates in the file.
    sayfa_yuksekligi = yuzey.sayfa_yuksekligi();
    // The result shows only in whether the painter is active, which is what hazir() reports.
    yuzey.basla(ressam);
    varsayilan_durum();
}

Tuval::~Tuval() {
    // Ends the painting when bitir() was not called; after bitir() the painter is inactive and
    // nothing is left to do.
    if (ressam.isActive())
        ressam.end();
}

void Tuval::varsayilan_durum() {
    dolgu = Qt::black;
    cizgi_renk = Qt::black;
    kalinlik = 1;
    uc = CizgiUcu::Kesik;
    yazi_tipi(yazi_tipi::Helvetica, 12);
}

// Turns the page lazily, at the first drawing after sayfayi_bitir, so closing the last page does
// not leave a blank one behind it.
void Tuval::sayfayi_hazirla() {
    if (!sayfa_kapali)
        return;
    sayfa_kapali = false;
    yuzey.sonraki_sayfa(ressam);
    ++sayfa;
}

void Tuval::sayfayi_bitir() {
    sayfayi_hazirla(); // an ended page that got no drawing still counts as a page
    sayfa_kapali = true;
    // Reset when the page closes, not when the next one opens, so a font or colour set between the
    // two survives into the new page. The grey mode and kayma are not part of this state and carry
    // on.
    varsayilan_durum();
}

// False as well on a second call or when the painter never started.
bool Tuval::bitir() {
    return ressam.isActive() && ressam.end();
}

void Tuval::dolgu_rengi(const QColor &renk) {
    dolgu = renk.isValid() ? renk.toRgb() : QColor(Qt::black);
}

void Tuval::cizgi_rengi(const QColor &renk) {
    cizgi_renk = renk.isValid() ? renk.toRgb() : QColor(Qt::black);
}

void Tuval::cizgi_kalinligi(double punto) {
    kalinlik = punto;
}

void Tuval::cizgi_ucu(CizgiUcu yeni) {
    uc = yeni;
}

void Tuval::yazi_tipi(const QString &ad, double punto) {
    if (ad == yazi_tipi_adi && punto == yazi_boyu && etkin)
        return;
    yazi_tipi_adi = ad;
    yazi_boyu = punto;
    // The map keeps its elements in place when it grows, so the pointer in etkin stays valid as
    // more fonts are added. Going back to an earlier font and size, such as "Helvetica/12", finds
    // its shaped texts again.
    const auto [yer, yeni] =
        yazi_tipleri.try_emplace(ad + QLatin1Char('/') + QString::number(punto));
    etkin = &yer->second;
    if (yeni) {
        // Resolved at 72000 dpi, so glyph advances are exact to a thousandth of a point.
        etkin->font = QFont(kayitlar.font(ad, punto), &yuzey.olcu_aygiti());
        etkin->ham = QRawFont::fromFont(etkin->font);
    }
}

// The cache belongs to the current font entry, so the text alone is the key. No entry is ever
// erased, which keeps the returned reference valid after later texts are added.
const Tuval::HazirMetin &Tuval::hazir_metin(const QString &yazi) {
    if (const auto bulunan = etkin->metinler.find(yazi); bulunan != etkin->metinler.end())
        return bulunan->second;
    HazirMetin hazir = dogrudan_diz(yazi);
    if (hazir.gliflar.isEmpty())
        hazir = yerlestir(yazi);
    return etkin->metinler.emplace(yazi, std::move(hazir)).first->second;
}

// Glyphs side by side at their advances: what a layout gives for a text without kerning or
// shaping, at a fraction of its cost. Empty when the font lacks a character, which only a
// layout can take from another font.
Tuval::HazirMetin Tuval::dogrudan_diz(const QString &yazi) const {
    HazirMetin hazir;
    const QList<quint32> gliflar = etkin->ham.glyphIndexesForString(yazi);
    // Glyph index 0 is the font's missing-glyph slot, so a single one sends the whole text to
    // yerlestir.
    if (gliflar.isEmpty() || gliflar.contains(0u))
        return hazir;
    const QList<QPointF> ilerlemeler = etkin->ham.advancesForGlyphIndexes(gliflar);
    hazir.yukselme = etkin->ham.ascent();
    QList<QPointF> konumlar;
    konumlar.reserve(gliflar.size());
    double x = 0;
    // Advances of 500 and 600 put the glyphs at x = 0 and 500 and give a width of 1100 / 1000 =
    // 1.1 points.
    for (const QPointF &ilerleme : ilerlemeler) {
        konumlar << QPointF(x, hazir.yukselme);
        x += ilerleme.x();
    }
    QGlyphRun parca;
    parca.setRawFont(etkin->ham);
    parca.setGlyphIndexes(gliflar);
    parca.setPositions(konumlar);
    hazir.gliflar = {parca};
    hazir.genislik = x / Olcek;
    return hazir;
}

Tuval::HazirMetin Tuval::yerlestir(const QString &yazi) {
    HazirMetin hazir;
    QTextLayout duzen(yazi, etkin->font, &yuzey.olcu_aygiti());
    QTextOption secenek;
    // Just one line is created below, so the tail of a wrapped text would be lost.
    secenek.setWrapMode(QTextOption::NoWrap);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    QTextLine satir = duzen.createLine();
    duzen.endLayout();
    if (satir.isValid()) {
        hazir.genislik = satir.horizontalAdvance() / Olcek;
        hazir.yukselme = satir.ascent();
        hazir.gliflar = satir.glyphRuns();
    }
    return hazir;
}

// Snapped to whole device units (1/1000 pt): Qt prints coordinates with nine significant
// digits, and the noise digits below a thousandth of a point would only bloat the file.
QPointF Tuval::nokta(double x, double y) const {
    // On a page box 842 points high, (72, 100) becomes (72000, 742000); with a kayma of 10 the
    // second value is 732000, which is higher on the page.
    return {std::round(x * Olcek), std::round((sayfa_yuksekligi - (y + kayma)) * Olcek)};
}

QRectF Tuval::kutu(double x, double y, double genislik, double yukseklik) const {
    // In the canvas the top edge is y + yukseklik, while Qt wants the top left corner first: with
    // a height of 842, a 30 x 40 box at (10, 20) runs from (10000, 782000) to (40000, 822000).
    const QPointF sol_ust = nokta(x, y + yukseklik);
    const QPointF sag_alt = nokta(x + genislik, y);
    return {sol_ust, sag_alt};
}

// Sets both pen and brush each time, because yaz leaves its own in the painter. Grey is applied
// here rather than in the colour setters, so gri_bas also affects colours chosen before it.
void Tuval::kalem_ve_firca(bool doldur, bool ciz) {
    if (ciz) {
        QPen kalem(gri ? gri::cizgi(cizgi_renk) : cizgi_renk, kalinlik * Olcek, Qt::SolidLine,
                   uc == CizgiUcu::Yuvarlak ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
        kalem.setMiterLimit(10); // the PDF default
        ressam.setPen(kalem);
    } else {
        ressam.setPen(Qt::NoPen);
    }
    ressam.setBrush(doldur ? QBrush(gri ? gri::dolgu(dolgu) : dolgu) : QBrush(Qt::NoBrush));
}

void Tuval::cizgi(double x1, double y1, double x2, double y2) {
    sayfayi_hazirla();
    kalem_ve_firca(false, true);
    ressam.drawLine(nokta(x1, y1), nokta(x2, y2));
}

void Tuval::cizgiler(const QList<QLineF> &dogrular) {
    // Comes before the empty check, so even an empty list opens the pending page and counts as a
    // drawing on it.
    sayfayi_hazirla();
    if (dogrular.isEmpty())
        return;
    kalem_ve_firca(false, true);
    QList<QLineF> cihazda;
    cihazda.reserve(dogrular.size());
    for (const QLineF &d : dogrular)
        cihazda << QLineF(nokta(d.x1(), d.y1()), nokta(d.x2(), d.y2()));
    ressam.drawLines(cihazda);
}

void Tuval::dikdortgen(double x, double y, double genislik, double yukseklik, bool doldur,
                       bool ciz) {
    sayfayi_hazirla();
    if (!doldur && !ciz)
        return;
    kalem_ve_firca(doldur, ciz);
    ressam.drawRect(kutu(x, y, genislik, yukseklik));
}

void Tuval::yuvarlak_dikdortgen(double x, double y, double genislik, double yukseklik,
                                double yaricap, bool doldur, bool ciz) {
    sayfayi_hazirla();
    if (!doldur && !ciz)
        return;
    kalem_ve_firca(doldur, ciz);
    ressam.drawRoundedRect(kutu(x, y, genislik, yukseklik), yaricap * Olcek, yaricap * Olcek);
}

void Tuval::daire(double x, double y, double yaricap, bool doldur, bool ciz) {
    sayfayi_hazirla();
    if (!doldur && !ciz)
        return;
    kalem_ve_firca(doldur, ciz);
    ressam.drawEllipse(nokta(x, y), yaricap * Olcek, yaricap * Olcek);
}

void Tuval::cokgen(const QList<QPointF> &noktalar, bool doldur, bool ciz) {
    sayfayi_hazirla();
    if ((!doldur && !ciz) || noktalar.isEmpty())
        return;
    kalem_ve_firca(doldur, ciz);
    QPolygonF cihazda;
    cihazda.reserve(noktalar.size());
    for (const QPointF &n : noktalar)
        cihazda << nokta(n.x(), n.y());
    // Qt joins the last point to the first and fills by the odd-even rule, so areas a
    // self-crossing outline covers twice stay unfilled.
    ressam.drawPolygon(cihazda);
}

double Tuval::metin_genisligi(const QString &yazi) {
    return hazir_metin(yazi).genislik;
}

QRectF Tuval::ortali_metin_kutusu(double x, double y, const QString &yazi) {
    const HazirMetin &hazir = hazir_metin(yazi);
    // From each glyph's outline: a run a layout made carries its line's box instead.
    QRectF murekkep;
    for (const QGlyphRun &parca : hazir.gliflar) {
        const QList<quint32> gliflar = parca.glyphIndexes();
        const QList<QPointF> konumlar = parca.positions();
        for (qsizetype i = 0; i < gliflar.size(); ++i)
            murekkep |= parca.rawFont().boundingRect(gliflar[i]).translated(konumlar[i]);
    }
    // Glyph runs lie in device units, y down, their origin `yukselme` above the baseline.
    const double sol = x - hazir.genislik / 2 + murekkep.left() / Olcek;
    // Ink reaching below the baseline has a bottom greater than yukselme: 910 against 900 puts the
    // lower edge 0.01 points under y.
    const double alt = y + (hazir.yukselme - murekkep.bottom()) / Olcek;
    return {sol, alt, murekkep.width() / Olcek, murekkep.height() / Olcek};
}

void Tuval::yaz(double x, double y, const QString &yazi) {
    sayfayi_hazirla();
    if (yazi.isEmpty())
        return;
    const HazirMetin &hazir = hazir_metin(yazi);
    // Qt paints glyph runs with the pen, so the fill colour goes there; the stroke colour plays no
    // part in text.
    ressam.setPen(gri ? gri::yazi(dolgu) : dolgu);
    ressam.setBrush(Qt::NoBrush);
    const QPointF taban = nokta(x, y);
    // Glyph positions already include yukselme, so it is taken off the origin: for a baseline at
    // 742000 and a yukselme of 10860, the run starts at 731140 and its glyphs land back on 742000.
    for (const QGlyphRun &parca : hazir.gliflar)
        ressam.drawGlyphRun(QPointF(taban.x(), taban.y() - hazir.yukselme), parca);
}

void Tuval::metin(double x, double y, const QString &yazi) {
    yaz(x, y, yazi);
}

void Tuval::ortali_metin(double x, double y, const QString &yazi) {
    // The width is measured before yaz opens a pending page; this is sound because opening a page
    // does not change the font.
    yaz(x - metin_genisligi(yazi) / 2, y, yazi);
}

void Tuval::saga_dayali_metin(double x, double y, const QString &yazi) {
    yaz(x - metin_genisligi(yazi), y, yazi);
}

void Tuval::metin_blogu(double x, double y, const QStringList &satirlar, double satir_araligi) {
    for (const QString &satir : satirlar) {
        yaz(x, y, satir);
        // An empty line draws nothing but still takes its space: from y = 700 with a spacing of
        // 14, the baselines are 700, 686 and 672.
        y -= satir_araligi;
    }
}
