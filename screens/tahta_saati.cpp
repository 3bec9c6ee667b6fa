/*
 * Shows a question's clocks and lets one of them be set by hand. The hands exist twice: kurulan
 * holds the position in whole steps that counts as the answer, gorunen the position drawn, which
 * lags behind during a turn. yerlestir finds the scale and the centres and has the faces drawn
 * into a pixmap; paintEvent copies that and draws the movable hands on top. Mouse and touch both
 * end in bas, surukle and birak. The hour hand counts in half degrees, 720 to the circle, so that
 * one step of it matches one minute.
 */
#include "tahta_saati.h"

#include "kadran_olculeri.h"
#include "saat_okunusu.h"
#include "saat_yuzu.h"
#include "sayfa_yuzeyi.h"
#include "tuval.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The faces are drawn at twice the paper's 2.2 cm dial, where every text still grows with the
// clock (olcu::EnBuyukPunto), and scaled onto the screen.
constexpr double Yaricap = 2 * kadran::TemelYaricap;
// Clear of the widget's edges, and under two clocks the room of their labels.
constexpr double Kenar = 0.02;
// Part of the widget's height.
constexpr double EtiketPayi = 0.12;
constexpr int DonusSuresi = 700; // ms

// Wraps into 0 up to but not including `tur`. fmod keeps the sign, hence the second round: -10 on
// 360 gives -10, then 350.
double sarmal(double deger, double tur) {
    return std::fmod(std::fmod(deger, tur) + tur, tur);
}

// The change from `eski` to `yeni` the short way round a dial of `tur` steps.
int kisa_yol(int eski, int yeni, int tur) {
    // The remainder keeps its sign, so both ends need folding: from 58 to 3 on 60 gives -55, then
    // 5. Exactly half a turn comes out as -30, anticlockwise.
    int fark = (yeni - eski) % tur;
    if (fark >= tur / 2)
        fark -= tur;
    if (fark < -tur / 2)
        fark += tur;
    return fark;
}

// Clockwise from twelve, in degrees (0-360), of `nokta` seen from `merkez`.
double saat_yonu(QPointF merkez, QPointF nokta) {
    // The arguments are swapped and y is turned over, so zero lies at twelve and the angle grows
    // clockwise: a point straight to the right gives 90, one to the left -90, wrapped to 270.
    const double derece =
        std::atan2(nokta.x() - merkez.x(), merkez.y() - nokta.y()) * 180.0 / std::numbers::pi;
    return sarmal(derece, 360);
}

// Distance to the stretch from a to b, not to the endless line: t is held within 0 and 1. For a =
// (0, 0), b = (10, 0), p = (13, 4), t falls from 1.3 to 1 and the distance is 5. If a and b
// coincide, it is the distance to a.
double dogruya_uzaklik(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double boy2 = QPointF::dotProduct(ab, ab);
    const double t = boy2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / boy2, 0.0, 1.0) : 0.0;
    const QPointF en_yakin = a + t * ab;
    return std::hypot(p.x() - en_yakin.x(), p.y() - en_yakin.y());
}

QPointF ucu(QPointF merkez, double boy, double saat_yonunde) {
    const double radyan = saat_yonunde * std::numbers::pi / 180.0;
    return merkez + QPointF(boy * std::sin(radyan), -boy * std::cos(radyan));
}

} // namespace

TahtaSaati::TahtaSaati(QWidget *parent) : QWidget(parent), donus(new QVariantAnimation(this)) {
    // Without this attribute Qt does not deliver touch events to the widget.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt then skips clearing the background, which is sound only because the white-filled pixmap
    // covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Saat"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    donus->setDuration(DonusSuresi);
    donus->setEasingCurve(QEasingCurve::InOutCubic);
    donus->setStartValue(0.0);
    donus->setEndValue(1.0);
}

void TahtaSaati::goster(const TahtaSorusu &yeni) {
    donus->stop();
    soru = yeni;
    saatler = yeni.kadranlar();
    kurulan_sira.reset();
    for (int i = 0; i < saatler.size(); ++i)
        if (saatler[i].kurulur)
            kurulan_sira = i;
    // A finger still down from the previous question moves nothing here until it is pressed anew.
    tutulan.reset();
    parmak.reset();
    yerlestir();
    ibreleri_ayarla({});
}

void TahtaSaati::bosalt() {
    donus->stop();
    soru.reset();
    saatler.clear();
    kurulan_sira.reset();
    yerlestir();
    ibreleri_ayarla({});
}

void TahtaSaati::ibreleri_ayarla(Ibreler yeni) {
    // A turn still running would overwrite the new position at its next step.
    donus->stop();
    kurulan = yeni;
    gorunen_ayarla({double(yeni.akrep), double(yeni.yelkovan)});
}

