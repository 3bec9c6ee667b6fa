#include "sure_sorusu.h"

#include "birimler.h"
#include "etkinlikler.h"
#include "pdf_tuval.h"
#include "saat_okunusu.h"
#include "saat_yuzu.h"

#include <QColor>

namespace {

constexpr double cm = birim::cm;
constexpr double r = 2.2 * cm;
constexpr double BaslangicX = 4.5 * cm;
constexpr double BitisX = 16.5 * cm;
constexpr double OrtaX = 10.5 * cm;
// The arrow spans the gap between the two dials, which end at 6.7 and 14.3 cm.
constexpr double OkSolu = 7.2 * cm;
constexpr double OkSagi = 13.8 * cm;
constexpr double UcBoyu = 0.45 * cm;
constexpr double UcYuksekligi = 0.4 * cm;

enum class Cevap { Yok, Var };

void ok_ciz(PdfTuval &c, double y, bool saga) {
    const double kuyruk = saga ? OkSolu : OkSagi;
    const double uc = saga ? OkSagi : OkSolu;
    const double taban = saga ? uc - UcBoyu : uc + UcBoyu;
    c.cizgi_rengi(Qt::black);
    c.cizgi_kalinligi(1.5);
    // Butt ends, whatever the hands left: the shaft starts exactly at its tail.
    c.cizgi_ucu(PdfTuval::CizgiUcu::Kesik);
    c.cizgi(kuyruk, y, taban, y);
    c.dolgu_rengi(Qt::black);
    c.cokgen({{uc, y}, {taban, y + UcYuksekligi / 2}, {taban, y - UcYuksekligi / 2}}, true, false);
}

// A clock with its label below and, in the key, its time below the label.
void saat_ciz(PdfTuval &c, double x, double y, SaatVakti vakit, const CalismaAyarlari &ayarlar,
              bool ibreli, const QString &etiket, Cevap cevap) {
    pdf_saat_kadrani(c, x, y, r, vakit, ayarlar, ibreli || cevap == Cevap::Var);
    c.yazi_tipi(c.kalin_ad(), 11);
    c.dolgu_rengi(Qt::black);
    c.ortali_metin(x, y - r - 0.67 * cm, etiket);
    if (cevap == Cevap::Var) {
        c.yazi_tipi(c.kalin_ad(), 12);
        c.dolgu_rengi(Qt::red);
        c.ortali_metin(x, y - r - 1.25 * cm, saatin_rakamla_yazilisi(vakit.saat, vakit.dakika));
    }
}

void soru_ciz(PdfTuval &c, double y, const Soru &soru, const CalismaAyarlari &ayarlar,
              Cevap cevap) {
    const etkinlik::Tanim &e = etkinlik::tanimi(ayarlar.etkinlik);
    saat_ciz(c, BaslangicX, y, soru.baslangic, ayarlar, e.baslangic_ibreli,
             QStringLiteral("Başlangıç"), cevap);
    saat_ciz(c, BitisX, y, soru.bitis, ayarlar, e.bitis_ibreli, QStringLiteral("Bitiş"), cevap);

    const bool baslangic_verilir = e.verilen == etkinlik::Verilen::Baslangic;
    ok_ciz(c, y, baslangic_verilir);

    const double ok_ustu = y + 0.35 * cm;
    const double ok_alti = y - 0.75 * cm;
    c.dolgu_rengi(Qt::black);
    if (!e.sure_sorulur) {
        c.yazi_tipi(c.kalin_ad(), 12);
        c.ortali_metin(OrtaX, ok_ustu,
                       surenin_yazilisi(soru.sure) + (baslangic_verilir ? QStringLiteral(" sonra")
                                                                        : QStringLiteral(" önce")));
        return;
    }
    c.yazi_tipi(c.duz_ad(), 11);
    c.ortali_metin(OrtaX, ok_ustu, QStringLiteral("Geçen süre"));
    if (cevap == Cevap::Var) {
        c.yazi_tipi(c.kalin_ad(), 12);
        c.dolgu_rengi(Qt::red);
        c.ortali_metin(OrtaX, ok_alti, surenin_yazilisi(soru.sure));
    } else {
        c.ortali_metin(OrtaX, ok_alti, QStringLiteral("....... saat ....... dakika"));
    }
}

} // namespace

void pdf_sure_sorusu_ciz(PdfTuval &c, double y, const Soru &soru, const CalismaAyarlari &ayarlar) {
    soru_ciz(c, y, soru, ayarlar, Cevap::Yok);
}

void pdf_cevapli_sure_sorusu_ciz(PdfTuval &c, double y, const Soru &soru,
                                 const CalismaAyarlari &ayarlar) {
    soru_ciz(c, y, soru, ayarlar, Cevap::Var);
}
