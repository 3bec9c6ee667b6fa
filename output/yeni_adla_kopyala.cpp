/*
 * Reads the whole source into memory, creates the target only if its name is free, writes it
 * through to the disk and removes the source last. Until that last step the source still stands,
 * so a failed copy loses nothing.
 */
#include "yeni_adla_kopyala.h"

#include "diske_yazma.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Writes all of `icerik` into `hedef`, open, and onto the disk; why not, when it was not.
std::optional<QString> tamamini_yaz(QFile &hedef, const QByteArray &icerik) {
    if (hedef.write(icerik) != icerik.size() || !hedef.flush())
        return hedef.errorString();
    return diske_yaz(hedef);
}

} // namespace

Tasima yeni_adla_kopyala(const QString &eski, const QString &yeni) {
    QFile kaynak(eski);
    if (!kaynak.open(QIODevice::ReadOnly))
        return {Tasima::Olmadi, kaynak.errorString()};
    const QByteArray icerik = kaynak.readAll();
    kaynak.close();
    if (kaynak.error() != QFileDevice::NoError)
        return {Tasima::Olmadi, kaynak.errorString()};

    QFile hedef(yeni);
    // NewOnly makes the open itself refuse a name that exists, leaving no gap between a check and
    // the creation.
    if (!hedef.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QFileInfo orada(yeni);
        // exists() follows a link and is false when the link's target is gone, so isSymLink is
        // asked as well; such a name is taken too.
        if (orada.exists() || orada.isSymLink())
            return {Tasima::AdAlinmis, {}};
        return {Tasima::Olmadi, hedef.errorString()};
    }
    if (const std::optional<QString> neden = tamamini_yaz(hedef, icerik)) {
        hedef.close();
        hedef.remove();
        return {Tasima::Olmadi, *neden};
    }
    hedef.close();
    QFile::remove(eski);
    return {Tasima::Tasindi, {}};
}
