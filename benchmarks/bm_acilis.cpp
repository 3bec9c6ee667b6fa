// Start-up: the main window (with its workbench) built and shown; and the memory the program
// needs at its peak, after start-up and the largest worksheet.

#include "analog_saat_sistemi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Acilis_AnaPencereGosterildi(benchmark::State &state) {
    for (auto _ : state) {
        AnalogSaatSistemi ana_pencere;
        ana_pencere.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ana_pencere.isVisible());
    }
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
    QTemporaryDir ev;
    const QByteArray eski_ev = qgetenv("HOME");
    qputenv("HOME", ev.path().toUtf8());
    for (auto _ : state) {
        AnalogSaatSistemi ana_pencere;
        ana_pencere.dosya_ac = [](const QString &) { return true; };
        ana_pencere.show();
        ana_pencere.mutfak->spin_saat_sayisi->setValue(50);
        ana_pencere.pdf_olustur();
        QApplication::processEvents();
    }
    qputenv("HOME", eski_ev);
    state.counters["tepe_bellek_MB"] = tepe_bellek_mb();
}

} // namespace

BENCHMARK(BM_Acilis_AnaPencereGosterildi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TepeBellek_AcilisVeEnBuyukKagit)->Unit(benchmark::kMillisecond)->Iterations(3);
