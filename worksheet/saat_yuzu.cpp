#include "saat_yuzu.h"

#include "birimler.h"
#include "etkinlikler.h"
#include "kadran_olculeri.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "soru_metinleri.h"
#include "tuval.h"

#include <QColor>
#include <QLineF>
#include <QList>

#include <algorithm>
#include <array>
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

void isin_ciz(Tuval &c, double x, double y, double bas, double son, double derece) {
    const QLineF d = isin(x, y, bas, son, derece);
    c.cizgi(d.x1(), d.y1(), d.x2(), d.y2());
}

// Where the answer area under the dial starts: just below it, or below its minute numbers.
double kadran_alti(const SaatYeri &yer, const CalismaAyarlari &ayarlar) {
    return yer.y - yer.r - olcu::cevap_kaymasi(ayarlar.rakam_stili) * yer.olcek();
}

// The answer box centred on x.
void cevap_kutusu(Tuval &c, const SaatYeri &yer, double x, double alt) {
    const double s = yer.olcek();
    c.cizgi_rengi(Qt::black);
    c.cizgi_kalinligi(1);
    c.dikdortgen(x - 1 * cm * s, alt - 0.8 * cm * s, 2 * cm * s, 0.6 * cm * s, false, true);
}

// Baseline of what stands in or in place of the answer box.
double kutu_tabani(const SaatYeri &yer, double alt) {
    return alt - 0.67 * cm * yer.olcek();
}

// What a clock's words may take of its column: 5.6 cm for the 2.2 cm clock, never closer than
// 0.2 cm to the neighbours' on each side.
double yazi_genisligi(const SaatYeri &yer) {
    return std::min(5.6 * cm * yer.olcek(), yer.sutun_genisligi - 0.4 * cm);
}

// The pupil writes the time in words on these.
void yazi_cizgileri(Tuval &c, const SaatYeri &yer, double alt) {
    const double s = yer.olcek();
    const double yari = std::min(2.7 * cm * s, (yer.sutun_genisligi - 0.4 * cm) / 2);
    c.cizgi_rengi(QColor(0x80, 0x80, 0x80));
    c.cizgi_kalinligi(0.75);
    for (const double derinlik : {0.9 * cm * s, 1.6 * cm * s})
        c.cizgi(yer.x - yari, alt - derinlik, yer.x + yari, alt - derinlik);
}

// `yazi` centred on (x, y) in the fill colour set, which is `renk`; for "Rakamlar Önde" on a patch
// of paper a little larger than its ink, hiding the hands and ticks drawn before it.
void rakam_yaz(Tuval &c, const SaatYeri &yer, const CalismaAyarlari &ayarlar, QPointF taban,
               const QString &yazi, const QColor &renk) {
    if (ayarlar.rakamlar_onde) {
        const double pay = kadran::RakamPayi * yer.olcek();
        c.dolgu_rengi(Qt::white);
        const QRectF kutu =
            c.ortali_metin_kutusu(taban.x(), taban.y(), yazi).adjusted(-pay, -pay, pay, pay);
        c.dikdortgen(kutu.x(), kutu.y(), kutu.width(), kutu.height(), true, false);
        c.dolgu_rengi(renk);
    }
    c.ortali_metin(taban.x(), taban.y(), yazi);
}

// The minutes 5, 10, ..., 60 outside the dial, each centred on its five-minute tick.
void dakika_sayilari(Tuval &c, const SaatYeri &yer, const CalismaAyarlari &ayarlar) {
    const double s = yer.olcek();
    const double boy = olcu::punto(kadran::DakikaPuntosu, s);
    const QColor renk(ayarlar.dakika_renk);
    c.dolgu_rengi(renk);
    c.yazi_tipi(c.duz_ad(), boy);
    for (int i = 1; i <= 12; ++i) {
        const QPointF p =
            acidaki_nokta(yer.x, yer.y, yer.r + kadran::DakikaUzakligi * s, 90.0 - 30.0 * i);
        // Digits stand about 0.7 of the size tall: half of it below the point centres them.
        rakam_yaz(c, yer, ayarlar, {p.x(), p.y() - 0.35 * boy}, QString::number(5 * i), renk);
    }
}

// The twelve numerals inside the dial, and the minute numbers around it for "Dakikalı Rakam".
void rakamlar(Tuval &c, const SaatYeri &yer, const CalismaAyarlari &ayarlar) {
    const double s = yer.olcek();
    if (ayarlar.rakam_stili != saat::Rakamsiz) {
        c.dolgu_rengi(Qt::black);
        c.yazi_tipi(c.kalin_ad(), olcu::punto(10, s));
        for (int i = 0; i < 12; ++i) {
            const QPointF p = acidaki_nokta(yer.x, yer.y, yer.r - 12 * s, 90.0 - 30.0 * i);
            rakam_yaz(c, yer, ayarlar, {p.x(), p.y() - 3 * s},
                      saat::kadran_etiketi(ayarlar.rakam_stili, i), Qt::black);
        }
    }
    if (saat::dakikali(ayarlar.rakam_stili))
        dakika_sayilari(c, yer, ayarlar);
}

