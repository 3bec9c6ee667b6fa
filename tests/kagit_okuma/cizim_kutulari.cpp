#include "cizim_kutulari.h"

#include "birimler.h"
#include "saat_okuma.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <queue>

namespace kagit_okuma {

namespace {

constexpr double cm = birim::cm;
constexpr double Olcek = Dpi / 72.0;
// Antialiased glyph edges reach a little beyond the text layer's boxes.
constexpr int MaskePayi = 2;

bool bos(QRgb p) {
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

// The bounding boxes, in points, of the 8-connected pieces of non-white pixels.
QList<QRectF> parcalar(const QImage &resim) {
    const int w = resim.width();
    const int h = resim.height();
    std::vector<bool> gorulen(std::size_t(w) * h, false);
    QList<QRectF> sonuc;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (gorulen[std::size_t(y0) * w + x0] || bos(resim.pixel(x0, y0)))
                continue;
            int sol = x0, sag = x0, ust = y0, alt = y0, alan = 0;
            std::queue<QPoint> sira;
            sira.push({x0, y0});
            gorulen[std::size_t(y0) * w + x0] = true;
            while (!sira.empty()) {
                const QPoint p = sira.front();
                sira.pop();
                ++alan;
                sol = std::min(sol, p.x());
                sag = std::max(sag, p.x());
                ust = std::min(ust, p.y());
                alt = std::max(alt, p.y());
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || gorulen[std::size_t(y) * w + x] ||
                            bos(resim.pixel(x, y)))
                            continue;
                        gorulen[std::size_t(y) * w + x] = true;
                        sira.push({x, y});
                    }
            }
            if (alan > 4) // a stray antialiased speck is nothing drawn
                sonuc << QRectF(sol / Olcek, ust / Olcek, (sag - sol + 1) / Olcek,
                                (alt - ust + 1) / Olcek);
        }
    return sonuc;
}

// A ring of any dial the sheets draw (1.2 cm radius or more): a square piece that reaches the
// middle of each side of its box. The hands inside a dial, even when their box is square, never
// reach all four; a dot is far smaller.
bool kadran_mi(const QImage &resim, const QRectF &k) {
    if (k.width() < 2.4 * cm || qAbs(k.width() - k.height()) >= 2)
        return false;
    const QPointF o = k.center() * Olcek;
    const QPointF yari(k.width() / 2 * Olcek, k.height() / 2 * Olcek);
    const auto dolu = [&](QPointF kenar, QPointF iceri) {
        // A few pixels in, for the rounding of the box to points and back.
        for (int d = 0; d <= 5; ++d) {
            const QPoint p = (kenar + d * iceri).toPoint();
            if (resim.rect().contains(p) && !bos(resim.pixel(p)))
                return true;
        }
        return false;
    };
    return dolu(o - QPointF(0, yari.y()), {0, 1}) && dolu(o + QPointF(0, yari.y()), {0, -1}) &&
           dolu(o - QPointF(yari.x(), 0), {1, 0}) && dolu(o + QPointF(yari.x(), 0), {-1, 0});
}

bool rakamlardan(const QString &metin) {
    for (const QChar c : metin)
        if (!c.isDigit())
            return false;
    return !metin.isEmpty();
}

double uzaklik(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

SayfaCizimi sayfa_cizimi(const Poppler::Page &sayfa) {
    const QList<Kelime> sozcukler = kelimeler(sayfa);
    QImage resim = sayfa.renderToImage(Dpi, Dpi).convertToFormat(QImage::Format_RGB32);
    {
        QPainter boya(&resim);
        for (const Kelime &k : sozcukler) {
            const QRectF p(k.kutu.topLeft() * Olcek, k.kutu.size() * Olcek);
            boya.fillRect(p.adjusted(-MaskePayi, -MaskePayi, MaskePayi, MaskePayi), Qt::white);
        }
    }

    SayfaCizimi sonuc;
    QList<CizilenSey> cizimler;
    for (const QRectF &k : parcalar(resim)) {
        const bool kadran = kadran_mi(resim, k);
        if (kadran)
            sonuc.kadranlar << k;
        cizimler << CizilenSey{kadran ? QStringLiteral("kadran") : QStringLiteral("çizim"), k};
    }

    // Dials row by row from the top left, as the grid's slots run.
    std::sort(sonuc.kadranlar.begin(), sonuc.kadranlar.end(), [](const QRectF &a, const QRectF &b) {
        const int satir_a = qRound(a.center().y() / 10), satir_b = qRound(b.center().y() / 10);
        return satir_a != satir_b ? satir_a < satir_b : a.center().x() < b.center().x();
    });

    // Words inside a dial are its numerals; digits just beyond the nearest dial its minute
    // numbers, which widen that dial's box.
    QList<CizilenSey> yazilar;
    for (const Kelime &k : sozcukler) {
        qsizetype en_yakin = -1;
        double disari = 0; // from the nearest ring's outer edge, negative inside it
        for (const QRectF &d : std::as_const(sonuc.kadranlar)) {
            const double bu = uzaklik(k.kutu.center(), d.center()) - d.width() / 2;
            if (en_yakin < 0 || bu < disari) {
                en_yakin = sonuc.kadranlar.indexOf(d);
                disari = bu;
            }
        }
        if (en_yakin >= 0 && disari < 0)
            continue;
        const QRectF halka = en_yakin >= 0 ? sonuc.kadranlar[en_yakin] : QRectF();
        if (en_yakin >= 0 && rakamlardan(k.metin) && disari < 0.15 * halka.width()) {
            for (CizilenSey &c : cizimler)
                if (c.ne == QStringLiteral("kadran") && c.kutu.contains(halka))
                    c.kutu = c.kutu.united(k.kutu);
        } else {
            yazilar << CizilenSey{k.metin, k.kutu};
        }
    }

    // What lies wholly inside a drawing belongs to it.
    const QList<CizilenSey> hepsi = cizimler + yazilar;
    for (qsizetype i = 0; i < hepsi.size(); ++i) {
        const QRectF &kutu = hepsi[i].kutu;
        const bool icinde =
            std::any_of(cizimler.cbegin(), cizimler.cend(), [&](const CizilenSey &c) {
                return c.kutu != kutu && c.kutu.contains(kutu);
            });
        if (!icinde)
            sonuc.seyler << hepsi[i];
    }
    return sonuc;
}

QStringList cakisanlar(const QList<CizilenSey> &seyler) {
    QStringList sonuc;
    for (qsizetype i = 0; i < seyler.size(); ++i)
        for (qsizetype j = i + 1; j < seyler.size(); ++j)
            if (seyler[i].kutu.intersects(seyler[j].kutu))
                sonuc << seyler[i].ne + QStringLiteral(" / ") + seyler[j].ne;
    return sonuc;
}

QStringList belgede_cakisanlar(const YazilanKagit &k) {
    QStringList hepsi;
    for (int s = 0; s < k.sayfa_sayisi(); ++s)
        for (const QString &c : cakisanlar(sayfa_cizimi(*k.sayfa(s)).seyler))
            hepsi << QStringLiteral("page %1: ").arg(s + 1) + c;
    return hepsi;
}

} // namespace kagit_okuma
