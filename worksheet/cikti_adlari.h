#pragma once
// The names of the files a generation writes into the output folder:
// "Analog_Saat_hhmmss.pdf" and its key "Analog_Saat_hhmmss_Cevap_Anahtari.pdf"; with groups
// "Analog_Saat_hhmmss_A_Grubu.pdf" and "Analog_Saat_hhmmss_A_Grubu_Cevap_Anahtari.pdf", ...

#include <QString>

namespace cikti_adi {

inline const QString Onek = QStringLiteral("Analog_Saat_");
inline const QString AnahtarEki = QStringLiteral("_Cevap_Anahtari");
inline const QString Uzanti = QStringLiteral(".pdf");
inline const QString GrupSonu = QStringLiteral("_Grubu");

// "_A_Grubu" for group "A".
inline QString grup_eki(const QString &grup) {
    return QLatin1Char('_') + grup + GrupSonu;
}

} // namespace cikti_adi
