/*
 * Builds one pattern covering the names a generation can write and uses it twice. With any six
 * digits for the stamp, inside the dot and suffix of a temporary name, it recognises files still
 * being written. With one given stamp it finds the numbers a folder already holds, from which the
 * next free stamp follows.
 */
#include "cikti_adlari.h"

#include "etkinlikler.h"

#include <QDir>
#include <QSet>

namespace cikti_adi {

QString ad_deseni(const QString &damga) {
    // Every letter of the group table, so that no group's files escape the numbering.
    QString harfler;
    for (int g = 0; g < grup::EnFazla; ++g)
        harfler += QRegularExpression::escape(grup::harfi(g));
    // The number group comes first, so it stays capture 1 for serbest_damga; the groups after it
    // are non-capturing. `damga` goes in unescaped because it is itself a pattern.
    return QRegularExpression::escape(Onek) + damga + QStringLiteral("(?:_([0-9]+))?(?:_[") +
           harfler + QLatin1Char(']') + QRegularExpression::escape(GrupSonu) +
           QStringLiteral(")?(?:") + QRegularExpression::escape(AnahtarEki) + QLatin1Char('|') +
           QRegularExpression::escape(SinifListesiEki) + QStringLiteral(")?") +
           QRegularExpression::escape(Uzanti);
}

const QRegularExpression &gecici_deseni() {
    static const QRegularExpression desen(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.") + ad_deseni(QStringLiteral("[0-9]{6}")) +
        QStringLiteral("\\.[A-Za-z0-9]{6}") + QRegularExpression::escape(GeciciSonu)));
    return desen;
}

QString serbest_damga(const QString &klasor, const QString &damga) {
    // Without case: on Windows and FAT sticks "ANALOG_SAAT_094512.PDF" is the same file.
    const QRegularExpression desen(
        QRegularExpression::anchoredPattern(ad_deseni(QRegularExpression::escape(damga))),
        QRegularExpression::CaseInsensitiveOption);
    QSet<int> alinan; // 1 stands for the bare stamp
    const QStringList adlar = QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &dosya : adlar) {
        const QRegularExpressionMatch m = desen.match(dosya);
        // A number too large for int reads as 0: it still marks the stamp as used but blocks no
        // candidate.
        if (m.hasMatch())
            alinan.insert(m.hasCaptured(1) ? m.captured(1).toInt() : 1);
    }
    if (alinan.isEmpty())
        return damga;
    // Once any file of the stamp exists the bare form is out: with only "_3" present the answer is
    // "_2", with the bare stamp and "_2" it is "_3".
    int sira = 2;
    while (alinan.contains(sira))
        ++sira;
    return damga + QStringLiteral("_%1").arg(sira);
}

} // namespace cikti_adi
