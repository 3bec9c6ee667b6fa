/*
 * Turns the number of clocks into four score ranges and draws them as a two-row band, an orange
 * title row above a white row of four cells. The drawing function takes its limits from
 * puan_araliklari, so the printed ranges depend only on the clock count passed in.
 */
#include "degerlendirme_tablosu.h"

#include "birimler.h"
#include "tuval.h"

namespace {

constexpr double cm = birim::cm;
constexpr double BantGenisligi = 17 * cm;
constexpr double SatirYuksekligi = 0.8 * cm;

} // namespace

// The cut-offs are 40, 70 and 90 percent, truncated to whole answers, and each later range starts
// one above the previous end, so no score falls in two. Nine clocks give 3, 6 and 8, hence 0-3,
// 4-6, 7-8 and 9-9; one clock gives 0-0, 1-0, 1-0 and 1-1.
QList<PuanAraligi> puan_araliklari(int toplam_saat) {
    const int a = int(0.4 * toplam_saat);
    const int b = int(0.7 * toplam_saat);
    const int c = int(0.9 * toplam_saat);
    return {
        {0, a, QStringLiteral("Geliştirilmeli")},
        {a + 1, b, QStringLiteral("Yeterli")},
        {b + 1, c, QStringLiteral("İyi")},
        {c + 1, toplam_saat, QStringLiteral("Çok İyi")},
    };
}

void pdf_degerlendirme_tablosu(Tuval &c, double genislik, double y_pozisyonu, int toplam_saat) {
    const double sol = (genislik - BantGenisligi) / 2;

    c.dolgu_rengi(QColor(0xe6, 0x7e, 0x22));
    c.cizgi_rengi(Qt::black);
    c.cizgi_kalinligi(1);
    c.yuvarlak_dikdortgen(sol, y_pozisyonu, BantGenisligi, SatirYuksekligi, 0.1 * cm, true, true);

    c.dolgu_rengi(Qt::white);
    c.yazi_tipi(c.kalin_ad(), 10);
    c.ortali_metin(genislik / 2, y_pozisyonu + 0.25 * cm,
                   QStringLiteral("SÜREÇ ODAKLI DEĞERLENDİRME ÖLÇEĞİ"));

    // y grows upwards, so the lower row's bottom edge lies one row height below the title row's.
    const double alt = y_pozisyonu - SatirYuksekligi;
    c.dolgu_rengi(Qt::white);
    c.dikdortgen(sol, alt, BantGenisligi, SatirYuksekligi, true, true);

    const double hucre = BantGenisligi / 4;
    c.dolgu_rengi(Qt::black);
    c.yazi_tipi(c.duz_ad(), 9);
    const QList<PuanAraligi> araliklar = puan_araliklari(toplam_saat);
    for (int i = 0; i < araliklar.size(); ++i) {
        const double hucre_solu = sol + i * hucre;
        if (i > 0)
            c.cizgi(hucre_solu, alt, hucre_solu, alt + SatirYuksekligi);
        const PuanAraligi &aralik = araliklar.at(i);
        // A level no score reaches (one to three questions) stays an empty cell rather than
        // printing a range that runs backwards.
        if (aralik.alt > aralik.ust)
            continue;
        c.ortali_metin(hucre_solu + hucre / 2, alt + 0.25 * cm,
                       QStringLiteral("[  ] %1-%2 Doğru (%3)")
                           .arg(aralik.alt)
                           .arg(aralik.ust)
                           .arg(aralik.duzey));
    }
}
