// The page preview: everything the main window's panel draws after a change (the click's
// documents planned, then group A's sheet and key drawn page by page at the panel's height), for
// the default sheet, for 50 clocks in four groups and for six sections of 50 questions in all;
// one page at the large window's height; and, through the real windows, the time from a typed
// letter to the new page in "Kâğıt Önizleme".

#include "bir_kez.h"
#include "bolumlu_kagit.h"
#include "kagit_takimi.h"
#include "sayfa_resimleri.h"
#include "sessiz_ortam.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

// The pages' height in "Kâğıt Önizleme" on a 1080-line screen. In the panel they are about 290
// pixels tall in a window of 900 x 700 and 670 in one filling a 1080-line screen (the cases' two
// arguments).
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
            const QList<QImage> resimler = sayfa_resimleri(hepsi[i], int(state.range(0)));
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

void BM_Panel_AltiBolum(benchmark::State &state) {
    panel(state, alti_bolum());
}

void BM_BuyukPencere_BirSayfa(benchmark::State &state) {
    const std::vector<BelgeTanimi> hepsi = belgeler(varsayilan_ayarlar(), QRandomGenerator(7));
    for (auto _ : state) {
        const QImage sayfa = sayfa_resmi(hepsi.front(), 0, BuyukYukseklik);
        benchmark::DoNotOptimize(sayfa.constBits());
    }
}

// Each iteration types a letter into the question and waits for the window's page to change: the
// pause the window leaves for typing, the planning and the drawing, as the teacher waits for them.
void BM_YazidanOnizlemeye(benchmark::State &state) {
    const SessizOrtam ortam;
    if (!ortam.basarili(state))
        return;
    AnalogSaatSistemi ana_pencere;
    SessizOrtam::sessizlestir(ana_pencere);
    ana_pencere.show();
    // Opened as the workbench's "Kâğıdı Önizle" opens it: the main window makes it on first use.
    ana_pencere.mutfak->btn_kagidi_onizle->click();
    const auto gorunen = [&] {
        return ana_pencere.kagit_onizleme->resim_etiketi->pixmap().cacheKey();
    };
    const auto sayfa_degisti = [&](qint64 onceki) {
        QElapsedTimer sure;
        sure.start();
        while (gorunen() == onceki && sure.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return gorunen() != onceki;
    };
    if (!ana_pencere.kagit_onizleme || !sayfa_degisti(gorunen())) {
        state.SkipWithError("ilk sayfa 5 saniyede görünmedi");
        return;
    }
    for (auto _ : state) {
        const qint64 onceki = gorunen();
        QElapsedTimer sure;
        sure.start();
        ana_pencere.soru_koku_input->insertPlainText(QStringLiteral("a"));
        if (!sayfa_degisti(onceki)) {
            state.SkipWithError("sayfa 5 saniyede değişmedi");
            return;
        }
        state.SetIterationTime(double(sure.nsecsElapsed()) / 1e9);
    }
    ortam.basarili(state);
}

} // namespace

BENCHMARK(BM_Panel_Varsayilan)
    ->Arg(290)
    ->Arg(670)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_Panel_50Saat_4Grup)
    ->Arg(290)
    ->Arg(670)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_Panel_AltiBolum)
    ->Arg(290)
    ->Arg(670)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_BuyukPencere_BirSayfa)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_YazidanOnizlemeye)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
