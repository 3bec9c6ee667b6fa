#include "saat_cizimi.h"

#include "gri_baski.h"
#include "kadran_olculeri.h"
#include "saat_turleri.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace {

// Centre and radius of the dial within the 350-pixel square; the 45 pixels left on each side take
// the outer half of the rim's pen and the minute numbers.
constexpr int cx = 175;
constexpr int cy = 175;
constexpr int r = 130;

struct Poz {
    double akrep;
    double yelkovan;
};

// Straight up is -90. For Yarim the hour hand at -75 stands halfway between 12 and 1, and the
// minute hand at 90 points straight down. A type that matches none of the three gets both hands at
// twelve.
Poz el_pozu(const QString &saat_turu) {
    if (saat_turu == saat::CeyrekGece)
        return {-82.0, 0.0};
    if (saat_turu == saat::Yarim)
        return {-75.0, 90.0};
    if (saat_turu == saat::CeyrekKala)
        return {-105.0, 180.0};
    return {-90.0, -90.0};
}

// The point at `uzaklik` from the centre in direction `derece`, truncated toward zero like the
// original integer conversion; the 12 o'clock tick lands on x = 174 because cos(270°) is a hair
// below zero.
QPoint nokta(double uzaklik, double derece) {
    const double radyan = derece * std::numbers::pi / 180.0;
    return {static_cast<int>(cx + uzaklik * std::cos(radyan)),
            static_cast<int>(cy + uzaklik * std::sin(radyan))};
}

constexpr double olcek = r / kadran::TemelYaricap;

// For "Rakamlar Önde": paper under the ink of `metin` whose baseline starts at `taban`, a little
// larger than the glyphs, hiding the hands and ticks drawn before it.
void kagit_yama(QPainter &painter, QPointF taban, const QString &metin) {
    const double pay = kadran::RakamPayi * olcek;
    const QRectF murekkep =
        QFontMetricsF(painter.font()).tightBoundingRect(metin).translated(taban);
    painter.fillRect(murekkep.adjusted(-pay, -pay, pay, pay), Qt::white);
}

// The minutes 5, 10, ..., 60 outside the dial, each centred on its five-minute tick, in the
// sheet's proportions.
void dakika_sayilari(QPainter &painter, const QColor &renk, bool yamali) {
    QFont yazi = painter.font();
    yazi.setBold(false);
    yazi.setPixelSize(qRound(kadran::DakikaPuntosu * olcek));
    painter.setFont(yazi);
    painter.setPen(renk);
    for (int i = 1; i <= 12; ++i) {
        const double radyan = (30.0 * i - 90.0) * std::numbers::pi / 180.0;
        const double uzaklik = r + kadran::DakikaUzakligi * olcek;
        const QPointF orta(cx + uzaklik * std::cos(radyan), cy + uzaklik * std::sin(radyan));
        const QRectF kutu(orta.x() - 20, orta.y() - 10, 40, 20);
        const QString metin = QString::number(5 * i);
        if (yamali) {
            // Where the centred line stands in the box: its top is the ascent above the baseline.
            const QRectF satir = painter.boundingRect(kutu, Qt::AlignCenter, metin);
            kagit_yama(painter, {satir.left(), satir.top() + painter.fontMetrics().ascent()},
                       metin);
        }
        painter.drawText(kutu, Qt::AlignCenter, metin);
    }
}

// The twelve numerals inside the dial, and the minute numbers around it for "Dakikalı Rakam".
void rakamlar(QPainter &painter, const OnizlemeTasarimi &tasarim) {
    if (tasarim.rakam_stili != saat::Rakamsiz) {
        painter.setPen(QPen(QColor(Qt::black), 2));
        QFont yazi = painter.font();
        yazi.setBold(true);
        yazi.setPointSize(10);
        painter.setFont(yazi);
        const QFontMetrics olcu = painter.fontMetrics();
        for (int i = 0; i < 12; ++i) {
            const QString metin = saat::kadran_etiketi(tasarim.rakam_stili, i);
            const QPoint capa = nokta(r - 25, 30.0 * i - 90.0);
            const QRect kutu = olcu.boundingRect(metin);
            const QPoint taban(capa.x() - kutu.width() / 2, capa.y() + kutu.height() / 4);
            if (tasarim.rakamlar_onde)
                kagit_yama(painter, taban, metin);
            painter.drawText(taban, metin);
        }
    }
    if (saat::dakikali(tasarim.rakam_stili))
        dakika_sayilari(painter, tasarim.siyah_beyaz ? gri::yazi(tasarim.dakika) : tasarim.dakika,
                        tasarim.rakamlar_onde);
}

// The design as a black-and-white print draws it.
OnizlemeTasarimi grilenmis(OnizlemeTasarimi tasarim) {
    // The parameter is a copy, so the caller's design keeps its colours. siyah_beyaz stays set, as
    // saat_ciz still reads it for the thin ticks and the minute numbers.
    tasarim.akrep = gri::Tasarim.akrep;
    tasarim.yelkovan = gri::Tasarim.yelkovan;
    tasarim.cerceve = gri::Tasarim.cerceve;
    tasarim.dakika = gri::Tasarim.dakika;
    return tasarim;
}

} // namespace

void saat_ciz(QPainter &painter, const OnizlemeTasarimi &renkli_tasarim) {
    const OnizlemeTasarimi tasarim =
        renkli_tasarim.siyah_beyaz ? grilenmis(renkli_tasarim) : renkli_tasarim;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPaintDevice *aygit = painter.device();
    painter.setBackground(QColor(Qt::white));
    painter.eraseRect(QRect(0, 0, aygit->width(), aygit->height()));

    painter.setPen(QPen(tasarim.cerceve, 8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(cx - r, cy - r, 2 * r, 2 * r);

    const QColor acik_gri(QStringLiteral("lightgray"));
    const QColor dakika_cizgisi = tasarim.siyah_beyaz ? gri::cizgi(acik_gri) : acik_gri;
    for (int i = 0; i < 60; ++i) {
        const bool bes_dakika = i % 5 == 0;
        const int uzunluk = bes_dakika ? 15 : 7;
        painter.setPen(bes_dakika ? QPen(tasarim.dakika, 4) : QPen(dakika_cizgisi, 1));
        painter.drawLine(nokta(r, 6.0 * i), nokta(r - uzunluk, 6.0 * i));
    }

    if (!tasarim.rakamlar_onde)
        rakamlar(painter, tasarim);

    const bool dakikali = saat::dakikali(tasarim.rakam_stili);
    // With the minute numbers the minute hand reaches the ticks it points at.
    const Poz poz = el_pozu(tasarim.saat_turu);
    const QPoint merkez(cx, cy);
    painter.setPen(QPen(tasarim.akrep, 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(merkez, nokta(dakikali ? kadran::DakikaliAkrep * r : r - 50, poz.akrep));
    painter.setPen(QPen(tasarim.yelkovan, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(merkez, nokta(dakikali ? kadran::DakikaliYelkovan * r : r - 20, poz.yelkovan));
    if (tasarim.rakamlar_onde)
        rakamlar(painter, tasarim);
}
