// One text in two documents: an edit is made in the other over the characters it changed only,
// so a cursor there stays with its text, and the two follow each other without echoing.

#include "metin_aynasi.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

#include <memory>

class TestMetinAynasi : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // `imlec` stands before the changed run (it stays) or after it (it moves with its text).
    void yalniz_degisen_yer_yazilir_data() {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<int>("imlec");
        QTest::addColumn<int>("beklenen_imlec");

        QTest::newRow("a word typed in the middle") << "Saatleri okuyalım."
                                                    << "Saatleri dikkatle okuyalım." << 18 << 27;
        QTest::newRow("a word typed, the cursor before it")
            << "Saatleri okuyalım."
            << "Saatleri dikkatle okuyalım." << 3 << 3;
        QTest::newRow("a word deleted") << "Saatleri dikkatle okuyalım."
                                        << "Saatleri okuyalım." << 27 << 18;
        QTest::newRow("a line added") << "Birinci satır"
                                      << "Birinci satır\nİkinci satır" << 0 << 0;
        QTest::newRow("a line joined") << "Bir\nİki"
                                       << "Bir İki" << 7 << 7;
        QTest::newRow("one emoji for another") << "Saat 😀 kaç"
                                               << "Saat 😃 kaç" << 10 << 10;
        QTest::newRow("a repeated letter") << "Saat kaç"
                                           << "Saaat kaç" << 8 << 9;
        QTest::newRow("all of it") << "Eski soru"
                                   << "Yepyeni" << 9 << 7;
        QTest::newRow("from empty") << ""
                                    << "Soru" << 0 << 4;
        QTest::newRow("to empty") << "Soru"
                                  << "" << 4 << 0;
    }

    void yalniz_degisen_yer_yazilir() {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(int, imlec);
        QFETCH(int, beklenen_imlec);
        QTextDocument belge(eski);
        belge.clearUndoRedoStacks();
        QTextCursor baska(&belge);
        baska.setPosition(imlec);

        metni_aktar(yeni, belge);
        QCOMPARE(belge.toPlainText(), yeni);
        QCOMPARE(baska.position(), beklenen_imlec);
        // One undo step, taking back exactly this.
        belge.undo();
        QCOMPARE(belge.toPlainText(), eski);
        QVERIFY(!belge.isUndoAvailable());
    }

    // Either side may be edited; the other follows, and each edit is made once.
    void iki_belge_birbirini_izler() {
        QTextDocument kaynak(QStringLiteral("Soru kökü"));
        QTextDocument ayna(QStringLiteral("başka bir şey"));
        const MetinAynasi izleyen(&kaynak, &ayna);
        QCOMPARE(ayna.toPlainText(), QStringLiteral("Soru kökü"));
        QSignalSpy kaynak_degisti(&kaynak, &QTextDocument::contentsChanged);
        QSignalSpy ayna_degisti(&ayna, &QTextDocument::contentsChanged);

        QTextCursor(&ayna).insertText(QStringLiteral("Yeni "));
        QCOMPARE(kaynak.toPlainText(), QStringLiteral("Yeni Soru kökü"));
        QTextCursor sonu(&kaynak);
        sonu.movePosition(QTextCursor::End);
        sonu.insertText(QStringLiteral("?"));
        QCOMPARE(ayna.toPlainText(), QStringLiteral("Yeni Soru kökü?"));
        QCOMPARE(kaynak_degisti.count(), 2);
        QCOMPARE(ayna_degisti.count(), 2);

        // Formatting alone changes no text, so nothing is sent.
        QTextCursor hepsi(&kaynak);
        hepsi.select(QTextCursor::Document);
        QTextCharFormat kalin;
        kalin.setFontWeight(QFont::Bold);
        hepsi.mergeCharFormat(kalin);
        QCOMPARE(kaynak_degisti.count(), 3);
        QCOMPARE(ayna_degisti.count(), 2);
    }

    // A document that goes away leaves the other one editable on its own.
    void giden_belge_izlenmez() {
        auto kaynak = std::make_unique<QTextDocument>(QStringLiteral("Soru"));
        QTextDocument ayna;
        const MetinAynasi izleyen(kaynak.get(), &ayna);
        kaynak.reset();
        QTextCursor(&ayna).insertText(QStringLiteral("Yeni "));
        QCOMPARE(ayna.toPlainText(), QStringLiteral("Yeni Soru"));
    }
};

QTEST_MAIN(TestMetinAynasi)
#include "tst_metin_aynasi.moc"
