#pragma once
// How the program tells the teacher what a button did: a short text in the status line of the
// window whose button it was, a copy on standard output for the terminal, and for a failure a
// Turkish message box as well. Tests replace the box so that nothing modal ever opens.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QStatusBar;

// How many status lines wait for the writer at most; while it is full, new lines are dropped.
constexpr int DurumKuyruguBoyu = 256;

// Queues one line for standard output and returns at once: a thread of its own writes the lines
// in order, each as soon as the reader takes it, so a reader that never reads (a terminal paused
// with Ctrl-S, a launcher's pipe nobody drains) can never stop the window. False when the line
// was dropped because the queue is full; that is not fatal. A reader that has gone costs only
// the lines, never the process. Lines dropped while the queue was full are counted, and the next
// line kept is preceded by one that says how many.
bool durum_yaz(const QString &satir);

// Waits until every queued line is out (written, or found unwritable), giving up once no line
// has got out for `durgunluk_ms`. True when none is left. Runs at exit with a short wait, so
// the last lines reach a reader that reads; tests call it before they look at the output.
bool durum_bekle(int durgunluk_ms = 5000);

// One outcome of a button: the short Turkish text of the status line and the lines standard
// output carries for it (none for an outcome it never reported).
struct DurumMesaji {
    QString kisa;
    QStringList satirlar;
};

// Queues the lines of `mesaj` and shows its short text in `cubuk` until the next outcome (no
// time-out); an empty one leaves the status line as it is.
void bildir(QStatusBar *cubuk, const DurumMesaji &mesaj);

// Reports a failure: a status line on standard output, `kisa` (the title when empty) in `cubuk`
// and a warning box titled `baslik`.
void hata_bildir(QStatusBar *cubuk, const QString &baslik, const QString &metin,
                 const QString &kisa = {});

using MesajKutusu = std::function<void(const QString &baslik, const QString &metin)>;
// Replaces the message box (pass an empty function to restore the real one).
void mesaj_kutusu_degistir(MesajKutusu kutu);

// Questions to the teacher, routed like the message box so tests answer them without a dialog.
using SoruKutusu = std::function<bool(const QString &baslik, const QString &metin)>;
using AdKutusu = std::function<std::optional<QString>(const QString &baslik, const QString &metin,
                                                      const QString &onerilen)>;

// Asks a yes/no question; true for yes. No is the default answer.
bool soru_sor(const QString &baslik, const QString &metin);
// Asks for a name, `onerilen` written in the box; nullopt when she cancels.
std::optional<QString> ad_sor(const QString &baslik, const QString &metin, const QString &onerilen);

// Replace the questions (pass an empty function to restore the real one).
void soru_kutusu_degistir(SoruKutusu kutu);
void ad_kutusu_degistir(AdKutusu kutu);