// The pupil writes the time in the box; the colon shows in the minute-hand colour set last.
void bos_kutu(Tuval &c, const SaatYeri &yer, double x, double alt) {
    cevap_kutusu(c, yer, x, alt);
    c.yazi_tipi(c.duz_ad(), olcu::punto(12, yer.olcek()));
    c.ortali_metin(x, kutu_tabani(yer, alt), QStringLiteral(":"));
}

// The answer box holding `yazi` in bold: the given time in black, the key's answer in red.
void dolu_kutu(Tuval &c, const SaatYeri &yer, double x, double alt, const QString &yazi,
               const QColor &renk) {
    cevap_kutusu(c, yer, x, alt);
    c.yazi_tipi(c.kalin_ad(), olcu::punto(12, yer.olcek()));
    c.dolgu_rengi(renk);
    c.ortali_metin(x, kutu_tabani(yer, alt), yazi);
}

// The centres of the two boxes of the times before and after noon.
std::array<double, 2> gun_kutulari(const SaatYeri &yer) {
    return {yer.x - 1.2 * cm * yer.olcek(), yer.x + 1.2 * cm * yer.olcek()};
}

void gun_bolumu_etiketleri(Tuval &c, const SaatYeri &yer, double alt) {
    const std::array<double, 2> kutular = gun_kutulari(yer);
    c.yazi_tipi(c.duz_ad(), olcu::punto(7, yer.olcek()));
    c.dolgu_rengi(Qt::black);
    c.ortali_metin(kutular[0], alt - 1.1 * cm * yer.olcek(), QStringLiteral("Öğleden önce"));
    c.ortali_metin(kutular[1], alt - 1.1 * cm * yer.olcek(), QStringLiteral("Öğleden sonra"));
}

// Over the hands, in the minute hand's colour.
void merkez_noktasi(Tuval &c, const SaatYeri &yer, const CalismaAyarlari &ayarlar) {
    c.dolgu_rengi(QColor(ayarlar.yelkovan_renk));
    c.daire(yer.x, yer.y, 0.12 * cm * yer.olcek(), true, false);
}

constexpr double OkunusBoyu = 10;
constexpr double CevapOkunusBoyu = 9;

} // namespace

void pdf_saat_kadrani(Tuval &c, const SaatYeri &yer, GunVakti vakit, const CalismaAyarlari &ayarlar,
                      bool akrep_yelkovan) {
    const double x = yer.x;
    const double y = yer.y;
    const double r = yer.r;
    const double s = yer.olcek();

    c.cizgi_kalinligi(3 * s);
    c.cizgi_rengi(QColor(ayarlar.cerceve_renk));
    c.daire(x, y, r, false, true);

    // The ticks never overlap, so each kind goes out as one path: the twelve five-minute ticks,
    // then the 48 light-grey minute ticks, whose stroke state is the one left behind.
    QList<QLineF> dakika_cizgileri;
    QList<QLineF> bes_dakika_cizgileri;
    for (int i = 0; i < 60; ++i) {
        const bool bes_kati = i % 5 == 0;
        (bes_kati ? bes_dakika_cizgileri : dakika_cizgileri)
            << isin(x, y, r, r - (bes_kati ? 6 : 3) * s, 90.0 - 6.0 * i);
    }
    c.cizgi_rengi(QColor(ayarlar.dakika_renk));
    c.cizgi_kalinligi(1.5 * s);
    c.cizgiler(bes_dakika_cizgileri);
    c.cizgi_rengi(QColor(0xd3, 0xd3, 0xd3));
    c.cizgi_kalinligi(0.5 * s);
    c.cizgiler(dakika_cizgileri);

    if (!ayarlar.rakamlar_onde)
        rakamlar(c, yer, ayarlar);

    if (akrep_yelkovan) {
        pdf_ibreler(c, yer, ibre_acilari(vakit), ayarlar);
        return;
    }
    if (ayarlar.rakamlar_onde)
        rakamlar(c, yer, ayarlar);
    merkez_noktasi(c, yer, ayarlar);
}

IbreAcilari ibre_acilari(GunVakti vakit) {
    // The hour hand moves on between the marks as the minutes pass.
    return {90.0 - 30.0 * vakit.kadran_saati() - (vakit.dakikasi() / 60.0) * 30.0,
            90.0 - 6.0 * vakit.dakikasi()};
}

IbreBoylari ibre_boylari(const SaatYeri &yer, const QString &rakam_stili) {
    const double r = yer.r;
    const double s = yer.olcek();
    // Beside the minute numbers the minute hand reaches the ticks it points at.
    if (saat::dakikali(rakam_stili))
        return {kadran::DakikaliAkrep * r, kadran::DakikaliYelkovan * r};
    return {r - 1.6 * cm * s, r - 1.0 * cm * s};
}

