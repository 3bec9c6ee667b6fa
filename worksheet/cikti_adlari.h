#pragma once
// The names of the files a generation writes into the output folder:
// "Analog_Saat_hhmmss.pdf" and its key "Analog_Saat_hhmmss_Cevap_Anahtari.pdf"; with groups
// "Analog_Saat_hhmmss_A_Grubu.pdf" and "Analog_Saat_hhmmss_A_Grubu_Cevap_Anahtari.pdf", ...

#include "etkinlikler.h"

#include <QString>
#include <QStringList>

namespace cikti_adi {

inline const QString Onek = QStringLiteral("Analog_Saat_");
inline const QString AnahtarEki = QStringLiteral("_Cevap_Anahtari");
inline const QString Uzanti = QStringLiteral(".pdf");
inline const QString GrupSonu = QStringLiteral("_Grubu");

// "_A_Grubu" for group "A".
inline QString grup_eki(const QString &grup) {
    return QLatin1Char('_') + grup + GrupSonu;
}

// The file of a generation stamped `damga` ("094512"): `grup` is empty for a single sheet.
inline QString ad(const QString &damga, const QString &grup, bool anahtar) {
    return Onek + damga + (grup.isEmpty() ? QString() : grup_eki(grup)) +
           (anahtar ? AnahtarEki : QString()) + Uzanti;
}

// Every name a generation stamped `damga` may write, the keys before the sheets.
inline QStringList damganin_adlari(const QString &damga) {
    QStringList adlar;
    for (const bool anahtar : {true, false}) {
        adlar << ad(damga, QString(), anahtar);
        for (int g = 0; g < grup::EnFazla; ++g)
            adlar << ad(damga, grup::harfi(g), anahtar);
    }
    return adlar;
}

} // namespace cikti_adi
