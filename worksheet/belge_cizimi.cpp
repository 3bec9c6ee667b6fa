#include "belge_cizimi.h"

#include "birimler.h"
#include "bolumler.h"
#include "bolumlu_sayfalar.h"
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

// The header band, with the sheet's clock types as its topic, and the group label.
void sayfa_basi(Tuval &c, const BelgeTanimi &b) {
    const QStringList konu = bolum::turleri(b.ayarlar);
    if (b.tur == BelgeTuru::Kagit)
        pdf_ust_bant(c, b.yazi, konu);
    else
        pdf_anahtar_ust_bandi(c, b.yazi, konu, b.ayarlar.ogretmen);
    pdf_grup_etiketi(c, b.yazi, b.grup);
}

// The last clock page of the sheet counts every question in its band.
void sayfa_sonu(Tuval &c, const BelgeTanimi &b, qsizetype cizilen) {
    if (cizilen == b.sorular.size() && b.tur == BelgeTuru::Kagit)
        pdf_degerlendirme_tablosu(c, W, 3.7 * cm, int(b.sorular.size()));
    c.sayfayi_bitir();
}

// A sheet of one section: each page under "SORU: ", laid out by the exercise's kind.
void tek_bolumlu_sayfalar(Tuval &c, const BelgeTanimi &b, const QList<int> &sayfalar) {
    const SoruSayfasi sayfa = soru_sayfasi(b.ayarlar);
    qsizetype cizilen = 0;
    for (const int sayfadaki : sayfalar) {
        sayfa_basi(c, b);
        pdf_soru(c, b.yazi, b.ayarlar.soru_koku);
        pdf_alt_bilgi(c, b.yazi, b.tarih);

        const QList<Soru> sayfadakiler = b.sorular.mid(cizilen, sayfadaki);
        std::visit([&](const auto &s) { s.ciz(c, b.tur, b.ayarlar, sayfadakiler); }, sayfa);
        cizilen += sayfadaki;
        sayfa_sonu(c, b, cizilen);
    }
}

// A sheet of sections: the same frame without "SORU: ", each section's heading and rows where
// they flow.
void bolumlu_kagit(Tuval &c, const BelgeTanimi &b) {
    const QList<BolumDuzeni> bolumler = bolumleri_yerlestir(b.ayarlar, b.sorular);
    const QList<int> sayfalar = bolumlu_sayfalar(bolumler);
    qsizetype cizilen = 0;
    for (int s = 0; s < sayfalar.size(); ++s) {
        sayfa_basi(c, b);
        pdf_alt_bilgi(c, b.yazi, b.tarih);
        bolumlu_sayfayi_ciz(c, b.tur, b.yazi, bolumler, s);
        cizilen += sayfalar[s];
        sayfa_sonu(c, b, cizilen);
    }
}

// The question pages. The key has the same pages with the answers filled in, and neither the
// assessment band nor the class list; the sheet ends with the class list unless it goes in a
// file of its own or is left out.
void soru_sayfalari(Tuval &c, const BelgeTanimi &b) {
    const BelgeSayfalari duzen = belge_sayfalari(b);
    if (bolum::sayisi(b.ayarlar) > 1)
        bolumlu_kagit(c, b);
    else
        tek_bolumlu_sayfalar(c, b, duzen.sorular);
    if (duzen.kapanis)
        kapanis_sayfasi(c, b);
}

} // namespace

BelgeSayfalari belge_sayfalari(const BelgeTanimi &belge) {
    if (belge.tur == BelgeTuru::SinifListesi)
        return {{}, true};
    const int toplam = int(belge.sorular.size());
    const bool kapanis = belge.tur == BelgeTuru::Kagit &&
                         sinif_listesi::kagidin_sonunda(belge.ayarlar.sinif_listesi);
    if (bolum::sayisi(belge.ayarlar) > 1)
        return {bolumlu_sayfalar(bolumleri_yerlestir(belge.ayarlar, belge.sorular)), kapanis};
    return {std::visit([toplam](const auto &s) { return s.sayfalar(toplam); },
                       soru_sayfasi(belge.ayarlar)),
            kapanis};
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
