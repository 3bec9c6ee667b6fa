#pragma once
// Removes what a write cut off by a crash left in the output folder: its temporary files.

#include <QString>

// Deletes in `klasor` the regular files named the way QSaveFile names its temporary file beside
// one of our PDFs ("Analog_Saat_094512.pdf.AbCdEf", "Analog_Saat_094512_2_B_Grubu.pdf.AbCdEf"),
// and nothing else. Qt writes into an unnamed file where the file system allows it; elsewhere
// (FAT sticks, network shares) the named file lives for the whole write. A file that cannot be
// removed is left for the next write to try again.
void yarim_kalanlari_sil(const QString &klasor);
