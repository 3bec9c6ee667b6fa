#pragma once
// How the program tells the teacher about a failure: a one-line status on standard output and
// a Turkish message box. Tests replace the box so that nothing modal ever opens.

#include <QString>
#include <functional>

// Writes one line to standard output and flushes it, so a watching process sees it at once.
// False when it could not be written (e.g. nobody reads the output any more); that is not fatal.
bool durum_yaz(const QString &satir);

// Reports a failure: status line plus a warning box titled `baslik`.
void hata_bildir(const QString &baslik, const QString &metin);

using MesajKutusu = std::function<void(const QString &baslik, const QString &metin)>;
// Replaces the message box (pass an empty function to restore the real one).
void mesaj_kutusu_degistir(MesajKutusu kutu);
