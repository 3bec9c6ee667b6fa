/*
 * Lists the locked folder's files, hidden ones included because temporary names begin with a dot,
 * and deletes those whose whole name fits the temporary pattern.
 */
#include "yarim_kalan_dosyalar.h"

#include "cikti_adlari.h"
#include "klasor_kilidi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void yarim_kalanlari_sil(const KlasorKilidi &kilit) {
    const QFileInfoList dosyalar =
        QDir(kilit.klasor())
            .entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &dosya : dosyalar) {
        if (cikti_adi::gecici_deseni().match(dosya.fileName()).hasMatch())
            QFile::remove(dosya.absoluteFilePath());
    }
}
