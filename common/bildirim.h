#pragma once
// How the program tells the teacher about a failure: a one-line status on standard output and
// a Turkish message box. Tests replace the box so that nothing modal ever opens.

#include <QString>
#include <functional>

// How many status lines wait for the writer at most; while it is full, new lines are dropped.
constexpr int DurumKuyruguBoyu = 256;

// Queues one line for standard output and returns at once: a thread of its own writes the lines
// in order, each as soon as the reader takes it, so a reader that never reads (a terminal paused
// with Ctrl-S, a launcher's pipe nobody drains) can never stop the window. False when the line
// was dropped because the queue is full; that is not fatal. A reader that has gone costs only
// the lines, never the process.
bool durum_yaz(const QString &satir);

// Waits until every queued line is out (written, or found unwritable), giving up once no line
// has got out for `durgunluk_ms`. True when none is left. Runs at exit with a short wait, so
// the last lines reach a reader that reads; tests call it before they look at the output.
bool durum_bekle(int durgunluk_ms = 5000);

// Reports a failure: status line plus a warning box titled `baslik`.
void hata_bildir(const QString &baslik, const QString &metin);

using MesajKutusu = std::function<void(const QString &baslik, const QString &metin)>;
// Replaces the message box (pass an empty function to restore the real one).
void mesaj_kutusu_degistir(MesajKutusu kutu);
