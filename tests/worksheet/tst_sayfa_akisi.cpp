// The rule that flows a sheet's sections onto pages, on its own: sections of given heights in,
// the page and top of every heading and row out.

#include "sayfa_akisi.h"

#include <QTest>

namespace {

// Pages whose blocks start at 100 pt, reach down to 10 pt, and to 30 pt on the last page.
const akis::Sayfa Sayfa{100, 10, 30};

// A section as its heading's height followed by its rows' heights.
using Bolumler = QList<QList<double>>;
// Every block's place in order, as (page, top).
using Yerler = QList<QPointF>;

// The first height in each inner list becomes the heading and the rest its rows, so no inner list
// may be empty.
QList<akis::Bolum> bolumler(const Bolumler &boylar) {
    QList<akis::Bolum> liste;
    for (const QList<double> &b : boylar)
        liste << akis::Bolum{b.first(), b.mid(1)};
    return liste;
}

// Flattens in reading order, each heading before its rows, so one list comparison checks the page
// and top of every block.
Yerler duz(const QList<akis::BolumYeri> &yerler) {
    Yerler liste;
    for (const akis::BolumYeri &b : yerler) {
        liste << QPointF(b.baslik.sayfa, b.baslik.ust);
        for (const akis::Yer &y : b.satirlar)
            liste << QPointF(y.sayfa, y.ust);
    }
    return liste;
}

} // namespace

class SayfaAkisi : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs this with yerler() by the _data suffix and runs that slot once a row; the
    // column names must match its QFETCH names.
    void yerler_data() {
        QTest::addColumn<Bolumler>("boylar");
        QTest::addColumn<Yerler>("beklenen");
        QTest::addColumn<int>("sayfa_sayisi");

        QTest::newRow("one section on one page, rows one under the other")
            << Bolumler{{10, 20, 20}} << Yerler{{0, 100}, {0, 90}, {0, 70}} << 1;
        // The second row ends exactly at 10 (100 - 10 - 40 - 40), which is allowed as page 0 is
        // not the last.
        QTest::newRow("a row that does not fit starts the next page, never split")
            << Bolumler{{10, 40, 40, 40}} << Yerler{{0, 100}, {0, 90}, {0, 50}, {1, 100}} << 2;
        QTest::newRow("a section starts on the same page when its heading and first row fit")
            << Bolumler{{10, 30}, {10, 20}} << Yerler{{0, 100}, {0, 90}, {0, 60}, {0, 50}} << 1;
        // The heading alone would fit, from 40 to 30, but its row would end at -10.
        QTest::newRow("a heading whose first row does not fit goes on with it")
            << Bolumler{{10, 50}, {10, 40}} << Yerler{{0, 100}, {0, 90}, {1, 100}, {1, 90}} << 2;
        QTest::newRow("pages before the last use the room down to the footer")
            << Bolumler{{10, 40, 40}, {10, 20}}
            << Yerler{{0, 100}, {0, 90}, {0, 50}, {1, 100}, {1, 90}} << 2;
        // The second section would end at 20: clear of 10, but below the last page's 30.
        QTest::newRow("the last page keeps the band's room: a section moves on with its heading")
            << Bolumler{{10, 30}, {10, 30}} << Yerler{{0, 100}, {0, 90}, {1, 100}, {1, 90}} << 2;
        QTest::newRow("the last page keeps the band's room: a heading reaching into it moves on")
            << Bolumler{{10, 30}, {10, 20}, {10, 10}}
            << Yerler{{0, 100}, {0, 90}, {0, 60}, {0, 50}, {1, 100}, {1, 90}} << 2;
        // The third row would end at 15, so it moves and leaves page 0 ending at 40.
        QTest::newRow("the last page keeps the band's room: a row moves on alone")
            << Bolumler{{10, 25, 25, 25}} << Yerler{{0, 100}, {0, 90}, {0, 65}, {1, 100}} << 2;
        QTest::newRow("a row ending exactly at the band stays")
            << Bolumler{{10, 20, 20, 20}} << Yerler{{0, 100}, {0, 90}, {0, 70}, {0, 50}} << 1;
        // The 200 pt row fits no page, so it is placed under its heading on a fresh one and runs
        // past the bottom.
        QTest::newRow("a block taller than a page stands on a page of its own")
            << Bolumler{{10, 20}, {10, 200}} << Yerler{{0, 100}, {0, 90}, {1, 100}, {1, 90}} << 2;
        // Two 40 pt sections end at 20 on pages 0 and 1; the last section is 30 pt, ending page 2
        // exactly at 30.
        QTest::newRow("six sections over three pages")
            << Bolumler{{10, 30}, {10, 30}, {10, 30}, {10, 30}, {10, 30}, {10, 20}}
            << Yerler{{0, 100}, {0, 90}, {0, 60},  {0, 50}, {1, 100}, {1, 90},
                      {1, 60},  {1, 50}, {2, 100}, {2, 90}, {2, 60},  {2, 50}}
            << 3;
    }
    void yerler() {
        QFETCH(Bolumler, boylar);
        QFETCH(Yerler, beklenen);
        QFETCH(int, sayfa_sayisi);
        const QList<akis::BolumYeri> yerler = akis::yerlestir(bolumler(boylar), Sayfa);
        QCOMPARE(duz(yerler), beklenen);
        QCOMPARE(akis::sayfa_sayisi(yerler), sayfa_sayisi);
    }
};

// Only heights and positions are computed, so no application object is needed.
QTEST_APPLESS_MAIN(SayfaAkisi)
#include "tst_sayfa_akisi.moc"
