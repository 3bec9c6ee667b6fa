/*
 * Picks the page layout for an exercise and, for one-clock and two-clock questions, splits them
 * into pages and rows and draws them. The constructors fix the grid from the settings, with the
 * stem's line count in it; ciz then places questions on that grid. It should therefore get the
 * settings the page was built with, and no more questions than sayfalar allots to a page.
 */
#include "soru_sayfasi.h"

#include "saat_yuzu.h"
#include "sayfa_duzeni.h"
#include "soru_koku.h"
#include "sure_sorusu.h"

namespace {

// Full pages of `sayfadaki` questions, the rest on the last.
QList<int> dolu_sayfalar(int toplam, int sayfadaki) {
    // Parentheses matter: they make a list of equal entries, where braces would list the two
    // numbers. With 20 questions at 9 a page it is 9, 9 and then 2; zero questions give an empty
    // list. sayfadaki must not be zero.
    QList<int> boylar(toplam / sayfadaki, sayfadaki);
    if (toplam % sayfadaki > 0)
        boylar << toplam % sayfadaki;
    return boylar;
}

// std::visit needs an overload for each kind in the variant, so a new kind does not compile until
// it is added here.
struct SayfaKur {
    const CalismaAyarlari &ayarlar;
    SoruSayfasi operator()(const etkinlik::TekSaat &t) const { return TekSaatSayfasi(ayarlar, t); }
    SoruSayfasi operator()(const etkinlik::IkiSaat &t) const { return IkiSaatSayfasi(ayarlar, t); }
    SoruSayfasi operator()(const etkinlik::Eslestirme &t) const {
        return EslestirmeSayfasi(ayarlar, t);
    }
};

} // namespace

SoruSayfasi soru_sayfasi(const CalismaAyarlari &ayarlar) {
    return std::visit(SayfaKur{ayarlar}, etkinlik::tanimi(ayarlar.etkinlik).tur);
}

TekSaatSayfasi::TekSaatSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::TekSaat &tanim)
    : tanim(tanim), izgara(saat_izgarasi(ayarlar.sayfadaki_saat, ayarlar.rakam_stili,
                                         soru::satir_sayisi(ayarlar.soru_koku))) {}

QList<int> TekSaatSayfasi::sayfalar(int toplam) const {
    return dolu_sayfalar(toplam, izgara.sayfadaki());
}

QList<int> TekSaatSayfasi::satirlar(int toplam) const {
    // The same split with a row's columns as the page size: 7 questions in 3 columns make rows of
    // 3, 3 and 1.
    return dolu_sayfalar(toplam, izgara.sutun);
}

double TekSaatSayfasi::satir_yuksekligi(int) const {
    return izgara.satir_yuksekligi;
}

void TekSaatSayfasi::ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
                         const QList<Soru> &sorular) const {
    for (int yuva = 0; yuva < sorular.size(); ++yuva) {
        if (tur == BelgeTuru::Kagit)
            pdf_saat_ciz(c, izgara.yer(yuva), sorular[yuva].baslangic, ayarlar, tanim);
        else
            pdf_cevapli_saat_ciz(c, izgara.yer(yuva), sorular[yuva].baslangic, ayarlar, tanim);
    }
}

// The grid is always the default one: the chosen clocks per page have no effect here.
IkiSaatSayfasi::IkiSaatSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim)
    : tanim(tanim), izgara(saat_izgarasi(duzen::VarsayilanSaatSayisi, ayarlar.rakam_stili,
                                         soru::satir_sayisi(ayarlar.soru_koku))) {}

QList<int> IkiSaatSayfasi::sayfalar(int toplam) const {
    return dolu_sayfalar(toplam, izgara.satir);
}

QList<int> IkiSaatSayfasi::satirlar(int toplam) const {
    return dolu_sayfalar(toplam, 1);
}

double IkiSaatSayfasi::satir_yuksekligi(int) const {
    return izgara.satir_yuksekligi;
}

void IkiSaatSayfasi::ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
                         const QList<Soru> &sorular) const {
    for (int satir = 0; satir < sorular.size(); ++satir) {
        // The centres run row by row, so this index is the row's first clock. Only its height is
        // used; the drawing sets the two dials' x itself.
        const double y = izgara.merkezler.at(satir * izgara.sutun).y();
        if (tur == BelgeTuru::Kagit)
            pdf_sure_sorusu_ciz(c, y, izgara.r, sorular[satir], ayarlar, tanim);
        else
            pdf_cevapli_sure_sorusu_ciz(c, y, izgara.r, sorular[satir], ayarlar, tanim);
    }
}
