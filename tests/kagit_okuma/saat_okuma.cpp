#include "saat_okuma.h"

#include "birimler.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace kagit_okuma {

namespace {

constexpr double cm = birim::cm;
constexpr double H = birim::a4_yukseklik;
constexpr double Yaricap = 2.2 * cm;

// The mean direction, in degrees, of the pixels of colour `renk` on a circle of radius
// `yaricap` points around `merkez`; NaN when there are none.
double halkadaki_yon(const QImage &resim, QPointF merkez, double yaricap, const QColor &renk) {
    double sx = 0, sy = 0;
    int sayi = 0;
    for (int adim = 0; adim < 720; ++adim) {
        const double aci = adim * 0.5 * std::numbers::pi / 180.0;
        const QPointF p =
            piksel(merkez.x() + yaricap * std::cos(aci), merkez.y() + yaricap * std::sin(aci), Dpi);
        if (yakin(resim.pixel(int(p.x()), int(p.y())), renk)) {
            sx += std::cos(aci);
            sy += std::sin(aci);
            ++sayi;
        }
    }
    return sayi ? std::atan2(sy, sx) * 180.0 / std::numbers::pi : qQNaN();
}

} // namespace

QPointF saat_merkezi(int yuva) {
    return {(4.5 + 6.0 * (yuva % 3)) * cm, H - 7.0 * cm - 6.5 * cm * (yuva / 3)};
}

bool yakin(QRgb piksel, const QColor &renk, int pay) {
    return qAbs(qRed(piksel) - renk.red()) <= pay && qAbs(qGreen(piksel) - renk.green()) <= pay &&
           qAbs(qBlue(piksel) - renk.blue()) <= pay;
}

double aci_farki(double a, double b) {
    return std::remainder(a - b, 360.0);
}

namespace {

// Reads the minute hand alone on the circle `yelkovan_halkasi` and the hour hand on
// `akrep_halkasi`, where both cross.
OkunanSaat halkalardan_oku(const QImage &resim, QPointF merkez, double yelkovan_halkasi,
                           double akrep_halkasi) {
    OkunanSaat s;
    const double yelkovan = halkadaki_yon(resim, merkez, yelkovan_halkasi, Mavi);
    s.akrep_acisi = halkadaki_yon(resim, merkez, akrep_halkasi, Kirmizi);
    s.akrep_yelkovan = !qIsNaN(yelkovan) && !qIsNaN(s.akrep_acisi);
    if (!s.akrep_yelkovan)
        return s;
    s.dakika = (qRound((90.0 - yelkovan) / 6.0) % 60 + 60) % 60;
    const int saat = qRound((90.0 - s.dakika / 2.0 - s.akrep_acisi) / 30.0);
    s.saat = ((saat % 12) + 12) % 12;
    if (s.saat == 0)
        s.saat = 12;
    return s;
}

} // namespace

// The minute hand alone crosses the circle at 27 pt (the hour hand ends at 17 pt), both cross
// at 13 pt, where the wider hour hand shows on either side of the minute hand.
OkunanSaat saati_oku(const QImage &resim, QPointF merkez) {
    return halkalardan_oku(resim, merkez, 27, 13);
}

// Beside the minute numbers the hour hand reaches half the radius and the minute hand 0.85 of it.
OkunanSaat saati_oku(const QImage &resim, QPointF merkez, double yaricap, bool dakikali) {
    return dakikali
               ? halkalardan_oku(resim, merkez, 0.68 * yaricap, 0.3 * yaricap)
               : halkalardan_oku(resim, merkez, 27 / Yaricap * yaricap, 13 / Yaricap * yaricap);
}

QList<OkunanSaat> saatleri_oku(const YazilanKagit &k, int saat_sayisi) {
    QList<OkunanSaat> okunan;
    for (int sayfa = 0; okunan.size() < saat_sayisi; ++sayfa) {
        const QImage resim = k.sayfa(sayfa)->renderToImage(Dpi, Dpi);
        for (int yuva = 0; yuva < 9 && okunan.size() < saat_sayisi; ++yuva)
            okunan << saati_oku(resim, saat_merkezi(yuva));
    }
    return okunan;
}

QList<QRgb> boya(const QImage &resim, double x, double y, double genislik, double yukseklik) {
    QList<QRgb> renkler;
    const QPoint sol_ust = piksel(x, y + yukseklik, Dpi).toPoint();
    const QPoint sag_alt = piksel(x + genislik, y, Dpi).toPoint();
    for (int py = sol_ust.y(); py < sag_alt.y(); ++py)
        for (int px = sol_ust.x(); px < sag_alt.x(); ++px)
            if (const QRgb p = resim.pixel(px, py); !yakin(p, Qt::white, 30))
                renkler << p;
    return renkler;
}

CalismaAyarlari renkli_ayarlar(const QString &tur, int saat_sayisi) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_turu = tur;
    a.saat_sayisi = saat_sayisi;
    a.akrep_renk = QStringLiteral("#ff0000");
    a.yelkovan_renk = QStringLiteral("#0000ff");
    return a;
}

QString saatin_altindaki_metin(const YazilanKagit &k, int sira) {
    const QPointF m = saat_merkezi(sira % 9);
    QStringList metinler;
    for (const Kelime &s : kelimeler(*k.sayfa(sira / 9))) {
        const QPointF orta(s.kutu.center().x(), 842.0 - s.kutu.center().y());
        if (qAbs(orta.x() - m.x()) < 2.9 * cm && orta.y() < m.y() - Yaricap &&
            orta.y() > m.y() - Yaricap - 1.6 * cm)
            metinler << s.metin;
    }
    return metinler.join(QLatin1Char(' '));
}

} // namespace kagit_okuma
