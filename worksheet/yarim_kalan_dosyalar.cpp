#include "yarim_kalan_dosyalar.h"

#include "cikti_adlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void yarim_kalanlari_sil(const QString &klasor) {
    // QSaveFile appends a dot and six random ASCII letters to the name of the file it replaces.
    static const QRegularExpression gecici(
        QLatin1Char('^') + QRegularExpression::escape(cikti_adi::Onek) +
        QStringLiteral("[0-9]{6}(_[A-D]") + QRegularExpression::escape(cikti_adi::GrupSonu) +
        QStringLiteral(")?(") + QRegularExpression::escape(cikti_adi::AnahtarEki) +
        QStringLiteral(")?") + QRegularExpression::escape(cikti_adi::Uzanti) +
        QStringLiteral("\\.[A-Za-z]{6}$"));
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &dosya : dosyalar) {
        if (gecici.match(dosya.fileName()).hasMatch())
            QFile::remove(dosya.absoluteFilePath());
    }
}

EskiDosyalar damganin_dosyalarini_sil(const QString &klasor, const QString &damga) {
    EskiDosyalar sonuc;
    const QDir dizin(klasor);
    for (const QString &ad : cikti_adi::damganin_adlari(damga)) {
        const QString yol = dizin.filePath(ad);
        const QFileInfo bilgi(yol);
        if (!bilgi.isSymLink() && !bilgi.isFile())
            continue;
        if (QFile::remove(yol) || (!QFileInfo(yol).isSymLink() && !QFileInfo::exists(yol)))
            sonuc.silinen << yol;
        else
            sonuc.silinemeyen << yol;
    }
    return sonuc;
}
