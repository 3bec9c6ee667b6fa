/*
 * Composes the error sentence shown after a failed database operation. sqlite_hatasi() reads the
 * code and detail text from the connection and hands them, through neden(), to hata_metni(), which
 * callers also use directly when SQLite itself reported no error. Call it while the connection
 * still holds the failure.
 */
#include "depo_hatasi.h"

#include "veritabani.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// Made absolute so that the message names a findable file even when the store was given a relative
// path.
QString tam_yol(const QString &yol) {
    return QDir::toNativeSeparators(QFileInfo(yol).absoluteFilePath());
}

// What went wrong, in the teacher's words, from SQLite's primary result code.
QString neden(int kod, const QString &tablo) {
    // An extended code such as SQLITE_IOERR_READ would match no case here and end in the default.
    switch (kod) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Veritabanı dosyası başka bir program tarafından kilitli");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("Veritabanı dosyası bozuk ya da bir veritabanı değil");
    case SQLITE_READONLY:
        return QStringLiteral("Veritabanı dosyası salt okunur");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
        return QStringLiteral("Veritabanı dosyasına erişilemedi");
    case SQLITE_FULL:
        return QStringLiteral("Disk dolu");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Veritabanındaki ") + tablo +
               QStringLiteral(" tablosu kaydı kabul etmedi");
    default:
        return QStringLiteral("Veritabanı hatası");
    }
}

} // namespace

QString hata_metni(const QString &neden, const QString &sonuc, const QString &yol,
                   const QString &ayrinti) {
    QString metin = neden + QStringLiteral(", ") + sonuc + QStringLiteral(": ") + tam_yol(yol);
    if (!ayrinti.isEmpty())
        metin += QStringLiteral(" (") + ayrinti + QLatin1Char(')');
    return metin;
}

QString sqlite_hatasi(const Veritabani &vt, const QString &sonuc, const QString &yol,
                      const QString &tablo) {
    return hata_metni(neden(vt.hata_kodu(), tablo), sonuc, yol, vt.hata());
}
