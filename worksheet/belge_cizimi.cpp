#include "belge_cizimi.h"

#include "birimler.h"
#include "degerlendirme_tablosu.h"
#include "etkinlikler.h"
#include "pdf_tuval.h"
#include "saat_yuzu.h"
#include "sayfa_cercevesi.h"
#include "sinif_listesi.h"
#include "sure_sorusu.h"
#include "unicode_haritasi.h"

#include <QBuffer>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

// One question in slot `yuva` of its page: nine one-clock questions to a page on a 3 x 3 grid,
// or three elapsed-time questions, one a row.
void soru_ciz(PdfTuval &c, const BelgeTanimi &b, const etkinlik::Tanim &e, int yuva,
              const Soru &soru) {
    const bool kagit = b.tur == BelgeTuru::Kagit;
    const int satir = e.iki_saatli ? yuva : yuva / 3;
    const double y = H - 7.0 * cm - 6.5 * cm * satir;
    if (e.iki_saatli) {
        if (kagit)
            pdf_sure_sorusu_ciz(c, y, soru, b.ayarlar);
        else
            pdf_cevapli_sure_sorusu_ciz(c, y, soru, b.ayarlar);
        return;
    }
    const double x = (1.5 + 6.0 * (yuva % 3) + 3.0) * cm;
    if (kagit)
        pdf_saat_ciz(c, x, y, 2.2 * cm, soru.baslangic, b.ayarlar);
    else
        pdf_cevapli_saat_ciz(c, x, y, 2.2 * cm, soru.baslangic, b.ayarlar);
}

// The question pages. The key has the same pages with the answers filled in, and neither the
// assessment band nor the class list.
void soru_sayfalari(PdfTuval &c, const BelgeTanimi &b) {
    const etkinlik::Tanim &e = etkinlik::tanimi(b.ayarlar.etkinlik);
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

        for (int yuva = 0; yuva < e.sayfadaki_soru && cizilen < toplam; ++yuva)
            soru_ciz(c, b, e, yuva, b.sorular.at(cizilen++));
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
