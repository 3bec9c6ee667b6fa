#pragma once
// How a Turkish speaker reads a clock aloud: "Saat üç", "Saat biri çeyrek geçiyor",
// "Saat yediye çeyrek var".

#include "gun_vakti.h"

#include <QString>

// `saat` 1-12, `dakika` 0-59. Past the half hour the time is read against the next hour.
QString saatin_okunusu(int saat, int dakika);

// "HH:MM" with two digits each, the hour 01-12.
QString saatin_rakamla_yazilisi(int saat, int dakika);

// A span of `dakika` minutes (1 or more) as "2 saat 15 dakika", "2 saat" or "35 dakika".
QString surenin_yazilisi(int dakika);

// The digits of `vakit`: "HH:MM" on the 12-hour face (hour 01-12, as the dial reads) or in the
// 24-hour form (00-23).
enum class Bicim { OnIkiSaat, YirmiDortSaat };
QString rakamla(GunVakti vakit, Bicim bicim = Bicim::OnIkiSaat);

// The words of `vakit` as the dial reads it, or with the part of the day before them:
// "Öğleden sonra saat üçü yirmi geçiyor".
enum class GunBolumu { Soylenmez, Soylenir };
QString okunus(GunVakti vakit, GunBolumu bolum = GunBolumu::Soylenmez);
