#include "durum_cubugu.h"

#include <QLayout>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// QStatusBar's own: the message starts 6 pixels in and, without a size grip, stops 12 short of
// the edge.
constexpr int SolBosluk = 6;
constexpr int SagBosluk = 12;
// Tall enough for any message of a window: the bar's height is what the text takes.
constexpr int SinirsizYukseklik = 1 << 16;

} // namespace

DurumCubugu::DurumCubugu(QWidget *parent) : QStatusBar(parent) {
    // A longer or shorter message may need another height.
    connect(this, &QStatusBar::messageChanged, this, &DurumCubugu::yuksekligi_ayarla);
}

QRect DurumCubugu::mesaj_alani(int genislik, int yukseklik) const {
    // The size grip, when shown, stands at the right edge and the message stops at it.
    const QSizeGrip *tutamak = findChild<QSizeGrip *>();
    const int sag = tutamak && tutamak->isVisibleTo(this) ? genislik - tutamak->sizeHint().width()
                                                          : genislik - SagBosluk;
    return {SolBosluk, 0, sag - SolBosluk, yukseklik};
}

QRect DurumCubugu::mesaj_alani() const {
    return mesaj_alani(width(), height());
}

void DurumCubugu::yuksekligi_ayarla() {
    // The one line's height is what the bar's layout asks for; more lines add their own.
    const int tek_satir = layout()->totalMinimumSize().height();
    int yukseklik = tek_satir;
    if (!currentMessage().isEmpty()) {
        const QRect metin = fontMetrics().boundingRect(mesaj_alani(width(), SinirsizYukseklik),
                                                       MesajBicimi, currentMessage());
        yukseklik += std::max(0, metin.height() - fontMetrics().height());
    }
    if (yukseklik != minimumHeight())
        setMinimumHeight(yukseklik);
}

void DurumCubugu::resizeEvent(QResizeEvent *olay) {
    QStatusBar::resizeEvent(olay);
    yuksekligi_ayarla();
}

void DurumCubugu::paintEvent(QPaintEvent *) {
    // As QStatusBar paints, which has no widgets in these windows to frame, with the message
    // wrapped instead of cut.
    QPainter boyayici(this);
    QStyleOption secenek;
    secenek.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &secenek, &boyayici, this);
    if (currentMessage().isEmpty())
        return;
    boyayici.setPen(palette().windowText().color());
    boyayici.drawText(mesaj_alani(), MesajBicimi, currentMessage());
}
