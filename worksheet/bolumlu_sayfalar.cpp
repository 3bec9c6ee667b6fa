/*
 * Lays a sheet's sections onto shared pages and draws one page at a time. bolumleri_yerlestir cuts
 * the question list into rows, measures them and has akis::yerlestir place headings and rows;
 * bolumlu_sayfalar and bolumlu_sayfayi_ciz then read those stored places, so question counts and
 * drawing agree on the pages. Vertical positions grow upwards.
 */
#include "bolumlu_sayfalar.h"

#include "bolumler.h"
#include "saat_izgarasi.h"
#include "sayfa_cercevesi.h"
#include "soru_koku.h"
#include "tuval.h"

#include <variant>

namespace bolumlu {

// The flow starts one text size above IlkTaban, so a heading placed at the very top gets IlkTaban
// as its baseline.
akis::Sayfa sayfa() {
    return {soru::IlkTaban + soru::Punto, AltBilgininUstu, olcu::BandinUstu};
}

double baslik_yuksekligi(const QString &soru_koku) {
    return soru::Punto + soru::IlkTaban - soru::blogun_alti(soru::satir_sayisi(soru_koku));
}

} // namespace bolumlu

namespace {

// A row is drawn as its kind draws the first row of a page below this section's question, moved
// to where the flow puts it.
double satir_kaymasi(const BolumDuzeni &b, const akis::Yer &yer) {
    // Zero when the row's top is just where the question ends at the top of a page, negative when
    // the row lies lower.
    return yer.ust - soru::blogun_alti(soru::satir_sayisi(b.ayarlar.soru_koku));
}

} // namespace

QList<BolumDuzeni> bolumleri_yerlestir(const CalismaAyarlari &ayarlar, const QList<Soru> &sorular) {
    QList<BolumDuzeni> bolumler;
    QList<akis::Bolum> bloklar;
    qsizetype ilk = 0;
    for (const CalismaAyarlari &a : bolum::hepsi(ayarlar)) {
        BolumDuzeni b{int(bolumler.size()) + 1, a, soru_sayfasi(a), {}, {}};
        const int adet = qBound(1, a.saat_sayisi, bolum::EnFazlaSoru);
        akis::Bolum blok{bolumlu::baslik_yuksekligi(a.soru_koku), {}};
        for (const int satirdaki :
             std::visit([adet](const auto &s) { return s.satirlar(adet); }, b.sayfa)) {
            // The index runs on across sections: rows of 4 and 2 take questions 0-3 and 4-5, and
            // the next section starts at 6.
            b.satirlar << sorular.mid(ilk, satirdaki);
            ilk += satirdaki;
            blok.satirlar << std::visit(
                [satirdaki](const auto &s) { return s.satir_yuksekligi(satirdaki); }, b.sayfa);
        }
        bolumler << b;
        bloklar << blok;
    }
    const QList<akis::BolumYeri> yerler = akis::yerlestir(bloklar, bolumlu::sayfa());
    for (qsizetype i = 0; i < bolumler.size(); ++i)
        bolumler[i].yer = yerler[i];
    return bolumler;
}

QList<int> bolumlu_sayfalar(const QList<BolumDuzeni> &bolumler) {
    QList<akis::BolumYeri> yerler;
    for (const BolumDuzeni &b : bolumler)
        yerler << b.yer;
    // Rows of 3 and 3 on page 0 and 2 on page 1 give {6, 2}.
    QList<int> sayfalar(akis::sayfa_sayisi(yerler), 0);
    for (const BolumDuzeni &b : bolumler)
        for (qsizetype r = 0; r < b.satirlar.size(); ++r)
            sayfalar[b.yer.satirlar[r].sayfa] += int(b.satirlar[r].size());
    return sayfalar;
}

void bolumlu_sayfayi_ciz(Tuval &c, BelgeTuru tur, const YaziTipiCifti &yazi,
                         const QList<BolumDuzeni> &bolumler, int sayfa) {
    for (const BolumDuzeni &b : bolumler) {
        if (b.yer.baslik.sayfa == sayfa)
            pdf_soru(c, yazi, QString::number(b.sira) + QStringLiteral(". "), b.ayarlar.soru_koku,
                     b.yer.baslik.ust - soru::Punto);
        for (qsizetype r = 0; r < b.satirlar.size(); ++r) {
            const akis::Yer &yer = b.yer.satirlar[r];
            if (yer.sayfa != sayfa)
                continue;
            c.dikey_kayma(satir_kaymasi(b, yer));
            std::visit([&](const auto &s) { s.ciz(c, tur, b.ayarlar, b.satirlar[r]); }, b.sayfa);
            // Without this the next section's heading, and what the caller draws afterwards, would
            // be moved too.
            c.dikey_kayma(0);
        }
    }
}
