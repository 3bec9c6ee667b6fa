#pragma once
// Test support for the crash tests: what the child writes at each step, and running the child
// until a SIGKILL at a chosen moment.

#include "calisma_ayarlari.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

namespace oldurme {

// The settings of save number `sira`: the clock types, exercises and group counts in turn, the
// number in the question.
CalismaAyarlari kayit(int sira);

// The worksheet of write number `sira`: 50 clocks, three file names in turn so that most writes
// replace a complete earlier file.
CalismaAyarlari kagit_ayarlari();
QDateTime kagit_ani(int sira);

// The group write of number `sira` (at kagit_ani(sira)): 10 clocks, two to four groups, so that
// every time stamp sees a generation of other groups than its last; the question carries the
// number, so that every file tells which generation wrote it.
CalismaAyarlari grup_ayarlari(int sira);
QString uretim_etiketi(int sira);

struct Sonuc {
    QStringList satirlar; // what the child reported as done, one line per finished step
    QString hata;         // why the run was not a clean kill; empty when it was
};

// Starts `program` with `argumanlar`, waits for its line "hazir", lets it work for `sure` and
// kills it with SIGKILL.
Sonuc calistir_ve_oldur(
    const QString &program, const QStringList &argumanlar, std::chrono::microseconds sure,
    const QProcessEnvironment &ortam = QProcessEnvironment::systemEnvironment());

} // namespace oldurme
