#pragma once
// Removes what earlier writes left in the output folder: the temporary files of a write cut off
// by a crash, and the files of an earlier generation with the same time stamp.

#include <QString>
#include <QStringList>

// Deletes in `klasor` the regular files named the way QSaveFile names its temporary file beside
// one of our PDFs ("Analog_Saat_094512.pdf.AbCdEf", "Analog_Saat_094512_B_Grubu.pdf.AbCdEf"), and
// nothing else. Qt writes into an unnamed file where the file system allows it, but even then names
// one for a moment while it replaces an existing PDF; elsewhere (FAT sticks, network shares) the
// named file lives for the whole write. A file that cannot be removed is left for the next write to
// try again.
void yarim_kalanlari_sil(const QString &klasor);

// What removing an earlier generation's files of one time stamp did: full paths.
struct EskiDosyalar {
    QStringList silinen;
    QStringList silinemeyen; // still standing after the attempt
};

// Removes from `klasor` every file (or link) bearing a name that a generation stamped `damga`
// ("094512") may write: the single sheet and key and those of groups A-D, keys first, so that a
// crash part way leaves sheets without keys, never the other way round. Folders of those names
// are not the program's and stay.
EskiDosyalar damganin_dosyalarini_sil(const QString &klasor, const QString &damga);
