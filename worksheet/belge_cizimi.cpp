#include "belge_cizimi.h"

#include "birimler.h"
#include "cikti_secenekleri.h"
#include "degerlendirme_tablosu.h"
#include "gri_baski.h"
#include "saat_turleri.h"
#include "sayfa_cercevesi.h"
#include "sayfa_yuzeyi.h"
#include "sinif_listesi.h"
#include "soru_sayfasi.h"
#include "tuval.h"
#include "unicode_haritasi.h"

#include <QBuffer>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

// The note, the class table and who prepared the sheet, with the closing page's own footer.
void kapanis_sayfasi(Tuval &c, const BelgeTanimi &b) {
    pdf_sinif_listesi_tablosu(c, W, H, b.ayarlar.meb_not, b.ayarlar.ogretmen);
    pdf_kapanis_alt_bilgisi(c);
    c.sayfayi_bitir();
}

// The question pages, each laid out by the exercise's kind. The key has the same pages with the
// answers filled in, and neither the assessment band nor the class list; the sheet ends with the
// class list unless it goes in a file of its own or is left out.
void soru_sayfalari(Tuval &c, const BelgeTanimi &b) {
    const SoruSayfasi sayfa = soru_sayfasi(b.ayarlar);
    const bool kagit = b.tur == BelgeTuru::Kagit;
    const BelgeSayfalari duzen = belge_sayfalari(b);
    qsizetype cizilen = 0;
    const QStringList turler =
        saat::sorulacak_turler(b.ayarlar.saat_turu, b.ayarlar.birlikte_turler);
    for (const int sayfadaki : duzen.sorular) {
        if (kagit)
            pdf_ust_bant(c, b.yazi, turler);
        else
            pdf_anahtar_ust_bandi(c, b.yazi, turler, b.ayarlar.ogretmen);
        pdf_grup_etiketi(c, b.yazi, b.grup);
        pdf_soru(c, b.yazi, b.ayarlar.soru_koku);
        pdf_alt_bilgi(c, b.yazi, b.tarih);

        const QList<Soru> sayfadakiler = b.sorular.mid(cizilen, sayfadaki);
        std::visit([&](const auto &s) { s.ciz(c, b.tur, b.ayarlar, sayfadakiler); }, sayfa);
        cizilen += sayfadaki;
        if (cizilen == b.sorular.size() && kagit)
            pdf_degerlendirme_tablosu(c, W, 3.7 * cm, int(b.sorular.size()));
        c.sayfayi_bitir();
    }
    if (duzen.kapanis)
        kapanis_sayfasi(c, b);
}

} // namespace

BelgeSayfalari belge_sayfalari(const BelgeTanimi &belge) {
    if (belge.tur == BelgeTuru::SinifListesi)
        return {{}, true};
    const int toplam = int(belge.sorular.size());
    return {std::visit([toplam](const auto &s) { return s.sayfalar(toplam); },
                       soru_sayfasi(belge.ayarlar)),
            belge.tur == BelgeTuru::Kagit &&
                sinif_listesi::kagidin_sonunda(belge.ayarlar.sinif_listesi)};
}

bool yuzeye_ciz(SayfaYuzeyi &yuzey, const BelgeTanimi &belge) {
    Tuval c(yuzey, belge.kayitlar);
    if (!c.hazir())
        return false;
    if (belge.ayarlar.baski == baski::SiyahBeyaz)
        c.gri_bas();
    // The design's colours as the print takes them; the canvas greys the page's own.
    BelgeTanimi basilan = belge;
    basilan.ayarlar = gri::baskiya_gore(belge.ayarlar);
    if (basilan.tur == BelgeTuru::SinifListesi)
        kapanis_sayfasi(c, basilan);
    else
        soru_sayfalari(c, basilan);
    return c.bitir();
}

QByteArray belgeyi_ciz(const BelgeTanimi &belge) {
    QByteArray pdf;
    // Qt writes a PDF in thousands of small pieces; growing the buffer piece by piece would
    // cost more than some of the drawing. A 50-clock sheet is about 70 KB.
    pdf.reserve(128 * 1024);
    QBuffer bellek(&pdf);
    bellek.open(QIODevice::WriteOnly);
    {
        PdfYuzeyi yuzey(&bellek);
        if (!yuzeye_ciz(yuzey, belge))
            return {};
    }
    bosluk_eslemelerini_duzelt(pdf);
    return pdf;
}
