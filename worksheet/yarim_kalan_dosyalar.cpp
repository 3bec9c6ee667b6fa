#include "yarim_kalan_dosyalar.h"

#include "cikti_adlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void yarim_kalanlari_sil(const QString &klasor) {
    // QSaveFile appends a dot and six random ASCII letters to the name of the file it writes.
    static const QRegularExpression gecici(QLatin1Char('^') +
                                           cikti_adi::ad_deseni(QStringLiteral("[0-9]{6}")) +
                                           QStringLiteral("\\.[A-Za-z]{6}$"));
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &dosya : dosyalar) {
        if (gecici.match(dosya.fileName()).hasMatch())
            QFile::remove(dosya.absoluteFilePath());
    }
}
