#pragma once
// The names of the files a generation writes into the output folder:
// "Analog_Saat_hhmmss.pdf" and its key "Analog_Saat_hhmmss_Cevap_Anahtari.pdf".

#include <QString>

namespace cikti_adi {

inline const QString Onek = QStringLiteral("Analog_Saat_");
inline const QString AnahtarEki = QStringLiteral("_Cevap_Anahtari");
inline const QString Uzanti = QStringLiteral(".pdf");

} // namespace cikti_adi
