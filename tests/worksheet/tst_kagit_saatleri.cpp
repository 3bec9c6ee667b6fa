/*
 * Writes worksheets and answer keys to files, then reads the clocks back from the written pages
 * and checks what they show. Hours, minutes and hand angles are read through the `kagit_okuma`
 * helpers, while colours are judged on pixels of pages rendered at `Dpi`. Each test writes its own
 * document into one temporary directory that the whole run shares, so `initTestCase` has to
 * succeed first. Expected answers are built from the hands that were read, not from the plan
 * behind the sheet.
 */
#include "birimler.h"
#include "kagit_okuma.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double H = birim::a4_yukseklik;
constexpr double W = birim::a4_genislik;
} // namespace

// Qt Test runs the private slots. One with a `_data` partner runs once for each row, and its
// QFETCH names and types must match the columns added there.
class TstKagitSaatleri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void saatler_areOneToTwelveThenReshuffledEveryTwelve();
    void dakikalar_data();
    void dakikalar();
    void akrep_movesOnBetweenTheMarks_data();
    void akrep_movesOnBetweenTheMarks();
    void ikiNokta_takesTheMinuteHandColour_data();
    void ikiNokta_takesTheMinuteHandColour();
    void kapanisAltBilgisi_isRedWhileClockPageFooterIsBlack();
    void anahtar_showsTheSheetsClocksWithTheirAnswers();
    void anahtarCevaplari_areRedDigitsAndBlackWords();

  private:
    // Output directory for every test. QTemporaryDir deletes it with its contents when the test
    // object is destroyed, so nothing written here outlives the run.
    QTemporaryDir ev;
};

// Points HOME and the working directory at the temporary directory, so paths resolved through
// either stay out of the real home. If a check fails here, Qt Test runs none of the other tests.
void TstKagitSaatleri::initTestCase() {
    QVERIFY(ev.isValid());
    qputenv("HOME", ev.path().toUtf8());
    QVERIFY(QDir::setCurrent(ev.path()));
}

// Fifty clocks make four full rounds of twelve and two clocks over: indices 0-11 must be in order,
// 12-47 are three reshuffled rounds, and 48-49 start another.
void TstKagitSaatleri::saatler_areOneToTwelveThenReshuffledEveryTwelve() {
    const YazilanKagit k = yaz(renkli_ayarlar(saat::Karisik, 50), ev.path(), 2025);
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QList<int> saatler;
    for (const OkunanSaat &s : saatleri_oku(k, 50))
        saatler << s.saat;

    QList<int> sirali;
    for (int saat = 1; saat <= 12; ++saat)
        sirali << saat;
    QCOMPARE(saatler.mid(0, 12), sirali);

    // A shuffle may by chance come out as 1 to 12, so only one of the three rounds has to differ
    // from that order.
    bool karisik_var = false;
    for (int grup = 1; grup <= 3; ++grup) {
        QList<int> parca = saatler.mid(grup * 12, 12);
        karisik_var = karisik_var || parca != sirali;
        // Sorting leaves 1 to 12 only if the round holds each hour exactly once; a repeated or
        // missing hour fails. The order has to be compared before this, as sorting destroys it.
        std::sort(parca.begin(), parca.end());
        QCOMPARE(parca, sirali);
    }
    QVERIFY(karisik_var);
    // Clocks 49 and 50 open a fourth order: two different hours.
    QVERIFY(saatler[48] != saatler[49]);
}

void TstKagitSaatleri::dakikalar_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("sabit_dakika"); // -1: drawn at random
    QTest::addColumn<int>("adim");
    QTest::newRow("Tam Saat: 0") << saat::TamSaat << 0 << 1;
    QTest::newRow("Çeyrek Geçe: 15") << saat::CeyrekGece << 15 << 1;
    QTest::newRow("Yarım: 30") << saat::Yarim << 30 << 1;
    QTest::newRow("Çeyrek Kala: 45") << saat::CeyrekKala << 45 << 1;
    QTest::newRow("5'in Katları: only multiples of 5") << saat::BesinKatlari << -1 << 5;
    QTest::newRow("Karışık: any minute") << saat::Karisik << -1 << 1;
}