void pdf_ibreler(Tuval &c, const SaatYeri &yer, IbreAcilari acilar,
                 const CalismaAyarlari &ayarlar) {
    const double s = yer.olcek();
    const IbreBoylari boylar = ibre_boylari(yer, ayarlar.rakam_stili);

    c.cizgi_rengi(QColor(ayarlar.akrep_renk));
    c.cizgi_kalinligi(4 * s);
    c.cizgi_ucu(Tuval::CizgiUcu::Yuvarlak);
    isin_ciz(c, yer.x, yer.y, 0, boylar.akrep, acilar.akrep);

    c.cizgi_rengi(QColor(ayarlar.yelkovan_renk));
    c.cizgi_kalinligi(2.5 * s);
    c.cizgi_ucu(Tuval::CizgiUcu::Yuvarlak);
    isin_ciz(c, yer.x, yer.y, 0, boylar.yelkovan, acilar.yelkovan);
    if (ayarlar.rakamlar_onde)
        rakamlar(c, yer, ayarlar);
    merkez_noktasi(c, yer, ayarlar);
}

void pdf_saat_ciz(Tuval &c, const SaatYeri &yer, GunVakti vakit, const CalismaAyarlari &ayarlar,
                  const etkinlik::TekSaat &tanim) {
    const double s = yer.olcek();
    const double alt = kadran_alti(yer, ayarlar);
    pdf_saat_kadrani(c, yer, vakit, ayarlar, tanim.ibreli);
    switch (tanim.alt) {
    case etkinlik::Alt::Rakam:
        dolu_kutu(c, yer, yer.x, alt, soru_metni::verilen(vakit, tanim), Qt::black);
        break;
    case etkinlik::Alt::Cizgiler:
        yazi_cizgileri(c, yer, alt);
        break;
    case etkinlik::Alt::Okunus: {
        const QString yazi = soru_metni::verilen(vakit, tanim);
        c.yazi_tipi(c.duz_ad(),
                    okunus_boyu(c, yazi, olcu::punto(OkunusBoyu, s), yazi_genisligi(yer)));
        c.dolgu_rengi(Qt::black);
        c.ortali_metin(yer.x, kutu_tabani(yer, alt), yazi);
        break;
    }
    case etkinlik::Alt::IkiNokta:
        bos_kutu(c, yer, yer.x, alt);
        break;
    case etkinlik::Alt::IkiKutu:
        for (const double x : gun_kutulari(yer))
            bos_kutu(c, yer, x, alt);
        gun_bolumu_etiketleri(c, yer, alt);
        break;
    }
}

void pdf_cevapli_saat_ciz(Tuval &c, const SaatYeri &yer, GunVakti vakit,
                          const CalismaAyarlari &ayarlar, const etkinlik::TekSaat &tanim) {
    const double s = yer.olcek();
    const double alt = kadran_alti(yer, ayarlar);
    pdf_saat_kadrani(c, yer, vakit, ayarlar, true);
    if (tanim.alt == etkinlik::Alt::IkiKutu) {
        const std::array<double, 2> kutular = gun_kutulari(yer);
        const std::array<GunVakti, 2> vakitler = soru_metni::gun_vakitleri(vakit);
        for (int i = 0; i < 2; ++i)
            dolu_kutu(c, yer, kutular[i], alt, rakamla(vakitler[i], Bicim::YirmiDortSaat), Qt::red);
        gun_bolumu_etiketleri(c, yer, alt);
        return;
    }
    dolu_kutu(c, yer, yer.x, alt, soru_metni::cevap_rakami(vakit, tanim), Qt::red);
    // The whole day's times are read with their part of the day, a longer phrase the key may set
    // smaller to keep in its column.
    const QString yazi = soru_metni::cevap_okunusu(vakit, tanim);
    c.yazi_tipi(c.duz_ad(), okunus_boyu(c, yazi, olcu::punto(CevapOkunusBoyu, s),
                                        yazi_genisligi(yer), tanim.yirmi_dort_saat ? 0.5 : 0.8));
    c.dolgu_rengi(Qt::black);
    c.ortali_metin(yer.x, alt - 1.25 * cm * s, yazi);
}

double okunus_boyu(Tuval &c, const QString &okunus, double boy, double genislik, double en_kucuk) {
    // Advances scale with the size, so one measurement gives the size that fits; a tenth of a
    // point below it keeps rounding from pushing the words back over.
    c.yazi_tipi(c.duz_ad(), boy);
    const double olculen = c.metin_genisligi(okunus);
    if (olculen <= genislik)
        return boy;
    const double sigan = std::floor(boy * genislik / olculen * 10) / 10;
    return std::max(boy * en_kucuk, sigan);
}
