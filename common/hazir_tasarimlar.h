#pragma once
// The ready designs the program ships, one or more for each grade 1-4: each a whole sheet for
// that grade's outcomes, listed under the teacher's own and opened like them, never changed.

#include "calisma_ayarlari.h"

#include <QList>
#include <QString>

struct HazirTasarim {
    QString ad;    // as listed: "1. Sınıf – Tam ve Yarım Saatler"
    int sinif = 1; // the grade it is for
    QString amac;  // what it is for, in a sentence
    // The teacher's name is hers: the windows keep theirs when a ready design opens.
    CalismaAyarlari ayarlar;
};

namespace hazir_tasarim {

// By grade, in the order the list shows them.
const QList<HazirTasarim> &hepsi();

// The ready design named `ad` (spaces at either end dropped, as the teacher's names are); null
// when there is none.
const HazirTasarim *bul(const QString &ad);

} // namespace hazir_tasarim
