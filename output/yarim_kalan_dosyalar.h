#pragma once
// Removes what a write cut off by a crash left in the output folder: its temporary files.

class KlasorKilidi;

// Deletes in the locked folder the regular files named the way this program names a file it is
// writing (cikti_adi::gecici_ad), and nothing else. Only a holder of the lock calls it, so no
// copy of the program is writing them at that moment: what stands is a leftover. A file that
// cannot be removed is left for the next write to try again.
void yarim_kalanlari_sil(const KlasorKilidi &kilit);
