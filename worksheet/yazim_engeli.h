#pragma once
// What keeps a sheet from being written at all, found from its settings before anything is
// drawn: the write refuses with it, the page preview shows it instead of pages, the board says it.

#include "calisma_ayarlari.h"

#include <QString>

#include <optional>

struct YazimEngeli {
    enum Tur {
        Soru, // a question too long for its page, or more sections or questions than a sheet holds
        Saatlerim, // her own times cannot be read
    };
    Tur tur;
    QString baslik; // the message box's title
    QString metin;  // the message, also the status line
};

// The first thing in the way, in the order the teacher mends them; nothing when the sheet can be
// written.
std::optional<YazimEngeli> yazim_engeli(const CalismaAyarlari &ayarlar);
