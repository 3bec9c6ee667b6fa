#pragma once
// The texts a question carries on the sheet and in its key, stated once: the paper prints them and
// the screens show the very same words.

#include "etkinlikler.h"
#include "gun_vakti.h"
#include "kagit_plani.h"
#include "saat_okunusu.h"

#include <QString>

#include <array>

namespace soru_metni {

// The labels under the two clocks of an elapsed-time question.
inline const QString Baslangic = QStringLiteral("Başlangıç");
inline const QString Bitis = QStringLiteral("Bitiş");

// The digits a one-clock question writes: 00-23 for the whole day's times.
Bicim bicimi(const etkinlik::TekSaat &tanim);

// The time the pupil's sheet gives under a clock without hands: digits or words as the exercise
// asks; empty where the sheet gives none.
QString verilen(GunVakti vakit, const etkinlik::TekSaat &tanim);

// The key's digits and words of a one-clock question, the whole day's words with their part of
// the day.
QString cevap_rakami(GunVakti vakit, const etkinlik::TekSaat &tanim);
QString cevap_okunusu(GunVakti vakit, const etkinlik::TekSaat &tanim);

// The two times of day a face shows, the morning one first.
std::array<GunVakti, 2> gun_vakitleri(GunVakti vakit);

// The span given between the two clocks: "1 saat 15 dakika sonra", "… önce".
QString verilen_sure(const Soru &soru, const etkinlik::IkiSaat &tanim);

// What the matching column writes for the clock at `vakit`: digits, or words.
QString eslesen(GunVakti vakit, const etkinlik::Eslestirme &tanim);

} // namespace soru_metni
