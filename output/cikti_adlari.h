#pragma once
// The names of the files a generation writes into the output folder:
// "Analog_Saat_hhmmss.pdf" and its key "Analog_Saat_hhmmss_Cevap_Anahtari.pdf"; with groups
// "Analog_Saat_hhmmss_A_Grubu.pdf" and "Analog_Saat_hhmmss_A_Grubu_Cevap_Anahtari.pdf", ...
// A generation whose stamp an earlier one already used writes under "hhmmss_2", "hhmmss_3", ...
// The class list, when it goes in a file of its own, is "Analog_Saat_hhmmss_Sinif_Listesi.pdf".
// Beside them, while a set is being written, the folder's lock and the files being written carry
// names only this program makes.

#include <QRegularExpression>
#include <QString>

namespace cikti_adi {

inline const QString Onek = QStringLiteral("Analog_Saat_");
inline const QString AnahtarEki = QStringLiteral("_Cevap_Anahtari");
inline const QString Uzanti = QStringLiteral(".pdf");
inline const QString GrupSonu = QStringLiteral("_Grubu");
inline const QString SinifListesiEki = QStringLiteral("_Sinif_Listesi");

// The lock every copy of the program holds while it writes into the folder.
inline const QString KilitAdi = QStringLiteral(".morvane-yazim-kilidi");
// A file being written is ".<its name>.<six letters or digits>.morvane-yaziliyor" until it is
// put in place whole: hidden, no viewer takes it for a PDF, and no teacher names a file so.
inline const QString GeciciSonu = QStringLiteral(".morvane-yaziliyor");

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

// The set's class list in a file of its own.
inline QString sinif_listesi_adi(const QString &damga) {
    return Onek + damga + SinifListesiEki + Uzanti;
}

// A pattern (without anchors) for every name a generation of a time stamp matching the pattern
// `damga` may write, whatever its number; the number, when there is one, is the first capture.
QString ad_deseni(const QString &damga);

// The temporary name under which `ad` is written; `ek` is six letters or digits.
inline QString gecici_ad(const QString &ad, const QString &ek) {
    return QLatin1Char('.') + ad + QLatin1Char('.') + ek + GeciciSonu;
}

// Matches the whole of every temporary name gecici_ad gives a file of any generation.
const QRegularExpression &gecici_deseni();

// The stamp the names of a new generation at `damga` ("094512") take in `klasor`: `damga` itself
// while no file of that stamp is there (whatever its number, group or key, from any day), else
// the first "094512_2", "094512_3", ... no file bears. Folders do not count: a name taken by one
// fails to write. Only while the folder's lock is held does the answer stay true.
QString serbest_damga(const QString &klasor, const QString &damga);

} // namespace cikti_adi
