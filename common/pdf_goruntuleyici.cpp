#include "pdf_goruntuleyici.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace {

const QString PdfTuru = QStringLiteral("application/pdf");

using Grup = QHash<QString, QString>;

// The groups of an ini-style file by name, each as key/value pairs; the first of a repeated key
// counts.
QHash<QString, Grup> gruplari_oku(const QString &yol) {
    QHash<QString, Grup> gruplar;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return gruplar;
    QTextStream akis(&dosya);
    Grup *grup = nullptr;
    while (!akis.atEnd()) {
        const QString satir = akis.readLine().trimmed();
        if (satir.startsWith(QLatin1Char('[')) && satir.endsWith(QLatin1Char(']'))) {
            grup = &gruplar[satir.mid(1, satir.size() - 2)];
            continue;
        }
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        const QString anahtar = satir.left(esit).trimmed();
        if (grup && esit > 0 && !grup->contains(anahtar))
            grup->insert(anahtar, satir.mid(esit + 1).trimmed());
    }
    return gruplar;
}

Grup masaustu_girisi(const QString &yol) {
    return gruplari_oku(yol).value(QStringLiteral("Desktop Entry"));
}

QStringList liste(const QString &deger) {
    return deger.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool gizli(const Grup &giris) {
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
        return !yol.isEmpty() && !gizli(masaustu_girisi(yol));
    };

    // What the teacher or the desktop chose for PDFs, then the desktop's own index of which
    // program opens what; both name desktop entries that must still be there.
    QStringList listeler = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                     QStringLiteral("mimeapps.list"));
    for (const QString &klasor : uygulama_klasorleri)
        listeler << QDir(klasor).filePath(QStringLiteral("mimeapps.list"))
                 << QDir(klasor).filePath(QStringLiteral("mimeinfo.cache"));
    for (const QString &dosya : listeler) {
        const QHash<QString, Grup> gruplar = gruplari_oku(dosya);
        for (const QString &grup :
             {QStringLiteral("Default Applications"), QStringLiteral("Added Associations"),
              QStringLiteral("MIME Cache")})
            for (const QString &kimlik : liste(gruplar.value(grup).value(PdfTuru)))
                if (kullanilabilir(kimlik))
                    return true;
    }

    // The index may be missing or stale: any installed program that says it opens PDFs.
    for (auto it = girisler.cbegin(); it != girisler.cend(); ++it) {
        const Grup giris = masaustu_girisi(it.value());
        if (!gizli(giris) && liste(giris.value(QStringLiteral("MimeType"))).contains(PdfTuru))
            return true;
    }
    return false;
#endif
}
