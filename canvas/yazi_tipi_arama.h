#pragma once
// Finds the TrueType pair the documents are drawn with and registers it as
// "Arial-TR"/"Arial-Bold-TR".

#include <QList>
#include <QString>
#include <QStringList>

// File paths of a regular and a bold TrueType file that belong together.
struct YaziTipiAdayi {
    QString duz;
    QString kalin;
};

// The names a document draws its regular and its bold texts with.
struct YaziTipiCifti {
    QString duz;
    QString kalin;
};

// Folder of the data files shipped with the program: <appdir>/../share/morvane when installed
// (<appdir>/share/morvane on Windows); a program run from its build folder has none and uses the
// current working directory.
QString kaynak_dizini();

// "arial.ttf" and "arialbd.ttf" in `dizin`.
YaziTipiAdayi arial_adayi(const QString &dizin);

// "LiberationSans-Regular.ttf" and "LiberationSans-Bold.ttf" in `dizin`.
YaziTipiAdayi liberation_adayi(const QString &dizin);

// The search order: Arial in the resource directory, in "C:/Windows/Fonts/" and the system's,
// then the metric-compatible Liberation Sans of the system and, last, of the resource directory.
QList<YaziTipiAdayi> varsayilan_yazi_tipi_adaylari();

// Registers the first usable candidate and returns ("Arial-TR", "Arial-Bold-TR"); without one,
// ("Helvetica", "Helvetica-Bold"). A candidate whose regular file is missing is skipped
// silently; one whose bold file is missing or whose files Qt cannot load is skipped with a
// Turkish warning appended to `uyarilar`.
YaziTipiCifti yazi_tiplerini_hazirla(const QList<YaziTipiAdayi> &adaylar, QStringList &uyarilar);
