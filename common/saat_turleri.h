#pragma once
// The fixed texts that identify clock types, numeral styles and the Roman dial labels.

#include <QList>
#include <QStringList>

namespace saat {

// Clock types in the order every list shows them; the text itself is the identifier.
const QStringList &turler();
// Numeral styles in display order.
const QStringList &rakam_stilleri();
// Dial labels from the top, clockwise: "XII", "I", ..., "XI".
const QStringList &romen_rakamlari();

inline const QString TamSaat = QStringLiteral("Tam Saat");
inline const QString CeyrekGece = QStringLiteral("Çeyrek Geçe");
inline const QString Yarim = QStringLiteral("Yarım");
inline const QString CeyrekKala = QStringLiteral("Çeyrek Kala");
inline const QString BesinKatlari = QStringLiteral("Saatler 5'in Katları");
inline const QString Karisik = QStringLiteral("Saatler Karışık");

inline const QString NormalRakam = QStringLiteral("Normal Rakam");
inline const QString RomenRakami = QStringLiteral("Romen Rakamı");
inline const QString Rakamsiz = QStringLiteral("Rakamsız");
// "Normal Rakam" with the minutes 5 ... 60 around the dial and a minute hand reaching the ticks.
inline const QString DakikaliRakam = QStringLiteral("Dakikalı Rakam");

// What a clock type asks of the times: the minute every clock shows, or the step its minutes are
// drawn in, and the spans of its elapsed-time questions (every step up to the longest).
struct TurKurali {
    QString metin;
    int sabit_dakika; // the minute every clock shows; -1 when drawn
    int dakika_adimi; // minutes are drawn from 0, adim, 2 adim, ... below 60
    int sure_adimi;   // minutes
    int en_uzun_sure; // minutes
};

// The six types' rules in the order of turler().
const QList<TurKurali> &kurallar();
// The rule of `saat_turu`. A text that is no clock type (only a hand-edited database can hold
// one, and the workbench never shows it) reads as "Saatler Karışık", which rules no time out.
const TurKurali &kurali(const QString &saat_turu);

// The clock types of a sheet of `secilen` mixed with `birlikte`, in the order of turler(); a text
// that is no clock type is left out, but `secilen` alone stays as it is.
QStringList sorulacak_turler(const QString &secilen, const QStringList &birlikte);

// The label of dial position i (0 = top) in the given numeral style; empty for "Rakamsız".
QString kadran_etiketi(const QString &rakam_stili, int konum);

// Whether the style prints the minute numbers outside the dial.
inline bool dakikali(const QString &rakam_stili) {
    return rakam_stili == DakikaliRakam;
}

} // namespace saat
