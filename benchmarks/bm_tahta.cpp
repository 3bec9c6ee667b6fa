// The classroom board: one drag step of the minute hand (the event, then the clock redrawn whole:
// the faces kept from before, the hands drawn anew) at a 3840 x 2160 and a 1920 x 1080 board.

#include "bir_kez.h"
#include "etkinlikler.h"
#include "kagit_takimi.h"
#include "tahta_saati.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// The first question of a "Saati Göster" sheet of the default design.
TahtaSorusu gosterilecek_soru() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.etkinlik = etkinlik::SaatiGoster;
    QStringList uyarilar;
    QRandomGenerator rastgele(7);
    return tahta_sorulari(takim_belgeleri(ortak_tanim(a, QDateTime::currentDateTime(),
                                                      varsayilan_yazi_tipi_adaylari(), uyarilar),
                                          rastgele, a.grup_sayisi, true))
        .first();
}

QPointF dakikadaki_nokta(const TahtaSaati &s, int dakika) {
    const double radyan = dakika * 6.0 * std::numbers::pi / 180.0;
    const double uzaklik = 0.9 * s.yelkovan_boyu();
    return s.merkez(0) + QPointF(uzaklik * std::sin(radyan), -uzaklik * std::cos(radyan));
}

void BM_Tahta_SurukleAdimi(benchmark::State &state) {
    const QSize boy(int(state.range(0)), int(state.range(1)));
    TahtaSaati saat;
    saat.resize(boy);
    saat.goster(gosterilecek_soru());
    QImage ekran(boy, QImage::Format_ARGB32_Premultiplied);
    saat.render(&ekran); // sends the pending resize: the faces are drawn at this size
    QMouseEvent bas(QEvent::MouseButtonPress, dakikadaki_nokta(saat, 0), QPointF(), Qt::LeftButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&saat, &bas);
    int dakika = 0;
    for (auto _ : state) {
        dakika = (dakika + 1) % 60;
        QMouseEvent hareket(QEvent::MouseMove, dakikadaki_nokta(saat, dakika), QPointF(),
                            Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&saat, &hareket);
        saat.render(&ekran);
        benchmark::DoNotOptimize(ekran.constBits());
    }
    if (saat.ibreler().yelkovan != dakika)
        state.SkipWithError("the minute hand did not follow the drag");
}

} // namespace

BENCHMARK(BM_Tahta_SurukleAdimi)
    ->Args({3840, 2160})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
