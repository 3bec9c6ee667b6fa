#include "cikti_adlari.h"

#include <QDir>
#include <QSet>

namespace cikti_adi {

QString serbest_damga(const QString &klasor, const QString &damga) {
    // Without case: on Windows and FAT sticks "ANALOG_SAAT_094512.PDF" is the same file.
    const QRegularExpression desen(
        QRegularExpression::anchoredPattern(ad_deseni(QRegularExpression::escape(damga))),
        QRegularExpression::CaseInsensitiveOption);
    QSet<int> alinan; // 1 stands for the bare stamp
    const QStringList adlar = QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &dosya : adlar) {
        const QRegularExpressionMatch m = desen.match(dosya);
        if (m.hasMatch())
            alinan.insert(m.hasCaptured(1) ? m.captured(1).toInt() : 1);
    }
    if (alinan.isEmpty())
        return damga;
    int sira = 2;
    while (alinan.contains(sira))
        ++sira;
    return damga + QStringLiteral("_%1").arg(sira);
}

} // namespace cikti_adi
