#pragma once
// The questions the classroom board goes through: group A's sheet of the next set, question by
// question, each with what its clocks show, what the sheet gives and what the key answers.

#include "belge_cizimi.h"
#include "calisma_ayarlari.h"
#include "gun_vakti.h"
#include "kagit_plani.h"
#include "yazi_tipi_kaydi.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// One clock of a question as the pupil's sheet has it: with its hands, or bare for the pupil to
// set, with the label under it of a two-clock question.
struct TahtaKadrani {
    GunVakti vakit;
    bool kurulur = false; // bare on the sheet: the pupil sets the hands
    QString etiket;
};

struct TahtaSorusu {
    CalismaAyarlari ayarlar;   // the section's own (bolum::ayarlari)
    yazi_tipi::Tablo kayitlar; // the set's registered fonts, for the faces
    int bolum = 0;             // 0 for the first section
    Soru soru;

    QList<TahtaKadrani> kadranlar() const;
    // The time, or the span, the sheet gives for the pupil to show; empty for a reading question.
    QString verilen() const;
    // The answer as the key gives it: digits and words, both times of day, the span, the matched
    // time.
    QString cevap() const;
    // The time the pupil sets on the bare clock; nullopt for a reading question.
    std::optional<GunVakti> kurulacak() const;
};

// The questions of the first sheet among `belgeler` (group A's), section after section in the
// sheet's order; none when the set has no sheet.
QList<TahtaSorusu> tahta_sorulari(const std::vector<BelgeTanimi> &belgeler);
