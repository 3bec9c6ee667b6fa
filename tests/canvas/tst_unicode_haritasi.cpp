// The text layer: a blank copies out of both files as a blank, not a tab.

#include "kagit_okuma.h"
#include "saat_turleri.h"
#include "unicode_haritasi.h"

#include <QTest>

using namespace kagit_okuma;

// Tests the correction twice: on small handmade maps, where the exact bytes are known, and on a
// worksheet and answer key written by the program and read back.
class TstUnicodeHaritasi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void duzeltme_data();
    void duzeltme();
    void yazilanDosyalar_mapTheBlankToSpace();
};

void TstUnicodeHaritasi::duzeltme_data() {
    QTest::addColumn<QByteArray>("once");
    QTest::addColumn<QByteArray>("sonra");
    QTest::addColumn<int>("sayi");

    // These two parts wrap the rows in begincmap and endcmap. The last row leaves them out, so its
    // range line, though it looks the same, must stay untouched.
    const QByteArray bas = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const QByteArray son = "endcmap\nend\n";
    // The array gives one target per glyph: 1 to 0041, 2 to 0009, 3 to 0042. Only glyph 2 is
    // corrected.
    QTest::newRow("tab inside a range array")
        << bas +
               "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<0041> <0009> <0042> ]\n"
               "endbfrange\n" +
               son
        << bas +
               "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<0041> <0020> <0042> ]\n"
               "endbfrange\n" +
               son
        << 1;
    // A range line holds first glyph, last glyph and first target, so only the third value may
    // change.
    QTest::newRow("glyph 9 as a source code stays, its tab target does not")
        << bas + "1 beginbfrange\n<0009> <0009> <0009>\nendbfrange\n" + son
        << bas + "1 beginbfrange\n<0009> <0009> <0020>\nendbfrange\n" + son << 1;
    // Targets count up through a range: glyphs 3, 4 and 5 map to 0009, 000A and 000B. Writing 0020
    // here would also move the other two, to 0021 and 0022.
    QTest::newRow("a run of glyphs starting at the tab is not the blank's")
        << bas + "1 beginbfrange\n<0003> <0005> <0009>\nendbfrange\n" + son
        << bas + "1 beginbfrange\n<0003> <0005> <0009>\nendbfrange\n" + son << 0;
    QTest::newRow("single-glyph form")
        << bas + "2 beginbfchar\n<0009> <0041>\n<0004> <0009>\nendbfchar\n" + son
        << bas + "2 beginbfchar\n<0009> <0041>\n<0004> <0020>\nendbfchar\n" + son << 1;
    QTest::newRow("outside a Unicode map nothing changes")
        << QByteArray("stream\n<0001> <0001> <0009>\nendstream\n")
        << QByteArray("stream\n<0001> <0001> <0009>\nendstream\n") << 0;
}

void TstUnicodeHaritasi::duzeltme() {
    QFETCH(QByteArray, once);
    QFETCH(QByteArray, sonra);
    QFETCH(int, sayi);
    // The call changes the bytes of "once" in place, so it must come before the comparison. The
    // count alone would not notice a replacement in the wrong position.
    QCOMPARE(bosluk_eslemelerini_duzelt(once), sayi);
    QCOMPARE(once, sonra);
}

void TstUnicodeHaritasi::yazilanDosyalar_mapTheBlankToSpace() {
    GeciciEvler evler;
    QVERIFY(evler.hazirla());
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = saat::Karisik;
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev());
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar}) {
        QVERIFY2(k->belge, qPrintable(k->sonuc.hata));
        const QList<QMap<int, int>> haritalar = unicode_haritalari(k->ham);
        // The regular and the bold font both carry blanks.
        QCOMPARE(haritalar.size(), 2);
        for (const QMap<int, int> &harita : haritalar) {
            QVERIFY(!harita.values().contains(0x09));
            // The check for tabs alone would also pass if the blank had no entry at all. values()
            // keeps duplicates, so a count of 1 means exactly one glyph maps to the space.
            QCOMPARE(harita.values().count(0x20), 1);
        }
    }
}

QTEST_MAIN(TstUnicodeHaritasi)
#include "tst_unicode_haritasi.moc"