// Rows with a fixed minute demand that all fifty clocks show it; rows with -1 demand variety.
void TstKagitSaatleri::dakikalar() {
    QFETCH(QString, tur);
    QFETCH(int, sabit_dakika);
    QFETCH(int, adim);

    const YazilanKagit k = yaz(renkli_ayarlar(tur, 50), ev.path(), 11);
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QSet<int> dakikalar;
    for (const OkunanSaat &s : saatleri_oku(k, 50)) {
        // With `adim` 1 this holds for any minute; it only restricts the row whose step is 5.
        QCOMPARE(s.dakika % adim, 0);
        dakikalar << s.dakika;
    }
    if (sabit_dakika >= 0) {
        QCOMPARE(dakikalar, QSet<int>{sabit_dakika});
    } else {
        // Each clock draws its own minute.
        QVERIFY(dakikalar.size() > 5);
        // Tells Karışık from 5'in Katları: at least one minute has to fall off the five-minute
        // marks.
        if (adim == 1)
            QVERIFY(
                std::any_of(dakikalar.begin(), dakikalar.end(), [](int d) { return d % 5 != 0; }));
    }
}

// Angles are in degrees from the 3 o'clock direction, negative clockwise, at 30 degrees an hour:
// (3 - hour - minute / 60) * 30. For 6:15 that is (3 - 6 - 0.25) * 30 = -97.5.
void TstKagitSaatleri::akrep_movesOnBetweenTheMarks_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("saat");
    QTest::addColumn<double>("aci");
    QTest::newRow("3:00 points at 3") << saat::TamSaat << 3 << 0.0;
    QTest::newRow("6:15 a quarter of the way to 7") << saat::CeyrekGece << 6 << -97.5;
    QTest::newRow("3:30 half way to 4") << saat::Yarim << 3 << -15.0;
    QTest::newRow("3:45 three quarters of the way to 4") << saat::CeyrekKala << 3 << -22.5;
}

void TstKagitSaatleri::akrep_movesOnBetweenTheMarks() {
    QFETCH(QString, tur);
    QFETCH(int, saat);
    QFETCH(double, aci);

    const YazilanKagit k = yaz(renkli_ayarlar(tur, 12), ev.path());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    // The first twelve clocks show the hours in order: clock `saat` shows that hour.
    const QList<OkunanSaat> saatler = saatleri_oku(k, saat);
    QCOMPARE(saatler.last().saat, saat);
    // The hand moves half a degree a minute, so 1.5 degrees allows about three minutes of reading
    // error. A hand left on its hour mark would be 7.5 degrees off at a quarter past and fail.
    QVERIFY2(qAbs(aci_farki(saatler.last().akrep_acisi, aci)) < 1.5,
             qPrintable(QString::number(saatler.last().akrep_acisi)));
}

void TstKagitSaatleri::ikiNokta_takesTheMinuteHandColour_data() {
    QTest::addColumn<QString>("yelkovan");
    QTest::newRow("default black hands give a black colon") << QStringLiteral("#000000");
    QTest::newRow("red minute hand gives a red colon") << QStringLiteral("#ff0000");
    QTest::newRow("green minute hand gives a green colon") << QStringLiteral("#00a000");
}

void TstKagitSaatleri::ikiNokta_takesTheMinuteHandColour() {
    QFETCH(QString, yelkovan);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    ayarlar.yelkovan_renk = yelkovan;
    const YazilanKagit k = yaz(ayarlar, ev.path());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const QImage resim = k.sayfa(0)->renderToImage(Dpi, Dpi);

    // Inside the answer box, clear of its black outline.
    const QPointF m = saat_merkezi(0);
    const double r = 2.2 * cm;
    // The strip is 1.6 cm wide, centred under the clock, and lies 0.25 to 0.75 cm below radius
    // `r`.
    const QList<QRgb> renkler =
        boya(resim, m.x() - 0.8 * cm, m.y() - r - 0.75 * cm, 1.6 * cm, 0.5 * cm);
    // Without this check, a strip with no paint would pass the colour loop unexamined.
    QVERIFY(!renkler.isEmpty());
    for (const QRgb p : renkler)
        QVERIFY2(yakin(p, QColor(yelkovan)), qPrintable(QColor(p).name()));
}

