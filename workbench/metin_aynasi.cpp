/*
 * Finds the shared start and end of two plain texts and replaces the middle through a cursor; a
 * mirror object runs this on one document whenever the other reports a change, with a flag that
 * stops the echo.
 */
#include "metin_aynasi.h"

#include <QScopedValueRollback>
#include <QTextCursor>

#include <algorithm>

void metni_aktar(const QString &yeni, QTextDocument &hedef) {
    // A document's plain text has one character for each of its positions, paragraph ends too.
    const QString eski = hedef.toPlainText();
    if (eski == yeni)
        return;
    const qsizetype enaz = std::min(eski.size(), yeni.size());
    qsizetype bas = 0;
    while (bas < enaz && eski[bas] == yeni[bas])
        ++bas;
    // Stopping at enaz - bas keeps the shared end from overlapping the shared start: for "aa" to
    // "aaa", bas is 2 and son 0, so one "a" goes in at position 2.
    qsizetype son = 0;
    while (son < enaz - bas && eski[eski.size() - 1 - son] == yeni[yeni.size() - 1 - son])
        ++son;
    QTextCursor secim(&hedef);
    secim.setPosition(int(bas));
    secim.setPosition(int(eski.size() - son), QTextCursor::KeepAnchor);
    secim.insertText(yeni.mid(bas, yeni.size() - son - bas));
}

MetinAynasi::MetinAynasi(QTextDocument *kaynak_, QTextDocument *ayna_, QObject *parent)
    : QObject(parent), kaynak(kaynak_), ayna(ayna_) {
    aktar(kaynak, ayna);
    connect(kaynak, &QTextDocument::contentsChanged, this, [this] { aktar(kaynak, ayna); });
    connect(ayna, &QTextDocument::contentsChanged, this, [this] { aktar(ayna, kaynak); });
}

void MetinAynasi::aktar(const QTextDocument *nereden, QTextDocument *nereye) {
    if (aktariliyor || !nereden || !nereye)
        return;
    const QScopedValueRollback<bool> suruyor(aktariliyor, true);
    metni_aktar(nereden->toPlainText(), *nereye);
}
