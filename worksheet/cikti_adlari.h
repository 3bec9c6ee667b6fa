#pragma once
// The names of the files a generation writes into the output folder:
// "Analog_Saat_hhmmss.pdf" and its key "Analog_Saat_hhmmss_Cevap_Anahtari.pdf"; with groups
// "Analog_Saat_hhmmss_A_Grubu.pdf" and "Analog_Saat_hhmmss_A_Grubu_Cevap_Anahtari.pdf", ...
// A generation whose stamp an earlier one already used writes under "hhmmss_2", "hhmmss_3", ...

#include <QRegularExpression>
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

// The file of a generation stamped `damga` ("094512" or "094512_2"): `grup` is empty for a
// single sheet.
inline QString ad(const QString &damga, const QString &grup, bool anahtar) {
    return Onek + damga + (grup.isEmpty() ? QString() : grup_eki(grup)) +
           (anahtar ? AnahtarEki : QString()) + Uzanti;
}

// A pattern (without anchors) for every name a generation of a time stamp matching the pattern
// `damga` may write, whatever its number; the number, when there is one, is the first capture.
inline QString ad_deseni(const QString &damga) {
    return QRegularExpression::escape(Onek) + damga + QStringLiteral("(?:_([0-9]+))?(?:_[A-D]") +
           QRegularExpression::escape(GrupSonu) + QStringLiteral(")?(?:") +
           QRegularExpression::escape(AnahtarEki) + QStringLiteral(")?") +
           QRegularExpression::escape(Uzanti);
}

// The stamp the names of a new generation at `damga` ("094512") take in `klasor`: `damga` itself
// while no file of that stamp is there (whatever its number, group or key, from any day), else
// the first "094512_2", "094512_3", ... no file bears. So a generation never replaces a file,
// and no two generations share a name. Folders do not count: a name taken by one fails to write.
QString serbest_damga(const QString &klasor, const QString &damga);

} // namespace cikti_adi
