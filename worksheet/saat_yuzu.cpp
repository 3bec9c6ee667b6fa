#include "saat_yuzu.h"

#include "birimler.h"
#include "etkinlikler.h"
#include "pdf_tuval.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"

#include <QColor>
#include <QLineF>
#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double cm = birim::cm;

QPointF acidaki_nokta(double x, double y, double uzaklik, double derece) {
    const double radyan = derece * std::numbers::pi / 180.0;
    return {x + uzaklik * std::cos(radyan), y + uzaklik * std::sin(radyan)};
}

// The part of the ray at `derece` from distance `bas` to distance `son` from (x, y).
QLineF isin(double x, double y, double bas, double son, double derece) {
    return {acidaki_nokta(x, y, bas, derece), acidaki_nokta(x, y, son, derece)};
}

void isin_ciz(PdfTuval &c, double x, double y, double bas, double son, double derece) {
    const QLineF d = isin(x, y, bas, son, derece);
    c.cizgi(d.x1(), d.y1(), d.x2(), d.y2());
}

void cevap_kutusu(PdfTuval &c, double x, double y, double r) {
    c.cizgi_rengi(Qt::black);
    c.cizgi_kalinligi(1);
    c.dikdortgen(x - 1 * cm, y - r - 0.8 * cm, 2 * cm, 0.6 * cm, false, true);
}

// Baseline of what stands in or in place of the answer box.
double kutu_tabani(double y, double r) {
    return y - r - 0.67 * cm;
}

// The pupil writes the time in words on these.
void yazi_cizgileri(PdfTuval &c, double x, double y, double r) {
    c.cizgi_rengi(QColor(0x80, 0x80, 0x80));
    c.cizgi_kalinligi(0.75);
    for (const double alt : {0.9 * cm, 1.6 * cm})
        c.cizgi(x - 2.7 * cm, y - r - alt, x + 2.7 * cm, y - r - alt);
}

// A clock's column is 6 cm wide; the words keep clear of the neighbours' by 0.2 cm each side.
constexpr double OkunusGenisligi = 5.6 * cm;
constexpr double OkunusBoyu = 10;
constexpr double EnKucukOkunusBoyu = 8;

} // namespace

void pdf_saat_kadrani(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                      const CalismaAyarlari &ayarlar, bool akrep_yelkovan) {
    const QColor yelkovan(ayarlar.yelkovan_renk);

    c.cizgi_kalinligi(3);
    c.cizgi_rengi(QColor(ayarlar.cerceve_renk));
    c.daire(x, y, r, false, true);

    // The ticks never overlap, so each kind goes out as one path: the twelve five-minute ticks,
    // then the 48 light-grey minute ticks, whose stroke state is the one left behind.
    QList<QLineF> dakika_cizgileri;
    QList<QLineF> bes_dakika_cizgileri;
    for (int i = 0; i < 60; ++i) {
        const bool bes_kati = i % 5 == 0;
        (bes_kati ? bes_dakika_cizgileri : dakika_cizgileri)
            << isin(x, y, r, r - (bes_kati ? 6 : 3), 90.0 - 6.0 * i);
    }
    c.cizgi_rengi(QColor(ayarlar.dakika_renk));
    c.cizgi_kalinligi(1.5);
    c.cizgiler(bes_dakika_cizgileri);
    c.cizgi_rengi(QColor(0xd3, 0xd3, 0xd3));
    c.cizgi_kalinligi(0.5);
    c.cizgiler(dakika_cizgileri);

    if (ayarlar.rakam_stili != saat::Rakamsiz) {
        c.dolgu_rengi(Qt::black);
        c.yazi_tipi(c.kalin_ad(), 10);
        for (int i = 0; i < 12; ++i) {
            const QPointF p = acidaki_nokta(x, y, r - 12, 90.0 - 30.0 * i);
            c.ortali_metin(p.x(), p.y() - 3, saat::kadran_etiketi(ayarlar.rakam_stili, i));
        }
    }

    if (akrep_yelkovan) {
        const double yelkovan_acisi = 90.0 - 6.0 * vakit.dakika;
        // The hour hand moves on between the marks as the minutes pass.
        const double akrep_acisi = 90.0 - 30.0 * vakit.saat - (vakit.dakika / 60.0) * 30.0;

        c.cizgi_rengi(QColor(ayarlar.akrep_renk));
        c.cizgi_kalinligi(4);
        c.cizgi_ucu(PdfTuval::CizgiUcu::Yuvarlak);
        isin_ciz(c, x, y, 0, r - 1.6 * cm, akrep_acisi);

        c.cizgi_rengi(yelkovan);
        c.cizgi_kalinligi(2.5);
        c.cizgi_ucu(PdfTuval::CizgiUcu::Yuvarlak);
        isin_ciz(c, x, y, 0, r - 1.0 * cm, yelkovan_acisi);
    }

    c.dolgu_rengi(yelkovan);
    c.daire(x, y, 0.12 * cm, true, false);
}

