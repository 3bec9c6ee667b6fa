#pragma once
// Removes the temporary files that a worksheet write cut off by a crash leaves in the output
// folder.

#include <QString>

// Deletes in `klasor` the regular files named the way QSaveFile names its temporary file beside
// one of our PDFs ("Analog_Saat_094512.pdf.AbCdEf", "Analog_Saat_094512_B_Grubu.pdf.AbCdEf"), and
// nothing else. Qt writes into an unnamed file where the file system allows it, but even then names
// one for a moment while it replaces an existing PDF; elsewhere (FAT sticks, network shares) the
// named file lives for the whole write. A file that cannot be removed is left for the next write to
// try again.
void yarim_kalanlari_sil(const QString &klasor);
