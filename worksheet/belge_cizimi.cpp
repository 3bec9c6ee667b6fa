#include "belge_cizimi.h"

#include "birimler.h"
#include "degerlendirme_tablosu.h"
#include "etkinlikler.h"
#include "pdf_tuval.h"
#include "saat_izgarasi.h"
#include "saat_yuzu.h"
#include "sayfa_cercevesi.h"
#include "sayfa_duzeni.h"
#include "sinif_listesi.h"
#include "sure_sorusu.h"
#include "unicode_haritasi.h"

#include <QBuffer>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

// Where a sheet's questions stand: one-clock questions on the teacher's grid, elapsed-time
// questions one a row, three to a page, on the rows of the nine-clock grid.
struct SoruYerleri {
    SaatIzgarasi izgara;
    int sayfadaki;
};

SoruYerleri soru_yerleri(const CalismaAyarlari &ayarlar, const etkinlik::Tanim &e) {
    if (e.iki_saatli)
        return {saat_izgarasi(duzen::VarsayilanSaatSayisi, ayarlar.rakam_stili), e.sayfadaki_soru};
    const SaatIzgarasi izgara = saat_izgarasi(ayarlar.sayfadaki_saat, ayarlar.rakam_stili);
    return {izgara, izgara.sayfadaki()};
}

// One question in slot `yuva` of its page.
void soru_ciz(PdfTuval &c, const BelgeTanimi &b, const etkinlik::Tanim &e,
              const SaatIzgarasi &izgara, int yuva, const Soru &soru) {
    const bool kagit = b.tur == BelgeTuru::Kagit;
    if (e.iki_saatli) {
        const double y = izgara.merkezler.at(yuva * izgara.sutun).y();
        if (kagit)
            pdf_sure_sorusu_ciz(c, y, izgara.r, soru, b.ayarlar);
        else
            pdf_cevapli_sure_sorusu_ciz(c, y, izgara.r, soru, b.ayarlar);
        return;
    }
    if (kagit)
        pdf_saat_ciz(c, izgara.yer(yuva), soru.baslangic, b.ayarlar);
    else
        pdf_cevapli_saat_ciz(c, izgara.yer(yuva), soru.baslangic, b.ayarlar);
}

// The question pages. The key has the same pages with the answers filled in, and neither the
// assessment band nor the class list.
void soru_sayfalari(PdfTuval &c, const BelgeTanimi &b) {
    const etkinlik::Tanim &e = etkinlik::tanimi(b.ayarlar.etkinlik);
    const SoruYerleri yerler = soru_yerleri(b.ayarlar, e);
    const bool kagit = b.tur == BelgeTuru::Kagit;
    const qsizetype toplam = b.sorular.size();
    qsizetype cizilen = 0;
    while (cizilen < toplam) {
        if (kagit)
            pdf_ust_bant(c, b.yazi, b.ayarlar.saat_turu);
        else
            pdf_anahtar_ust_bandi(c, b.yazi, b.ayarlar.saat_turu);
        pdf_grup_etiketi(c, b.yazi, b.grup);
        pdf_soru(c, b.yazi, b.ayarlar.soru_koku);
        pdf_alt_bilgi(c, b.yazi, b.tarih);

        for (int yuva = 0; yuva < yerler.sayfadaki && cizilen < toplam; ++yuva)
            soru_ciz(c, b, e, yerler.izgara, yuva, b.sorular.at(cizilen++));
        if (cizilen == toplam && kagit)
            pdf_degerlendirme_tablosu(c, W, 3.7 * cm, int(toplam));
        c.sayfayi_bitir();
    }
    if (kagit) {
        pdf_sinif_listesi_tablosu(c, W, H, b.ayarlar.meb_not);
        pdf_kapanis_alt_bilgisi(c);
        c.sayfayi_bitir();
    }
}

} // namespace

QByteArray belgeyi_ciz(const BelgeTanimi &belge) {
    QByteArray pdf;
    // Qt writes a PDF in thousands of small pieces; growing the buffer piece by piece would
    // cost more than some of the drawing. A 50-clock sheet is about 70 KB.
    pdf.reserve(128 * 1024);
    QBuffer bellek(&pdf);
    bellek.open(QIODevice::WriteOnly);
    {
        PdfTuval c(&bellek, belge.kayitlar);
        if (!c.hazir())
            return {};
        soru_sayfalari(c, belge);
        if (!c.bitir())
            return {};
    }
    bosluk_eslemelerini_duzelt(pdf);
    return pdf;
}