void TahtaSaati::ibreleri_dondur(Ibreler hedef) {
    donus->stop();
    // Starts from the hands as drawn, so a turn can take over from an unfinished one without a
    // jump. From minute 50 to 10 the way is +20: the hand runs to 70, and the finished handler
    // brings the value back to 10.
    const Gorunen bas = gorunen;
    const Gorunen fark{double(kisa_yol(qRound(bas.akrep), hedef.akrep, Ibreler::AkrepTuru)),
                       double(kisa_yol(qRound(bas.yelkovan), hedef.yelkovan, 60))};
    kurulan = hedef;
    // Drops the handlers of the last turn, which would go on drawing with their own start and way.
    donus->disconnect(this);
    connect(donus, &QVariantAnimation::valueChanged, this, [this, bas, fark](const QVariant &t) {
        gorunen_ayarla(
            {bas.akrep + fark.akrep * t.toDouble(), bas.yelkovan + fark.yelkovan * t.toDouble()});
    });
    connect(donus, &QVariantAnimation::finished, this, [this] {
        gorunen_ayarla({double(kurulan.akrep), double(kurulan.yelkovan)});
    });
    donus->start();
    Q_EMIT ibreler_degisti();
}

bool TahtaSaati::donuyor() const {
    return donus->state() == QAbstractAnimation::Running;
}

void TahtaSaati::gorunen_ayarla(Gorunen yeni) {
    gorunen = yeni;
    erisimi_guncelle();
    update();
    // Also sent at each step of a turn, when ibreler() itself stays the same.
    Q_EMIT ibreler_degisti();
}

void TahtaSaati::erisimi_guncelle() {
    // Describes the position the hands are set to, not the time asked for.
    if (kurulan_sira)
        setAccessibleDescription(rakamla(kurulan.okunan()));
    else
        setAccessibleDescription(saatler.isEmpty() ? QString() : rakamla(saatler.first().vakit));
}

QPointF TahtaSaati::merkez(int sira) const {
    // value() gives (0, 0) for an index without a clock.
    return merkezler.value(sira);
}

SaatYeri TahtaSaati::yer(int sira) const {
    // The canvas counts points upwards from the bottom edge, the widget pixels downwards: at
    // height 1000 and 4 pixels to a point, y = 300 becomes 175. The radius stays fixed, as piksel
    // carries the size.
    const QPointF m = merkez(sira);
    return {m.x() / piksel, (height() - m.y()) / piksel, Yaricap, width() / piksel};
}

double TahtaSaati::akrep_boyu() const {
    return ibre_boylari(yer(0), soru ? soru->ayarlar.rakam_stili : QString()).akrep * piksel;
}

double TahtaSaati::yelkovan_boyu() const {
    return ibre_boylari(yer(0), soru ? soru->ayarlar.rakam_stili : QString()).yelkovan * piksel;
}

// Each clock in the middle of its share of the width, as large as its numbers let it be.
void TahtaSaati::yerlestir() {
    merkezler.clear();
    r_piksel = 0;
    if (soru && !saatler.isEmpty()) {
        const olcu::Uzantilar u = olcu::uzantilar(soru->ayarlar.rakam_stili);
        const int adet = int(saatler.size());
        const double etiket = adet > 1 ? EtiketPayi * height() : 0;
        // The extents are multiples of the radius. With two clocks at 1080 x 1080 and both extents
        // 1, the height allows 453.6 and the width 259.2, so the width decides; the centres stand
        // at x = 270 and 810.
        const double boyuna = (height() * (1 - 2 * Kenar) - etiket) / (2 * u.ust);
        const double enine = width() * (1 - 2 * Kenar) / adet / (2 * u.yan);
        r_piksel = std::max(1.0, std::min(boyuna, enine));
        const double y = height() * Kenar + (height() * (1 - 2 * Kenar) - etiket) / 2;
        for (int i = 0; i < adet; ++i)
            merkezler << QPointF(width() * (i + 0.5) / adet, y);
    }
    // Never zero, because yer divides by it.
    piksel = r_piksel > 0 ? r_piksel / Yaricap : 1;
    yuzleri_ciz();
    update();
}

void TahtaSaati::yuzleri_ciz() {
    const double oran = devicePixelRatioF();
    QImage resim(size() * oran, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::white);
    if (soru && !saatler.isEmpty()) {
        AygitYuzeyi yuzey(resim, piksel * oran);
        Tuval c(yuzey, soru->kayitlar);
        for (int i = 0; i < saatler.size(); ++i) {
            const SaatYeri y = yer(i);
            // The last argument leaves the hands off a clock to be set; paintEvent adds them.
            pdf_saat_kadrani(c, y, saatler[i].vakit, soru->ayarlar, !saatler[i].kurulur);
            if (saatler[i].etiket.isEmpty())
                continue;
            const olcu::Uzantilar u = olcu::uzantilar(soru->ayarlar.rakam_stili);
            c.yazi_tipi(c.kalin_ad(), olcu::EnBuyukPunto);
            c.dolgu_rengi(Qt::black);
            c.ortali_metin(y.x, y.y - y.r * u.ust - olcu::EnBuyukPunto, saatler[i].etiket);
        }
        c.bitir();
    }
    // Set after drawing, since piksel * oran has already counted the ratio.
    resim.setDevicePixelRatio(oran);
    yuzler = QPixmap::fromImage(resim);
}

