// Saving and restoring settings on a database that already holds one row for each clock type.

#include "ayar_deposu.h"
#include "bir_kez.h"
#include "saat_turleri.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

CalismaAyarlari ayarlar(const QString &tur) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_turu = tur;
    return a;
}

// A database file with six rows, one per clock type.
struct AltiKayit {
    // Must stay above `depo`, whose initialiser takes its path from this folder; members go in
    // reverse order, so the store is gone before the folder is removed.
    QTemporaryDir klasor;
    AyarDeposu depo{klasor.filePath(QStringLiteral("saat_sistemi.db"))};

    // Stops at the first save that fails, so that `depo.hata()` can tell the caller why.
    bool hazirla() {
        for (const QString &tur : saat::turler())
            if (!depo.kaydet(ayarlar(tur)))
                return false;
        return true;
    }
};

void BM_AyarDeposu_Kaydet(benchmark::State &state) {
    AltiKayit db;
    if (!db.hazirla()) {
        state.SkipWithError(db.depo.hata().toUtf8().constData());
        return;
    }
    // Runs through the clock types in order, 0 to 5 and then 0 again; `at` needs saat::turler() to
    // hold at least six.
    int i = 0;
    for (auto _ : state) {
        const bool tamam = db.depo.kaydet(ayarlar(saat::turler().at(i++ % 6)));
        benchmark::DoNotOptimize(tamam);
    }
}

void BM_AyarDeposu_GeriYukle(benchmark::State &state) {
    AltiKayit db;
    if (!db.hazirla()) {
        state.SkipWithError(db.depo.hata().toUtf8().constData());
        return;
    }
    // The store and its rows are made before the loop, so the figure covers only the reading.
    for (auto _ : state) {
        auto kayit = db.depo.en_eski_kayit();
        benchmark::DoNotOptimize(kayit);
    }
}

} // namespace

// Ten repetitions are reported as their aggregates only, such as mean and deviation, not run by
// run.
BENCHMARK(BM_AyarDeposu_Kaydet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_AyarDeposu_GeriYukle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
