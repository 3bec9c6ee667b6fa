#pragma once
// The times the clocks of one worksheet show, decided before anything is drawn, so that the
// sheet and its answer key show the same clocks.

#include "calisma_ayarlari.h"
#include "gun_vakti.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>

// One question of a sheet. A one-clock question shows `baslangic` alone (`bitis` equals it); an
// elapsed-time question has a start and an end clock `sure` minutes apart. A matching question's
// time stands in row `eslesen_satir` of the right-hand column of its page.
struct Soru {
    GunVakti baslangic;
    GunVakti bitis;
    int sure = 0; // minutes
    int eslesen_satir = 0;

    bool operator==(const Soru &) const = default;
};

// The minute a clock of this type shows: fixed for the full, quarter and half hours, one of
// 0, 5, ..., 55 for "Saatler 5'in Katları", any of 0 ... 59 otherwise.
int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele);

// The span of an elapsed-time question, in minutes, in the steps of the clock type: whole hours
// up to 5 for "Tam Saat", half hours up to 3 hours for "Yarım", quarters up to 3 hours for the
// quarter types, five minutes up to 2 h 55 for "Saatler 5'in Katları", any up to 3 h 59 otherwise.
int sure_sec(const QString &saat_turu, QRandomGenerator &rastgele);

// Where each of the matching questions `bas` to `son` (one page) finds its time in the right-hand
// column: a uniform order in which, from two rows on, no time stands in its own clock's row.
void satirlari_karistir(QList<Soru> &sorular, qsizetype bas, qsizetype son,
                        QRandomGenerator &rastgele);

// Both planners below take the teacher's own times instead of random ones when she asked for them
// and they can be read (saatlerimle_planla); the write and the screens refuse an unreadable entry
// before planning, so its random times are never shown.

// One question per clock count (clamped to 1-50): the given clock's hour from the hour pool (in
// order from 1, or shuffled before the first clock when the hour order is "Karışık") and its
// minute from its clock type, a morning time; then, as the exercise asks, its span (in the steps
// of the same type), whether it falls after noon, or (matching) a time no other clock of its page
// shows. Each question's draws
// are made before the pool moves on, so the generator is used in the same order as ever. A
// matching page then shuffles its times so that none stands in its own clock's row. A sheet of
// several types shares its clocks out among them (turleri_dagit), shuffled after the hours when
// the order is "Karışık"; a sheet of one type draws nothing for it.
QList<Soru> sorulari_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele);

// The questions of each of `grup_sayisi` groups' sheets (clamped to 1-4). The first group's are
// what sorulari_belirle gives; every further group shuffles its hour pool before its first
// question and draws its own minutes and spans, and is planned again while it equals an earlier
// group, so neighbours never hold the same sheet.
QList<QList<Soru>> gruplari_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                    QRandomGenerator &rastgele);
