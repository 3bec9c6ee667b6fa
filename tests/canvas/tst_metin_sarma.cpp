/*
 * Checks how metni_sar breaks a text into lines no wider than a given number of characters. A row
 * in the table holds a text, a width and the complete list of lines expected, and Qt Test runs the
 * one test slot once per row. The rows go from whole default texts to white space, then to break
 * points at hyphens, and end with pieces too long for a line. Widths are mostly chosen so that a
 * wrong break would still fit and therefore show up in the result.
 */
#include "metin_sarma.h"

#include <QTest>

class TstMetinSarma : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void metniSar_data();
    void metniSar();
};

// The column names and types must match the QFETCH calls in metniSar; a mismatch compiles and
// shows up only when the test runs.
void TstMetinSarma::metniSar_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<QStringList>("satirlar");

    // The first line is 74 characters long; a blank and "yazalım." would make it 83, past 80.
    QTest::newRow("default question wraps into two lines at 80")
        << QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital "
                          "saatlere yazalım.")
        << 80
        << QStringList{QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki "
                                      "dijital saatlere"),
                       QStringLiteral("yazalım.")};
    // With the line feed turned into a blank, "Her" still fits and ends the line at 88; " doğru"
    // would bring it to 94.
    QTest::newRow("default note reflows its line break at 90")
        << QStringLiteral("Bu form Matematik dersi için ... çalışmasını değerlendirmek amacıyla "
                          "hazırlanmıştır.\nHer doğru cevap 1 puandır.")
        << 90
        << QStringList{QStringLiteral("Bu form Matematik dersi için ... çalışmasını "
                                      "değerlendirmek amacıyla hazırlanmıştır. Her"),
                       QStringLiteral("doğru cevap 1 puandır.")};
    QTest::newRow("empty text gives no lines") << QString() << 10 << QStringList{};
    // Blank text must give an empty list, not a list with one empty line.
    QTest::newRow("blank text gives no lines")
        << QStringLiteral("  \n\t \r ") << 10 << QStringList{};

    QTest::newRow("line feed becomes one blank")
        << QStringLiteral("ab\ncd") << 10 << QStringList{QStringLiteral("ab cd")};
    QTest::newRow("two line feeds become two blanks")
        << QStringLiteral("ab\n\ncd") << 10 << QStringList{QStringLiteral("ab  cd")};
    QTest::newRow("run of blanks inside a line stays")
        << QStringLiteral("ab   cd") << 10 << QStringList{QStringLiteral("ab   cd")};
    QTest::newRow("carriage return, vertical tab and form feed become blanks")
        << QStringLiteral("a\rb\vc\fd") << 10 << QStringList{QStringLiteral("a b c d")};
    // The tab stands at column 2, so it grows into six blanks to reach column 8.
    QTest::newRow("tab goes to the next 8-column stop")
        << QStringLiteral("ab\tc") << 20 << QStringList{QStringLiteral("ab      c")};
    // The line feed gives one blank and the tab a full eight, nine together. Counting on from
    // column 4 would give the tab only four.
    QTest::newRow("tab column restarts after a line feed")
        << QStringLiteral("xyz\n\tb") << 20
        << QStringList{QStringLiteral("xyz") + QString(9, QLatin1Char(' ')) + QStringLiteral("b")};
    // The text is one piece of three characters, cut at 2. The no-break space stays at the line
    // end, where an ordinary blank would be dropped.
    QTest::newRow("no-break space is not whitespace")
        << QStringLiteral("a\u00a0b") << 2
        << QStringList{QStringLiteral("a\u00a0"), QStringLiteral("b")};

    QTest::newRow("blanks at the very start stay")
        << QStringLiteral("  ab cd") << 5
        << QStringList{QStringLiteral("  ab"), QStringLiteral("cd")};
    // "ab" and its three blanks need 5 columns, so the run does not fit in 3 and vanishes at the
    // break instead of indenting "cd".
    QTest::newRow("blanks at the start of a later line go")
        << QStringLiteral("ab   cd") << 3
        << QStringList{QStringLiteral("ab"), QStringLiteral("cd")};
    QTest::newRow("blanks at the end of a line go")
        << QStringLiteral("ab  ") << 10 << QStringList{QStringLiteral("ab")};
    QTest::newRow("blanks before a piece that fits on no line go")
        << QStringLiteral("abcd abcdefghij") << 5
        << QStringList{QStringLiteral("abcd"), QStringLiteral("abcde"), QStringLiteral("fghij")};
    // "bir iki" needs 7 columns and breaks, while "iki üç" fills the 6 exactly: a line may be as
    // long as the width.
    QTest::newRow("greedy: a piece that does not fit starts the next line")
        << QStringLiteral("bir iki üç dört") << 6
        << QStringList{QStringLiteral("bir"), QStringLiteral("iki üç"), QStringLiteral("dört")};

    QTest::newRow("ab-cd splits after the hyphen")
        << QStringLiteral("x ab-cd") << 6
        << QStringList{QStringLiteral("x ab-"), QStringLiteral("cd")};
    // "x ab-c-" would fit in 7, so this row fails if the second hyphen, with a single letter on
    // each side, becomes a break point.
    QTest::newRow("ab-c-d gives ab- and c-d")
        << QStringLiteral("x ab-c-d") << 7
        << QStringList{QStringLiteral("x ab-"), QStringLiteral("c-d")};
    // "x a-" would fit in 5, but one letter before the hyphen is too few for a break; the next row
    // shows the same for one letter after it.
    QTest::newRow("a-bc stays whole") << QStringLiteral("x a-bc") << 5
                                      << QStringList{QStringLiteral("x"), QStringLiteral("a-bc")};
    QTest::newRow("abc-d stays whole") << QStringLiteral("x abc-d") << 6
                                       << QStringList{QStringLiteral("x"), QStringLiteral("abc-d")};
    // "x 12-" would fit in 6, so the row shows that digits do not count as letters around a
    // hyphen.
    QTest::newRow("12-34 stays whole") << QStringLiteral("x 12-34") << 6
                                       << QStringList{QStringLiteral("x"), QStringLiteral("12-34")};
    QTest::newRow("Turkish letters split like any letters")
        << QStringLiteral("x çş-ğü") << 6
        << QStringList{QStringLiteral("x çş-"), QStringLiteral("ğü")};
    QTest::newRow("underscore counts as a letter")
        << QStringLiteral("x a_-bc") << 6
        << QStringList{QStringLiteral("x a_-"), QStringLiteral("bc")};
    QTest::newRow("run of hyphens after a letter is a piece of its own")
        << QStringLiteral("x ab--cd") << 6
        << QStringList{QStringLiteral("x ab--"), QStringLiteral("cd")};
    QTest::newRow("run of hyphens after a full stop is a piece of its own")
        << QStringLiteral("x ab.--cd") << 7
        << QStringList{QStringLiteral("x ab.--"), QStringLiteral("cd")};
    // "x ab)--" would fit in 7 just as the full stop case above does; only the character before
    // the hyphens differs.
    QTest::newRow("run of hyphens after a bracket stays in the word")
        << QStringLiteral("x ab)--cd") << 7
        << QStringList{QStringLiteral("x"), QStringLiteral("ab)--cd")};

    QTest::newRow("piece longer than the width is cut at the width")
        << QStringLiteral("abcdefghij") << 4
        << QStringList{QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")};
    // "ab " leaves two columns, which take "cd"; the remaining seven characters are then cut at 5.
    QTest::newRow("long piece first fills the room left on the line")
        << QStringLiteral("ab cdefghijk") << 5
        << QStringList{QStringLiteral("ab cd"), QStringLiteral("efghi"), QStringLiteral("jk")};
    // Digits give no ordinary break, so this is one piece of 14. The first 7 characters are
    // "1234-56", cut back to "1234-"; then "5678-90" is cut back to "5678-", and "9012" fits.
    QTest::newRow("long piece is cut after its last hyphen within the room")
        << QStringLiteral("1234-5678-9012") << 7
        << QStringList{QStringLiteral("1234-"), QStringLiteral("5678-"), QStringLiteral("9012")};
    QTest::newRow("long run of hyphens alone is cut at the width")
        << QStringLiteral("-------") << 3
        << QStringList{QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("-")};
    // Each letter here takes two UTF-16 units, so counting QChars would put one letter on a line
    // instead of two.
    QTest::newRow("width counts code points, not UTF-16 units")
        << QStringLiteral("𝒜𝒜𝒜𝒜") << 2 << QStringList{QStringLiteral("𝒜𝒜"), QStringLiteral("𝒜𝒜")};
}

void TstMetinSarma::metniSar() {
    QFETCH(QString, metin);
    QFETCH(int, genislik);
    QFETCH(QStringList, satirlar);
    // Comparing whole lists also catches an extra empty line or a blank left at a line end.
    QCOMPARE(metni_sar(metin, genislik), satirlar);
}

QTEST_GUILESS_MAIN(TstMetinSarma)
#include "tst_metin_sarma.moc"
