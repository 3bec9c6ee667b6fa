// Start-up: the main window (with its workbench) built and shown; and the memory the program
// needs at its peak, after start-up and the largest worksheet.

#include "analog_saat_sistemi.h"
#include "bir_kez.h"
#include "sessiz_ortam.h"

#include <QApplication>
#include <QFile>
#include <QSpinBox>

#include <benchmark/benchmark.h>

namespace {

void BM_Acilis_AnaPencereGosterildi(benchmark::State &state) {
    const SessizOrtam ortam;
    if (!ortam.basarili(state))
        return;
    for (auto _ : state) {
        AnalogSaatSistemi ana_pencere;
        SessizOrtam::sessizlestir(ana_pencere);
        ana_pencere.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ana_pencere.isVisible());
    }
    ortam.basarili(state);
}

// Peak resident set size of this process, in megabytes, from the kernel's own count.
double tepe_bellek_mb() {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void BM_TepeBellek_AcilisVeEnBuyukKagit(benchmark::State &state) {
    const SessizOrtam ortam;
    if (!ortam.basarili(state))
        return;
    for (auto _ : state) {
        AnalogSaatSistemi ana_pencere;
        SessizOrtam::sessizlestir(ana_pencere);
        ana_pencere.show();
        ana_pencere.mutfak->spin_saat_sayisi->setValue(50);
        ana_pencere.pdf_olustur();
        QApplication::processEvents();
    }
    if (ortam.basarili(state))
        state.counters["tepe_bellek_MB"] = tepe_bellek_mb();
}

} // namespace

BENCHMARK(BM_Acilis_AnaPencereGosterildi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_TepeBellek_AcilisVeEnBuyukKagit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Apply(bir_kez_denenirse);