void TahtaSaati::resizeEvent(QResizeEvent *) {
    yerlestir();
}

void TahtaSaati::paintEvent(QPaintEvent *) {
    {
        // Ends with its block: two painters may not be active on one widget at once.
        QPainter ressam(this);
        ressam.drawPixmap(0, 0, yuzler);
    }
    if (!kurulan_sira || !soru)
        return;
    AygitYuzeyi yuzey(*this, piksel);
    Tuval c(yuzey, soru->kayitlar);
    // The canvas measures angles anticlockwise from three o'clock: at three, 180 half degrees give
    // 90 - 90 = 0, and minute 0 gives 90.
    pdf_ibreler(c, yer(*kurulan_sira), {90.0 - gorunen.akrep / 2, 90.0 - 6.0 * gorunen.yelkovan},
                soru->ayarlar);
    c.bitir();
}

// The hand under the finger: the nearer of the two, and where they lie together, the hour hand
// within its reach and the minute hand beyond it.
void TahtaSaati::bas(QPointF nokta) {
    tutulan.reset();
    if (!kurulan_sira)
        return;
    donus->stop();
    const QPointF m = merkez(*kurulan_sira);
    const double akrep = dogruya_uzaklik(nokta, m, ucu(m, akrep_boyu(), gorunen.akrep / 2));
    const double yelkovan =
        dogruya_uzaklik(nokta, m, ucu(m, yelkovan_boyu(), 6.0 * gorunen.yelkovan));
    // At a radius of 400 a finger may miss a hand by 60 pixels, and hands whose distances differ
    // by less than 20 count as lying together.
    const double pay = 0.15 * r_piksel;
    if (std::min(akrep, yelkovan) > pay)
        return;
    if (std::abs(akrep - yelkovan) < 0.05 * r_piksel)
        tutulan = std::hypot(nokta.x() - m.x(), nokta.y() - m.y()) <= akrep_boyu() ? Ibre::Akrep
                                                                                   : Ibre::Yelkovan;
    else
        tutulan = akrep < yelkovan ? Ibre::Akrep : Ibre::Yelkovan;
}

void TahtaSaati::surukle(QPointF nokta) {
    if (!tutulan || !kurulan_sira)
        return;
    const double yon = saat_yonu(merkez(*kurulan_sira), nokta);
    Ibreler yeni = kurulan;
    // Each move adds the short way from the last position instead of working out the other hand
    // from the angle, so the hour survives passing twelve: from 3:58 to minute 2 the way is +4,
    // and the hour hand goes from 238 to 242, which is 4:02.
    if (*tutulan == Ibre::Yelkovan) {
        yeni.yelkovan = qRound(yon / 6) % 60;
        if (disli)
            yeni.akrep = int(sarmal(kurulan.akrep + kisa_yol(kurulan.yelkovan, yeni.yelkovan, 60),
                                    Ibreler::AkrepTuru));
    } else {
        yeni.akrep = qRound(yon * 2) % Ibreler::AkrepTuru;
        if (disli)
            yeni.yelkovan = int(sarmal(
                kurulan.yelkovan + kisa_yol(kurulan.akrep, yeni.akrep, Ibreler::AkrepTuru), 60));
    }
    // Small movements within one step send no signal, so they do not wipe a verdict.
    if (yeni != kurulan)
        ibreleri_ayarla(yeni);
}

void TahtaSaati::birak() {
    tutulan.reset();
}

void TahtaSaati::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton)
        bas(olay->position());
}

void TahtaSaati::mouseMoveEvent(QMouseEvent *olay) {
    // In a move event button() is empty; buttons() tells what is held down.
    if (olay->buttons() & Qt::LeftButton)
        surukle(olay->position());
}

void TahtaSaati::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton)
        birak();
}

bool TahtaSaati::event(QEvent *olay) {
    switch (olay->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto *dokunus = static_cast<QTouchEvent *>(olay);
        for (const QEventPoint &p : dokunus->points()) {
            // The first finger pressed owns the hand until it lifts.
            if (!parmak && p.state() == QEventPoint::Pressed) {
                parmak = p.id();
                bas(p.position());
            } else if (parmak && p.id() == *parmak) {
                if (p.state() == QEventPoint::Released) {
                    birak();
                    parmak.reset();
                } else if (p.state() == QEventPoint::Updated) {
                    surukle(p.position());
                }
            }
        }
        // A cancelled touch may bring no released point, so the hold is dropped here too.
        if (olay->type() == QEvent::TouchEnd || olay->type() == QEvent::TouchCancel) {
            birak();
            parmak.reset();
        }
        // An unaccepted TouchBegin would end the sequence for this widget and let Qt turn it into
        // mouse events.
        olay->accept();
        return true;
    }
    default:
        return QWidget::event(olay);
    }
}
