#include "soru_sayfasi.h"

#include "saat_yuzu.h"
#include "sayfa_duzeni.h"
#include "sure_sorusu.h"

namespace {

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
    : tanim(tanim), izgara(saat_izgarasi(ayarlar.sayfadaki_saat, ayarlar.rakam_stili)) {}

void TekSaatSayfasi::ciz(PdfTuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
                         const QList<Soru> &sorular) const {
    for (int yuva = 0; yuva < sorular.size(); ++yuva) {
        if (tur == BelgeTuru::Kagit)
            pdf_saat_ciz(c, izgara.yer(yuva), sorular[yuva].baslangic, ayarlar, tanim);
        else
            pdf_cevapli_saat_ciz(c, izgara.yer(yuva), sorular[yuva].baslangic, ayarlar, tanim);
    }
}

IkiSaatSayfasi::IkiSaatSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim)
    : tanim(tanim), izgara(saat_izgarasi(duzen::VarsayilanSaatSayisi, ayarlar.rakam_stili)) {}

void IkiSaatSayfasi::ciz(PdfTuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
                         const QList<Soru> &sorular) const {
    for (int satir = 0; satir < sorular.size(); ++satir) {
        const double y = izgara.merkezler.at(satir * izgara.sutun).y();
        if (tur == BelgeTuru::Kagit)
            pdf_sure_sorusu_ciz(c, y, izgara.r, sorular[satir], ayarlar, tanim);
        else
            pdf_cevapli_sure_sorusu_ciz(c, y, izgara.r, sorular[satir], ayarlar, tanim);
    }
}
