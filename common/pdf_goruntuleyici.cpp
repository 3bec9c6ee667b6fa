#include "pdf_goruntuleyici.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace {

const QString PdfTuru = QStringLiteral("application/pdf");

// The [grup] of an ini-style file as key/value pairs; the first of a repeated key counts.
QHash<QString, QString> grup_oku(const QString &yol, const QString &grup) {
    QHash<QString, QString> degerler;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return degerler;
    QTextStream akis(&dosya);
    bool icinde = false;
    while (!akis.atEnd()) {
        const QString satir = akis.readLine().trimmed();
        if (satir.startsWith(QLatin1Char('['))) {
            if (icinde)
                break; // a group is written once
            icinde = satir == QLatin1Char('[') + grup + QLatin1Char(']');
            continue;
        }
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        const QString anahtar = satir.left(esit).trimmed();
        if (icinde && esit > 0 && !degerler.contains(anahtar))
            degerler.insert(anahtar, satir.mid(esit + 1).trimmed());
    }
    return degerler;
}

QStringList liste(const QString &deger) {
    return deger.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool gizli(const QHash<QString, QString> &giris) {
    return giris.value(QStringLiteral("Hidden")) == QLatin1String("true");
}

// Desktop entries by their id: the path below an applications folder with '/' turned into
// '-'. The first folder in XDG order wins.
QHash<QString, QString> masaustu_girisleri(const QStringList &klasorler) {
    QHash<QString, QString> girisler;
    for (const QString &klasor : klasorler) {
        QDirIterator gezgin(klasor, {QStringLiteral("*.desktop")}, QDir::Files,
                            QDirIterator::Subdirectories);
        while (gezgin.hasNext()) {
            const QString yol = gezgin.next();
            QString kimlik = QDir(klasor).relativeFilePath(yol);
            kimlik.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!girisler.contains(kimlik))
                girisler.insert(kimlik, yol);
        }
    }
    return girisler;
}

} // namespace

bool pdf_goruntuleyici_var() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN) || defined(Q_OS_ANDROID)
    return true;
#else
    const QStringList uygulama_klasorleri =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    const QHash<QString, QString> girisler = masaustu_girisleri(uygulama_klasorleri);
    const auto kullanilabilir = [&girisler](const QString &kimlik) {
        const QString yol = girisler.value(kimlik);
        return !yol.isEmpty() && !gizli(grup_oku(yol, QStringLiteral("Desktop Entry")));
    };

    // What the teacher or the desktop chose for PDFs, then the desktop's own index of which
    // program opens what; both name desktop entries that must still be there.
    const QStringList secimler{QStringLiteral("Default Applications"),
                               QStringLiteral("Added Associations")};
    QList<std::pair<QString, QStringList>> listeler; // a file and the groups to read in it
    for (const QString &dosya : QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                          QStringLiteral("mimeapps.list")))
        listeler.append({dosya, secimler});
    for (const QString &klasor : uygulama_klasorleri) {
        listeler.append({QDir(klasor).filePath(QStringLiteral("mimeapps.list")), secimler});
        listeler.append({QDir(klasor).filePath(QStringLiteral("mimeinfo.cache")),
                         {QStringLiteral("MIME Cache")}});
    }
    for (const auto &[dosya, gruplar] : listeler)
        for (const QString &grup : gruplar)
            for (const QString &kimlik : liste(grup_oku(dosya, grup).value(PdfTuru)))
                if (kullanilabilir(kimlik))
                    return true;

    // The index may be missing or stale: any installed program that says it opens PDFs.
    for (auto it = girisler.cbegin(); it != girisler.cend(); ++it) {
        const auto giris = grup_oku(it.value(), QStringLiteral("Desktop Entry"));
        if (!gizli(giris) && liste(giris.value(QStringLiteral("MimeType"))).contains(PdfTuru))
            return true;
    }
    return false;
#endif
}