void pdf_saat_ciz(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                  const CalismaAyarlari &ayarlar) {
    const etkinlik::Tanim &e = etkinlik::tanimi(ayarlar.etkinlik);
    pdf_saat_kadrani(c, x, y, r, vakit, ayarlar, e.baslangic_ibreli);
    switch (e.alt) {
    case etkinlik::Alt::Rakam:
        cevap_kutusu(c, x, y, r);
        c.yazi_tipi(c.kalin_ad(), 12);
        c.dolgu_rengi(Qt::black);
        c.ortali_metin(x, kutu_tabani(y, r), saatin_rakamla_yazilisi(vakit.saat, vakit.dakika));
        break;
    case etkinlik::Alt::Cizgiler:
        yazi_cizgileri(c, x, y, r);
        break;
    case etkinlik::Alt::Okunus: {
        const QString okunus = saatin_okunusu(vakit.saat, vakit.dakika);
        c.yazi_tipi(c.duz_ad(), okunus_boyu(c, okunus));
        c.dolgu_rengi(Qt::black);
        c.ortali_metin(x, kutu_tabani(y, r), okunus);
        break;
    }
    case etkinlik::Alt::IkiNokta:
        cevap_kutusu(c, x, y, r);
        // No fill colour of its own: the colon shows in the minute-hand colour set above.
        c.yazi_tipi(c.duz_ad(), 12);
        c.ortali_metin(x, kutu_tabani(y, r), QStringLiteral(":"));
        break;
    }
}

void pdf_cevapli_saat_ciz(PdfTuval &c, double x, double y, double r, SaatVakti vakit,
                          const CalismaAyarlari &ayarlar) {
    pdf_saat_kadrani(c, x, y, r, vakit, ayarlar, true);
    cevap_kutusu(c, x, y, r);
    c.yazi_tipi(c.kalin_ad(), 12);
    c.dolgu_rengi(Qt::red);
    c.ortali_metin(x, kutu_tabani(y, r), saatin_rakamla_yazilisi(vakit.saat, vakit.dakika));
    c.yazi_tipi(c.duz_ad(), 9);
    c.dolgu_rengi(Qt::black);
    c.ortali_metin(x, y - r - 1.25 * cm, saatin_okunusu(vakit.saat, vakit.dakika));
}

double okunus_boyu(PdfTuval &c, const QString &okunus) {
    // Advances scale with the size, so one measurement gives the size that fits; a tenth of a
    // point below it keeps rounding from pushing the words back over.
    c.yazi_tipi(c.duz_ad(), OkunusBoyu);
    const double genislik = c.metin_genisligi(okunus);
    if (genislik <= OkunusGenisligi)
        return OkunusBoyu;
    const double sigan = std::floor(OkunusBoyu * OkunusGenisligi / genislik * 10) / 10;
    return std::max(EnKucukOkunusBoyu, sigan);
}
