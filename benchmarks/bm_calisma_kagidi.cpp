// Writing the largest worksheet (50 clocks on six pages plus the class list) alone, with its
// six-page answer key as the program writes them, and as four groups' sheets and keys; and the
// largest elapsed-time sheet (50 questions, two clocks each, on 17 pages) and the largest matching
// sheet (50 clocks on 10 pages) with their keys; and a sheet of six sections, fifty questions in
// all, with its key, to stay within one and a half times the 50-clock sheet with its key.

#include "bir_kez.h"
#include "bolumlu_kagit.h"
#include "calisma_kagidi.h"
#include "etkinlikler.h"
#include "saat_turleri.h"

#include <QDir>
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

// Times `yaz` writing the sheet of `ayarlar` into the home `ev` and returns its last result.
template <typename Yazici>
auto olc(benchmark::State &state, const QTemporaryDir &ev, const CalismaAyarlari &ayarlar,
         Yazici yaz) {
    const QDateTime an(QDate(2025, 3, 7), QTime(9, 45, 12));
    QRandomGenerator rastgele(1);
    decltype(yaz(ayarlar, masaustu(ev.path()), an, rastgele)) sonuc;
    const QString klasor = ev.filePath(QStringLiteral("Desktop/Çıktılar"));
    for (auto _ : state) {
        // Every write at one stamp adds a numbered set; an emptied folder keeps each iteration
        // the teacher's first click of a second, not the thousandth.
        state.PauseTiming();
        QDir(klasor).removeRecursively();
        state.ResumeTiming();
        sonuc = yaz(ayarlar, masaustu(ev.path()), an, rastgele);
        benchmark::DoNotOptimize(sonuc);
    }
    return sonuc;
}

template <typename Yazici>
auto elli_saat_olc(benchmark::State &state, const QTemporaryDir &ev, Yazici yaz) {
    return olc(state, ev, elli_saat(), yaz);
}

double kilobayt(const KagitSonucu &sonuc) {
    return double(QFileInfo(sonuc.dosya_yolu).size()) / 1000.0;
}

void BM_CalismaKagidi_50Saat(benchmark::State &state) {
    const QTemporaryDir ev;
    const KagitSonucu sonuc =
        elli_saat_olc(state, ev, [](auto &&...arguman) { return calisma_kagidi_yaz(arguman...); });
    if (!sonuc.yazildi()) {
        state.SkipWithError(sonuc.hata.toUtf8().constData());
        return;
    }
    state.counters["dosya_KB"] = kilobayt(sonuc);
}

// The sheet of `ayarlar` and its key, with both files' sizes as counters.
void anahtarli_olc(benchmark::State &state, const CalismaAyarlari &ayarlar) {
    const QTemporaryDir ev;
    const KagitVeAnahtar sonuc =
        olc(state, ev, ayarlar, [](auto &&...arguman) { return cevap_anahtarli_yaz(arguman...); });
    if (!sonuc.kagit.yazildi() || !sonuc.anahtar.yazildi()) {
        state.SkipWithError((sonuc.kagit.hata + sonuc.anahtar.hata).toUtf8().constData());
        return;
    }
    state.counters["kagit_KB"] = kilobayt(sonuc.kagit);
    state.counters["anahtar_KB"] = kilobayt(sonuc.anahtar);
}

void BM_CevapAnahtarli_50Saat(benchmark::State &state) {
    anahtarli_olc(state, elli_saat());
}

void BM_GecenSure_50Soru(benchmark::State &state) {
    CalismaAyarlari ayarlar = elli_saat();
    ayarlar.etkinlik = etkinlik::GecenSureyiBul;
    anahtarli_olc(state, ayarlar);
}

// Fifty clocks matched to their times, five a page on ten pages, with the key's lines.
void BM_Eslestirme_50Saat(benchmark::State &state) {
    CalismaAyarlari ayarlar = elli_saat();
    ayarlar.etkinlik = etkinlik::SaatleriEslestir;
    anahtarli_olc(state, ayarlar);
}

void BM_AltiBolum_50Soru(benchmark::State &state) {
    anahtarli_olc(state, alti_bolum());
}

void BM_DortGrup_50Saat(benchmark::State &state) {
    const QTemporaryDir ev;
    const QList<KagitVeAnahtar> gruplar =
        elli_saat_olc(state, ev, [](const CalismaAyarlari &ayarlar, auto &&...arguman) {
            CalismaAyarlari dort_grup = ayarlar;
            dort_grup.grup_sayisi = 4;
            return gruplarla_yaz(dort_grup, arguman...);
        });
    double kb = 0;
    for (const KagitVeAnahtar &g : gruplar) {
        if (!g.kagit.yazildi() || !g.anahtar.yazildi()) {
            state.SkipWithError((g.kagit.hata + g.anahtar.hata).toUtf8().constData());
            return;
        }
        kb += kilobayt(g.kagit) + kilobayt(g.anahtar);
    }
    state.counters["dosyalar_KB"] = kb;
}

} // namespace

BENCHMARK(BM_CalismaKagidi_50Saat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_CevapAnahtarli_50Saat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_GecenSure_50Soru)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_Eslestirme_50Saat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_AltiBolum_50Soru)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
BENCHMARK(BM_DortGrup_50Saat)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bir_kez_denenirse);