// One clock fills page 0 only, so page 1 is the closing page.
void TstKagitSaatleri::kapanisAltBilgisi_isRedWhileClockPageFooterIsBlack() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    const YazilanKagit k = yaz(ayarlar, ev.path());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));

    const struct {
        int sayfa;
        QColor renk;
    } durumlar[] = {{0, Qt::black}, {1, Kirmizi}};
    for (const auto &d : durumlar) {
        // The strip runs from 3 cm left of the page's centre to 1 cm short of its right edge,
        // which leaves the left part of the footer out of the check.
        const QImage resim = k.sayfa(d.sayfa)->renderToImage(Dpi, Dpi);
        // The footer's centre and right texts, baseline at 1 cm.
        const QList<QRgb> renkler = boya(resim, W / 2 - 3 * cm, 0.8 * cm, W / 2 + 2 * cm, 0.6 * cm);
        QVERIFY(!renkler.isEmpty());
        for (const QRgb p : renkler)
            QVERIFY2(yakin(p, d.renk), qPrintable(QColor(p).name()));
    }
}

// Clock k of the key has the hands of clock k of the sheet, and its digits and words say the
// time those hands show.
void TstKagitSaatleri::anahtar_showsTheSheetsClocksWithTheirAnswers() {
    const YazilanCift c = anahtarli_yaz(renkli_ayarlar(saat::Karisik, 50), ev.path(), 4242);
    QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    const QList<OkunanSaat> kagit = saatleri_oku(c.kagit, 50);
    const QList<OkunanSaat> anahtar = saatleri_oku(c.anahtar, 50);

    for (int i = 0; i < 50; ++i) {
        const OkunanSaat &s = anahtar[i];
        const QString saat_adi = QStringLiteral("clock %1").arg(i + 1);
        QVERIFY2(s.saat == kagit[i].saat && s.dakika == kagit[i].dakika, qPrintable(saat_adi));
        // The hour hand's angle is compared as well, since equal hour and minute readings alone
        // would not show a slightly shifted hand.
        QVERIFY2(qAbs(aci_farki(s.akrep_acisi, kagit[i].akrep_acisi)) < 1, qPrintable(saat_adi));

        // From the answer box down: digits, then words.
        QCOMPARE(saatin_altindaki_metin(c.anahtar, i), saatin_rakamla_yazilisi(s.saat, s.dakika) +
                                                           QLatin1Char(' ') +
                                                           saatin_okunusu(s.saat, s.dakika));
    }
}

void TstKagitSaatleri::anahtarCevaplari_areRedDigitsAndBlackWords() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    // Blue differs from both expected colours, so a key that kept the minute hand's colour for the
    // colon would fail the red check.
    ayarlar.yelkovan_renk = QStringLiteral("#0000ff"); // the sheet's colon would be blue
    const YazilanCift c = anahtarli_yaz(ayarlar, ev.path());
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    const QImage resim = c.anahtar.sayfa(0)->renderToImage(Dpi, Dpi);

    const QPointF m = saat_merkezi(0);
    const double r = 2.2 * cm;
    // Heights are measured up from `alt`. The first strip ends 0.75 cm below radius `r` and the
    // second begins at 0.95 cm, and the gap keeps the box's lower outline out of both.
    const struct {
        double yari_genislik;
        double alt;
        double yukseklik;
        QColor renk;
    } bolgeler[] = {{0.8 * cm, m.y() - r - 0.75 * cm, 0.5 * cm, Kirmizi},    // inside the box
                    {2.5 * cm, m.y() - r - 1.4 * cm, 0.45 * cm, Qt::black}}; // words below it
    for (const auto &b : bolgeler) {
        const QList<QRgb> renkler =
            boya(resim, m.x() - b.yari_genislik, b.alt, 2 * b.yari_genislik, b.yukseklik);
        // Asks for more than a few stray pixels, so that the colour check rests on real text.
        QVERIFY(renkler.size() > 20);
        for (const QRgb p : renkler)
            QVERIFY2(yakin(p, b.renk), qPrintable(QColor(p).name()));
    }
}

QTEST_MAIN(TstKagitSaatleri)
#include "tst_kagit_saatleri.moc"
