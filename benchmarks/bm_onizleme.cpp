// One repaint of the workbench preview into an image of the preview's size.

#include "bir_kez.h"
#include "saat_cizimi.h"
#include "saat_turleri.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_Onizleme_BirBoyama(benchmark::State &state) {
    const OnizlemeTasarimi tasarim{QColor(Qt::black),
                                   QColor(Qt::black),
                                   QColor(QStringLiteral("#099369")),
                                   QColor(QStringLiteral("gray")),
                                   saat::CeyrekKala,
                                   saat::RomenRakami};
    // One image serves all iterations, so its allocation stays out of the figure; premultiplied
    // ARGB is a format Qt's raster painter draws into quickly.
    QImage resim(350, 350, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Opening and ending the painter are timed with the drawing. It has to end within the
        // pass, since the next one begins a new painter on the same image.
        QPainter painter(&resim);
        saat_ciz(painter, tasarim);
        painter.end();
        benchmark::DoNotOptimize(resim.constBits());
    }
}

} // namespace

BENCHMARK(BM_Onizleme_BirBoyama)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
