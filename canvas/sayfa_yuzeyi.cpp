/*
 * Gives the same drawing code three targets: an A4 PDF, page images of a chosen height, and a
 * paint device at a given scale. `basla` opens the painter on the first page; for a further page
 * the PDF keeps that painter, while the images need it ended and begun anew. Callers draw in
 * canvas units, TuvalOlcegi to a point, whatever the target.
 */
#include "sayfa_yuzeyi.h"

#include <QPageLayout>
#include <QPageSize>

namespace {

// 72 points to the inch times the units in a point: one PDF dot is one canvas unit, so PdfYuzeyi
// needs no scaling.
constexpr int Cozunurluk = 72 * int(TuvalOlcegi);

// Qt writes the A4 page box in whole points (595 x 842); the screen takes the same box, so that
// both flip every point against the same height.
QSizeF a4_kutusu() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))
        .fullRectPoints()
        .size();
}

// A scrap pixel at 72000 dpi, so that fonts and layouts measure exactly as on the PDF writer.
QImage olcu_resmi() {
    QImage olcu(1, 1, QImage::Format_RGB32);
    // QImage takes dots per metre: 72000 / 0.0254 rounds to 2834646.
    const int metrede = qRound(Cozunurluk / 0.0254);
    olcu.setDotsPerMeterX(metrede);
    olcu.setDotsPerMeterY(metrede);
    return olcu;
}

} // namespace

PdfYuzeyi::PdfYuzeyi(QIODevice *cihaz) : yazici(cihaz) {
    yazici.setResolution(Cozunurluk);
    yazici.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    yazici.setCreator(QString());
    yazici.setTitle(QString());
}

bool PdfYuzeyi::basla(QPainter &ressam) {
    return ressam.begin(&yazici);
}

void PdfYuzeyi::sonraki_sayfa(QPainter &) {
    yazici.newPage();
}

double PdfYuzeyi::sayfa_yuksekligi() const {
    return yazici.pageLayout().fullRectPoints().height();
}

ResimYuzeyi::ResimYuzeyi(int yukseklik, std::optional<int> yalniz)
    : yukseklik(yukseklik), yalniz(yalniz), olcu(olcu_resmi()), artik(1, 1, QImage::Format_RGB32) {}

double ResimYuzeyi::sayfa_yuksekligi() const {
    return a4_kutusu().height();
}

bool ResimYuzeyi::basla(QPainter &ressam) {
    return sayfaya_basla(ressam);
}

void ResimYuzeyi::sonraki_sayfa(QPainter &ressam) {
    // Must end before the next page is appended, as a growing list may move the image being
    // painted on.
    ressam.end();
    ++sira;
    sayfaya_basla(ressam);
}

bool ResimYuzeyi::sayfaya_basla(QPainter &ressam) {
    const QSizeF kutu = a4_kutusu();
    const double piksel = yukseklik / (kutu.height() * TuvalOlcegi); // per canvas unit
    QPaintDevice *aygit = &artik;
    // With `yalniz` set, the other pages are drawn onto the one-pixel `artik`, so page counting
    // goes on without their full images.
    if (!yalniz || *yalniz == sira) {
        // Keeps the A4 proportions: a height of 290 gives 595 x 290 / 842, rounded to 205 pixels.
        QImage sayfa(qRound(kutu.width() * yukseklik / kutu.height()), yukseklik,
                     QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        resimler << sayfa;
        // Points at the list's own copy, because `sayfa` is gone after this block.
        aygit = &resimler.last();
    }
    if (!ressam.begin(aygit))
        return false;
    // `begin` resets the painter, so hints and scale are set again for each page.
    ressam.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    ressam.scale(piksel, piksel);
    return true;
}

AygitYuzeyi::AygitYuzeyi(QPaintDevice &aygit, double piksel)
    : aygit(aygit), piksel(piksel), olcu(olcu_resmi()) {}

bool AygitYuzeyi::basla(QPainter &ressam) {
    if (!ressam.begin(&aygit))
        return false;
    ressam.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // `piksel` is per point here, hence the division to get pixels per canvas unit.
    ressam.scale(piksel / TuvalOlcegi, piksel / TuvalOlcegi);
    return true;
}

double AygitYuzeyi::sayfa_yuksekligi() const {
    // In points: a device 1684 pixels high at 2 pixels a point gives 842.
    return aygit.height() / piksel;
}
