// Runs the benchmarks inside a Qt application (fonts need one), headless unless told otherwise;
// exits with 1 when a case failed, so that the test suite and scripts see it.

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Shows the runs as the chosen format would, noting whether any of them failed.
class HataSayan : public benchmark::BenchmarkReporter {
  public:
    bool hata_var = false;

    bool ReportContext(const Context &baglam) override { return asil->ReportContext(baglam); }
    void ReportRuns(const std::vector<Run> &kosular) override {
        for (const Run &k : kosular)
            hata_var = hata_var || k.error_occurred;
        asil->ReportRuns(kosular);
    }
    void Finalize() override { asil->Finalize(); }

  private:
    benchmark::BenchmarkReporter *const asil = benchmark::CreateDefaultDisplayReporter();
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    HataSayan raporcu;
    benchmark::RunSpecifiedBenchmarks(&raporcu);
    benchmark::Shutdown();
    return raporcu.hata_var ? 1 : 0;
}
