// The page preview: everything the main window's panel draws after a change (the click's
// documents planned, then group A's sheet and key drawn page by page at the panel's height), for
// the default sheet and for 50 clocks in four groups; and one page at the large window's height.

#include "kagit_takimi.h"
#include "sayfa_resimleri.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

// The pages' height in the panel of a main window at its opening size, and in "Kâğıt Önizleme"
// on a 1080-line screen.
constexpr int PanelYuksekligi = 380;
constexpr int BuyukYukseklik = 972;

CalismaAyarlari ayarlar(int saat_sayisi, int grup_sayisi) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_sayisi = saat_sayisi;
    a.grup_sayisi = grup_sayisi;
    return a;
}

// The documents the next click writes, planned from a copy of the window's generator.
std::vector<BelgeTanimi> belgeler(const CalismaAyarlari &a, const QRandomGenerator &rastgele) {
    QStringList uyarilar;
    QRandomGenerator kopya = rastgele;
    return takim_belgeleri(
        ortak_tanim(a, QDateTime::currentDateTime(), varsayilan_yazi_tipi_adaylari(), uyarilar),
        kopya, a.grup_sayisi, true);
}

void panel(benchmark::State &state, const CalismaAyarlari &a) {
    const QRandomGenerator rastgele(7);
    qint64 sayfalar = 0;
    for (auto _ : state) {
        const std::vector<BelgeTanimi> hepsi = belgeler(a, rastgele);
        sayfalar = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const QList<QImage> resimler = sayfa_resimleri(hepsi[i], PanelYuksekligi);
            sayfalar += resimler.size();
            benchmark::DoNotOptimize(resimler.constData());
        }
    }
    state.counters["sayfa"] = double(sayfalar);
}

void BM_Panel_Varsayilan(benchmark::State &state) {
    panel(state, varsayilan_ayarlar());
}

void BM_Panel_50Saat_4Grup(benchmark::State &state) {
    panel(state, ayarlar(50, 4));
}

void BM_BuyukPencere_BirSayfa(benchmark::State &state) {
    const std::vector<BelgeTanimi> hepsi = belgeler(varsayilan_ayarlar(), QRandomGenerator(7));
    for (auto _ : state) {
        const QImage sayfa = sayfa_resmi(hepsi.front(), 0, BuyukYukseklik);
        benchmark::DoNotOptimize(sayfa.constBits());
    }
}

} // namespace

BENCHMARK(BM_Panel_Varsayilan)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Panel_50Saat_4Grup)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BuyukPencere_BirSayfa)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
