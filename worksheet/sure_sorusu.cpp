/*
 * Draws both clocks of an elapsed-time question, the arrow between them and the span text. The
 * pupil's row and the key's row share soru_ciz and differ only in the Cevap value, so everything
 * common to them lands in the same place. The clocks' x positions are fixed, while y and the
 * radius come from the caller.
 */
#include "sure_sorusu.h"

#include "birimler.h"
#include "etkinlikler.h"
#include "saat_okunusu.h"
#include "saat_yuzu.h"
#include "soru_metinleri.h"
#include "tuval.h"

#include <QColor>

namespace {

constexpr double cm = birim::cm;
constexpr double BaslangicX = 4.5 * cm;
constexpr double BitisX = 16.5 * cm;
// Midway between the two clock centres: (4.5 + 16.5) / 2.
constexpr double OrtaX = 10.5 * cm;
// The arrow spans the gap between the two 2.2 cm dials, which end at 6.7 and 14.3 cm, and keeps
// as clear of minute numbers around them.
constexpr double OkSolu = 7.2 * cm;
constexpr double OkSagi = 13.8 * cm;
constexpr double UcBoyu = 0.45 * cm;
constexpr double UcYuksekligi = 0.4 * cm;

enum class Cevap { Yok, Var };

// tasma pulls in both ends by the same amount, so the arrow stays centred. At zero, a right arrow
// has its tail at 7.2, its head's base at 13.35 and its tip at 13.8 cm; a left one mirrors this.
void ok_ciz(Tuval &c, double y, double tasma, bool saga) {
    const double kuyruk = saga ? OkSolu + tasma : OkSagi - tasma;
    const double uc = saga ? OkSagi - tasma : OkSolu + tasma;
    const double taban = saga ? uc - UcBoyu : uc + UcBoyu;
    c.cizgi_rengi(Qt::black);
    c.cizgi_kalinligi(1.5);
    // Butt ends, whatever the hands left: the shaft starts exactly at its tail.
    c.cizgi_ucu(Tuval::CizgiUcu::Kesik);
    // The shaft stops at the head's base, or its 1.5 thickness would blunt the tip.
    c.cizgi(kuyruk, y, taban, y);
    c.dolgu_rengi(Qt::black);
    c.cokgen({{uc, y}, {taban, y + UcYuksekligi / 2}, {taban, y - UcYuksekligi / 2}}, true, false);
}

// A clock with its label below and, in the key, its time below the label.
void saat_ciz(Tuval &c, const SaatYeri &yer, GunVakti vakit, const CalismaAyarlari &ayarlar,
              bool ibreli, const QString &etiket, Cevap cevap) {
    const double s = yer.olcek();
    // The label and time hang from this height with offsets scaled by s, so they keep their
    // proportions when the dial shrinks.
    const double alt = yer.y - yer.r - olcu::cevap_kaymasi(ayarlar.rakam_stili) * s;
    // The key shows hands on both clocks, even where the exercise leaves them off.
    pdf_saat_kadrani(c, yer, vakit, ayarlar, ibreli || cevap == Cevap::Var);
    c.yazi_tipi(c.kalin_ad(), olcu::punto(11, s));
    c.dolgu_rengi(Qt::black);
    c.ortali_metin(yer.x, alt - 0.67 * cm * s, etiket);
    if (cevap == Cevap::Var) {
        c.yazi_tipi(c.kalin_ad(), olcu::punto(12, s));
        c.dolgu_rengi(Qt::red);
        c.ortali_metin(yer.x, alt - 1.25 * cm * s, rakamla(vakit));
    }
}

void soru_ciz(Tuval &c, double y, double r, const Soru &soru, const CalismaAyarlari &ayarlar,
              const etkinlik::IkiSaat &e, Cevap cevap) {
    const SaatYeri baslangic{BaslangicX, y, r, 6 * cm};
    const SaatYeri bitis{BitisX, y, r, 6 * cm};
    saat_ciz(c, baslangic, soru.baslangic, ayarlar, e.baslangic_ibreli, soru_metni::Baslangic,
             cevap);
    saat_ciz(c, bitis, soru.bitis, ayarlar, e.bitis_ibreli, soru_metni::Bitis, cevap);

    const bool baslangic_verilir = e.verilen == etkinlik::Verilen::Baslangic;
    // How far the dial and its minute numbers reach beyond where a 2.2 cm dial ends.
    const double tasma = r * olcu::uzantilar(ayarlar.rakam_stili).yan - kadran::TemelYaricap;
    // With a radius of 2.2 cm and a yan of 1.2, tasma is 0.44 cm and the arrow runs from 7.64 to
    // 13.36 cm. A smaller reach makes it negative and lengthens the arrow.
    ok_ciz(c, y, tasma, baslangic_verilir);

    const double ok_ustu = y + 0.35 * cm;
    const double ok_alti = y - 0.75 * cm;
    c.dolgu_rengi(Qt::black);
    // A given span is no answer, so sheet and key print it alike and the answer part below is
    // skipped.
    if (!e.sure_sorulur) {
        c.yazi_tipi(c.kalin_ad(), 12);
        c.ortali_metin(OrtaX, ok_ustu, soru_metni::verilen_sure(soru, e));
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

void pdf_sure_sorusu_ciz(Tuval &c, double y, double r, const Soru &soru,
                         const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim) {
    soru_ciz(c, y, r, soru, ayarlar, tanim, Cevap::Yok);
}

void pdf_cevapli_sure_sorusu_ciz(Tuval &c, double y, double r, const Soru &soru,
                                 const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim) {
    soru_ciz(c, y, r, soru, ayarlar, tanim, Cevap::Var);
}
