#include "birimler.h"
#include "saat_okunusu.h"
#include "saat_yuzu.h"
#include "soru_koku.h"
#include "soru_metinleri.h"
#include "soru_sayfasi.h"
#include "tuval.h"

#include <QColor>

namespace {

constexpr double cm = birim::cm;
constexpr double SaatX = 4.5 * cm;
constexpr double SolNoktaX = 7.3 * cm;
constexpr double SagNoktaX = 13.7 * cm;
constexpr double KutuSolu = 14.5 * cm;
constexpr double KutuGenisligi = 3 * cm;
constexpr double KutuYuksekligi = 1 * cm;
constexpr double OkunusSolu = 13.9 * cm;
// The words may run to the right-hand margin.
constexpr double OkunusGenisligi = birim::a4_genislik - 1 * cm - OkunusSolu;
constexpr double NoktaYaricapi = 0.12 * cm;
constexpr double Yaricap = 1.8 * cm;
// Room kept between one row's clock and the next.
constexpr double Bosluk = 0.4 * cm;

void nokta(Tuval &c, double x, double y) {
    c.dolgu_rengi(Qt::black);
    c.daire(x, y, NoktaYaricapi, true, false);
}

} // namespace

// The rows share the height from the question to the band five ways, on every page alike: a page
// of fewer rows keeps the same clocks in the same places and leaves the last places empty. The
// dials shrink until a row holds them when a long question or the minute numbers round them
// leave too little height.
EslestirmeSayfasi::EslestirmeSayfasi(const CalismaAyarlari &ayarlar,
                                     const etkinlik::Eslestirme &tanim)
    : tanim(tanim), ust(soru::blogun_alti(soru::satir_sayisi(ayarlar.soru_koku))),
      aralik((ust - olcu::BandinUstu) / etkinlik::Eslestirme::EnFazlaSayfadaki), r(Yaricap) {
    const double sigan =
        olcu::yuvarla((aralik - Bosluk) / (2 * olcu::uzantilar(ayarlar.rakam_stili).ust));
    if (sigan < Yaricap)
        r = sigan;
}

QList<int> EslestirmeSayfasi::sayfalar(int toplam) const {
    return etkinlik::Eslestirme::sayfalar(toplam);
}

QList<int> EslestirmeSayfasi::satirlar(int toplam) const {
    return sayfalar(toplam);
}

double EslestirmeSayfasi::satir_yuksekligi(int sorular) const {
    return aralik * sorular;
}

// Height of the clocks' centres in row `satir`.
double EslestirmeSayfasi::satir_y(int satir) const {
    return ust - aralik * (satir + 0.5);
}

void EslestirmeSayfasi::ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
                            const QList<Soru> &sorular) const {
    for (int i = 0; i < sorular.size(); ++i) {
        const double y = satir_y(i);
        pdf_saat_kadrani(c, {SaatX, y, r, 6 * cm}, sorular[i].baslangic, ayarlar, true);
        nokta(c, SolNoktaX, y);
    }
    // The right-hand column: row j holds the time of the clock matched to it.
    for (const Soru &soru : sorular) {
        const double y = satir_y(soru.eslesen_satir);
        nokta(c, SagNoktaX, y);
        c.dolgu_rengi(Qt::black);
        if (tanim.okunusla) {
            const QString yazi = soru_metni::eslesen(soru.baslangic, tanim);
            c.yazi_tipi(c.duz_ad(), okunus_boyu(c, yazi, 11, OkunusGenisligi));
            c.metin(OkunusSolu, y - 0.35 * 11, yazi);
        } else {
            c.cizgi_rengi(Qt::black);
            c.cizgi_kalinligi(1);
            c.dikdortgen(KutuSolu, y - KutuYuksekligi / 2, KutuGenisligi, KutuYuksekligi, false,
                         true);
            c.yazi_tipi(c.kalin_ad(), 16);
            c.ortali_metin(KutuSolu + KutuGenisligi / 2, y - 0.35 * 16,
                           soru_metni::eslesen(soru.baslangic, tanim));
        }
    }
    if (tur == BelgeTuru::Anahtar) {
        c.cizgi_rengi(Qt::red);
        c.cizgi_kalinligi(1.5);
        c.cizgi_ucu(Tuval::CizgiUcu::Yuvarlak);
        for (int i = 0; i < sorular.size(); ++i)
            c.cizgi(SolNoktaX, satir_y(i), SagNoktaX, satir_y(sorular[i].eslesen_satir));
    }
}
