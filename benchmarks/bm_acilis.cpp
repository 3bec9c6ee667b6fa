// Start-up: the main window (with its workbench) built and shown; and the memory the program
// needs at its peak, after start-up and the largest worksheet.

#include "analog_saat_sistemi.h"
#include "bildirim.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// While it lives, the windows of a case write into a temporary home and working directory, and
// no message box or viewer opens: a machine without a PDF program would otherwise wait on a
// "PDF açılamadı" box nobody closes. Any other message means the measured work failed.
class SessizOrtam {
    Q_DISABLE_COPY_MOVE(SessizOrtam)

  public:
    SessizOrtam() {
        hazir = ev.isValid() && QDir::setCurrent(ev.path());
        if (!hazir)
            return;
        qputenv("HOME", ev.path().toUtf8());
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            if (baslik != QStringLiteral("PDF açılamadı") && beklenmeyen.isEmpty())
                beklenmeyen = baslik + QStringLiteral(": ") + metin;
        });
    }

    ~SessizOrtam() {
        mesaj_kutusu_degistir({});
        QDir::setCurrent(eski_dizin);
        qputenv("HOME", eski_ev);
    }

    static void sessizlestir(AnalogSaatSistemi &ana_pencere) {
        ana_pencere.dosya_ac = [](const QString &) { return true; };
    }

    // False, with the case marked as failed, when the temporary home could not be made or a
    // message other than the missing viewer was shown.
    bool basarili(benchmark::State &state) const {
        if (!hazir)
            state.SkipWithError("geçici ev klasörü hazırlanamadı");
        else if (!beklenmeyen.isEmpty())
            state.SkipWithError(beklenmeyen.toUtf8().constData());
        return hazir && beklenmeyen.isEmpty();
    }

  private:
    const QByteArray eski_ev = qgetenv("HOME");
    const QString eski_dizin = QDir::currentPath();
    QTemporaryDir ev;
    bool hazir = false;
    QString beklenmeyen;
};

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
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TepeBellek_AcilisVeEnBuyukKagit)->Unit(benchmark::kMillisecond)->Iterations(3);
