// A time of day as minutes since midnight: the dial, the 24-hour hour and spans round noon and
// midnight.

#include "gun_vakti.h"

#include <QTest>

// QTest pairs each test with the slot of the same name plus "_data" and runs it once per row, so
// the two names must be changed together.
class TstGunVakti : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void saat24_toTheDialAndBack_data();
    void saat24_toTheDialAndBack();
    void ilerlet_acrossNoonAndMidnight_data();
    void ilerlet_acrossNoonAndMidnight();
};

// Hours 0 and 12 both stand at 12 on the dial, so only the afternoon flag tells them apart.
// Together with 11 and 23 they cover the edges of both halves of the day.
void TstGunVakti::saat24_toTheDialAndBack_data() {
    QTest::addColumn<int>("saat24");
    QTest::addColumn<int>("kadran");
    QTest::addColumn<bool>("ogleden_sonra");
    QTest::newRow("midnight shows 12") << 0 << 12 << false;
    QTest::newRow("3 in the morning") << 3 << 3 << false;
    QTest::newRow("11 in the morning") << 11 << 11 << false;
    QTest::newRow("noon shows 12") << 12 << 12 << true;
    QTest::newRow("15 shows 3") << 15 << 3 << true;
    QTest::newRow("23 shows 11") << 23 << 11 << true;
}

// Every hour of the day stands at its dial hour, and the dial hour read in the morning and twelve
// hours on gives the two times of day back.
void TstGunVakti::saat24_toTheDialAndBack() {
    QFETCH(int, saat24);
    QFETCH(int, kadran);
    QFETCH(bool, ogleden_sonra);
    // The minute is 20 rather than 0, so that a conversion which loses or changes the minute shows
    // up.
    const GunVakti v = GunVakti::saat_dakika(saat24, 20);
    QCOMPARE(v.saat24(), saat24);
    QCOMPARE(v.dakikasi(), 20);
    QCOMPARE(v.kadran_saati(), kadran);
    QCOMPARE(v.ogleden_sonra(), ogleden_sonra);
    // A dial hour alone is read as morning, and dial 12 as just after midnight. For 15:20 the dial
    // gives 3, so sabah is 03:20; twelve hours on it equals v, whose minutes since midnight are 15
    // * 60 + 20 = 920.
    const GunVakti sabah = GunVakti::kadrandan(kadran, 20);
    QVERIFY(!sabah.ogleden_sonra());
    QCOMPARE(ogleden_sonra ? sabah.oniki_saat_sonra() : sabah, v);
    QCOMPARE(v.gece_yarisindan(), saat24 * 60 + 20);
}

// A negative span goes back in time, and the result wraps within one day. For 23:50 plus 25
// minutes, 1430 + 25 = 1455, less 1440, leaves 15, which is 00:15.
void TstGunVakti::ilerlet_acrossNoonAndMidnight_data() {
    QTest::addColumn<int>("saat");
    QTest::addColumn<int>("dakika");
    QTest::addColumn<int>("sure");
    QTest::addColumn<int>("beklenen_saat");
    QTest::addColumn<int>("beklenen_dakika");
    QTest::newRow("within the morning") << 3 << 20 << 75 << 4 << 35;
    QTest::newRow("across noon") << 11 << 30 << 45 << 12 << 15;
    QTest::newRow("across midnight") << 23 << 50 << 25 << 0 << 15;
    QTest::newRow("back across midnight") << 0 << 10 << -15 << 23 << 55;
    QTest::newRow("back across noon") << 13 << 0 << -90 << 11 << 30;
    QTest::newRow("a whole day round") << 7 << 5 << 24 * 60 << 7 << 5;
    // 425 - 1500 = -1075, and adding 1440 gives 365, which is 06:05. A bare % in C++ would leave
    // the remainder negative, so this row and the two backward ones need a wrap that handles
    // negative sums.
    QTest::newRow("more than a day back") << 7 << 5 << -(25 * 60) << 6 << 5;
}

void TstGunVakti::ilerlet_acrossNoonAndMidnight() {
    QFETCH(int, saat);
    QFETCH(int, dakika);
    QFETCH(int, sure);
    QFETCH(int, beklenen_saat);
    QFETCH(int, beklenen_dakika);
    QCOMPARE(GunVakti::saat_dakika(saat, dakika).ilerlet(sure),
             GunVakti::saat_dakika(beklenen_saat, beklenen_dakika));
}

QTEST_GUILESS_MAIN(TstGunVakti)
#include "tst_gun_vakti.moc"
