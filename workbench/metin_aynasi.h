#pragma once
// Keeps two text documents holding the same plain text, so that one text can be edited in two
// windows: an edit in either is made in the other over the characters it changed only, which
// leaves the other's cursor, undo steps and formatting where they were.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>

// Makes `hedef`'s plain text `yeni` by replacing, in one undo step, only the run of characters in
// which they differ.
void metni_aktar(const QString &yeni, QTextDocument &hedef);

class MetinAynasi : public QObject {
  public:
    // `ayna` takes `kaynak`'s text at once, and from then on each follows the other.
    MetinAynasi(QTextDocument *kaynak, QTextDocument *ayna, QObject *parent = nullptr);

  private:
    void aktar(const QTextDocument *nereden, QTextDocument *nereye);

    QPointer<QTextDocument> kaynak;
    QPointer<QTextDocument> ayna;
    // Set while one document follows the other, so that its own change is not sent back.
    bool aktariliyor = false;
};
