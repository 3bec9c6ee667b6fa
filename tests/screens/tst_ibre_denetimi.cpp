// What the board answers to the hands a pupil set: right, the hands swapped, the hour hand left on
// the hour, the minute or the hour off, one row per case.

#include "ibre_denetimi.h"

#include <QtTest>

// Checks the free function denetle, which compares a pair of hands with the time asked for and
// returns a verdict and a message. The table feeds one set of hands per row to the test slot of
// the same name, which compares both results exactly. A second slot goes the other way: it derives
// hands from times across the day, reads them back and expects them to be judged right.
Q_DECLARE_METATYPE(GunVakti)
Q_DECLARE_METATYPE(Ibreler)

class IbreDenetimiTesti : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void denetle_data();
    void denetle();
    void vakitten_okunana();
};

void IbreDenetimiTesti::denetle_data() {
    QTest::addColumn<GunVakti>("istenen");
    QTest::addColumn<Ibreler>("gosterilen");
    QTest::addColumn<bool>("dogru");
    QTest::addColumn<QString>("metin");

    const QString takas = QStringLiteral(
        "Akrep ile yelkovan yer değiştirmiş: kısa kol saati, uzun kol dakikayı gösterir.");
    // The hour hand counts minutes around the dial, so 3:15 puts it at 3 * 60 + 15 = 195.
    const GunVakti ucu_ceyrek = GunVakti::saat_dakika(3, 15);
    QTest::newRow("right, geared") << ucu_ceyrek << Ibreler{195, 15} << true << "Doğru!";
    // The tolerance is inclusive: an hour hand exactly AkrepPayi away still passes.
    QTest::newRow("hour hand a little off its place")
        << ucu_ceyrek << Ibreler{195 + AkrepPayi, 15} << true << "Doğru!";
    QTest::newRow("afternoon time on the twelve-hour dial")
        << GunVakti::saat_dakika(15, 15) << Ibreler{195, 15} << true << "Doğru!";
    QTest::newRow("noon: both at twelve")
        << GunVakti::saat_dakika(12, 0) << Ibreler{0, 0} << true << "Doğru!";
    QTest::newRow("swapped on the hour")
        << GunVakti::saat_dakika(3, 0) << Ibreler{0, 15} << false << takas;
    // One minute mark spans 12 hour-hand units: 4:15 is 255, and 255 / 12 gives 21, while minute
    // 15 becomes 180.
    QTest::newRow("swapped, quarter past four")
        << GunVakti::saat_dakika(4, 15) << Ibreler{180, 21} << false << takas;
    QTest::newRow("hour hand left on the hour")
        << GunVakti::saat_dakika(3, 30) << Ibreler{180, 30} << false
        << "Akrep, yelkovan ilerledikçe bir sonraki saate doğru ilerler.\n"
           "Akrep 3 ile 4 arasında olmalı.";
    // A swapped 3:15 would be {180, 16}, one mark away, yet the hour-hand hint must win here.
    QTest::newRow("hour hand on the hour where the hands nearly meet")
        << ucu_ceyrek << Ibreler{180, 15} << false
        << "Akrep, yelkovan ilerledikçe bir sonraki saate doğru ilerler.\n"
           "Akrep 3 ile 4 arasında olmalı.";
    // 200 suits 3:20, so only the minute hand is reported.
    QTest::newRow("minute hand off")
        << ucu_ceyrek << Ibreler{200, 20} << false << "Yelkovan 15 dakikayı göstermeli.";
    QTest::newRow("minute hand off the twelve") << GunVakti::saat_dakika(9, 0) << Ibreler{545, 5}
                                                << false << "Yelkovan 12 sayısını göstermeli.";
    QTest::newRow("hour off") << ucu_ceyrek << Ibreler{375, 15} << false
                              << "Akrep 3 ile 4 arasında olmalı.";
    QTest::newRow("hour off on the hour") << GunVakti::saat_dakika(11, 0) << Ibreler{300, 0}
                                          << false << "Akrep 11 sayısını göstermeli.";
    // With both wrong, the minute hand's line comes first.
    QTest::newRow("both off") << GunVakti::saat_dakika(7, 45) << Ibreler{60, 10} << false
                              << "Yelkovan 45 dakikayı göstermeli.\nAkrep 7 ile 8 arasında olmalı.";
    // Hour 0 is worded as 12.
    QTest::newRow("twelve to one") << GunVakti::saat_dakika(0, 40) << Ibreler{100, 40} << false
                                   << "Akrep 12 ile 1 arasında olmalı.";
}

void IbreDenetimiTesti::denetle() {
    QFETCH(GunVakti, istenen);
    QFETCH(Ibreler, gosterilen);
    QFETCH(bool, dogru);
    QFETCH(QString, metin);
    // The :: is needed because the slot hides the free function.
    const Denetim sonuc = ::denetle(gosterilen, istenen);
    QCOMPARE(sonuc.dogru, dogru);
    QCOMPARE(sonuc.metin, metin);
}

void IbreDenetimiTesti::vakitten_okunana() {
    // Minutes beyond 59 carry into hours: 203 means 3:23.
    for (int dakika = 0; dakika < GunVakti::Gun; dakika += 7) {
        const GunVakti vakit = GunVakti::saat_dakika(0, dakika);
        const Ibreler ibreler = Ibreler::vakitten(vakit);
        QCOMPARE(ibreler.akrep % 60, ibreler.yelkovan);
        // Only the dial hour is compared, since hands cannot tell morning from afternoon.
        QCOMPARE(ibreler.okunan().kadran_saati(), vakit.kadran_saati());
        QCOMPARE(ibreler.okunan().dakikasi(), vakit.dakikasi());
        QVERIFY(::denetle(ibreler, vakit).dogru);
    }
}

QTEST_GUILESS_MAIN(IbreDenetimiTesti)
#include "tst_ibre_denetimi.moc"
