// Writing the largest worksheet: 50 clocks on six pages plus the class list.

#include "calisma_kagidi.h"
#include "saat_turleri.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

CalismaAyarlari elli_saat() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_turu = saat::Karisik;
    a.rakam_stili = saat::RomenRakami;
    a.saat_sayisi = 50;
    return a;
}

void BM_CalismaKagidi_50Saat(benchmark::State &state) {
    QTemporaryDir ev;
    const CalismaAyarlari ayarlar = elli_saat();
    const QDateTime an(QDate(2025, 3, 7), QTime(9, 45, 12));
    QRandomGenerator rastgele(1);
    KagitSonucu sonuc;
    for (auto _ : state) {
        sonuc = calisma_kagidi_yaz(ayarlar, ev.path(), an, rastgele);
        benchmark::DoNotOptimize(sonuc);
    }
    if (!sonuc.basarili()) {
        state.SkipWithError(sonuc.hata.toUtf8().constData());
        return;
    }
    state.counters["dosya_KB"] = double(QFileInfo(sonuc.dosya_yolu).size()) / 1000.0;
}

} // namespace

BENCHMARK(BM_CalismaKagidi_50Saat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
