#pragma once
// The Turkish texts one click's writing gives the teacher, built from its results alone: the
// status line of the window and the lines of standard output, the one message for whatever could
// not be written, and the message when the written sheets could not be opened. The window only
// shows them.

#include "calisma_kagidi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yazim_raporu {

struct Mesaj {
    QString baslik;
    QString metin;
    QString kisa; // for the status line; empty when the title says it
};

// One line per file written, group by group.
QStringList durum_satirlari(const QList<KagitVeAnahtar> &sonuclar);

// What was written, for the status line: the first sheet's file name, the other groups' by what
// follows the shared part ("…_B_Grubu.pdf"), and the keys when every written sheet has its own.
// Empty when no sheet was written.
QString yazildi(const QList<KagitVeAnahtar> &sonuclar);

// Every file of the click that could not be written, in one message; nothing when all went well.
std::optional<Mesaj> eksikler(const QList<KagitVeAnahtar> &sonuclar);

enum class Acilamama {
    GoruntuleyiciYok, // no program on the computer opens PDFs
    Baslatilamadi,    // the viewer would not start for some sheet
};

// The full paths of what `yazilanlar` (the groups whose sheet stands) wrote, since the desktop
// folder may not be called "Desktop" on the teacher's screen.
Mesaj acilamadi(const QList<KagitVeAnahtar> &yazilanlar, Acilamama neden);

} // namespace yazim_raporu
