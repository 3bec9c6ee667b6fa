#pragma once
// The Turkish texts one click's writing gives the teacher, built from its results alone: the
// status lines, the one message for whatever could not be written or removed, and the message
// when the written sheets could not be opened. The window only shows them.

#include "calisma_kagidi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yazim_raporu {

struct Mesaj {
    QString baslik;
    QString metin;
};

// One line per earlier file removed, then one per file written, group by group.
QStringList durum_satirlari(const QList<KagitVeAnahtar> &sonuclar);

// Every file of the click that could not be written and every earlier file that could not be
// removed, in one message; nothing when all went well.
std::optional<Mesaj> eksikler(const QList<KagitVeAnahtar> &sonuclar);

enum class Acilamama {
    GoruntuleyiciYok, // no program on the computer opens PDFs
    Baslatilamadi,    // the viewer would not start for some sheet
};

// The full paths of what `yazilanlar` (the groups whose sheet stands) wrote, since the desktop
// folder may not be called "Desktop" on the teacher's screen.
Mesaj acilamadi(const QList<KagitVeAnahtar> &yazilanlar, Acilamama neden);

} // namespace yazim_raporu
