#pragma once
// Moves a finished file to its name only while nothing else bears that name: the one file where
// each platform's way of doing that lives.

#include <QString>

struct Tasima {
    enum Durum {
        Tasindi,    // the file now stands at the new name
        AdAlinmis,  // something already bears the name; it was left as it was
        Engellendi, // another program holds the file or the name; the system's words in
                    // `sistem_hatasi`
        Olmadi,     // the system refused for another reason, given in `sistem_hatasi`
    };
    Durum durum = Olmadi;
    QString sistem_hatasi;
};

// Moves `eski` to `yeni` (both in one folder) in one step that fails, leaving both as they were,
// when a file, folder or link of the name `yeni` exists at that moment: unlike a plain rename, it
// never replaces what another program put there since the name was chosen. Where the folder
// offers no such step, copies the file into one created new at `yeni` (yeni_adla_kopyala), which
// the folder's lock keeps as safe.
Tasima uzerine_yazmadan_tasi(const QString &eski, const QString &yeni);
