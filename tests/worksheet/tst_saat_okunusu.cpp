/*
 * Checks the digits and Turkish words for clock times, the wording of durations, and times on the
 * 24-hour clock with their part of the day. Each slot ending in _data fills a table, and Qt Test
 * runs the slot of the same name without that ending once per row, fetching the columns by name.
 * The cases gather around the turns of the wording: the full, quarter and half hours, and the step
 * from twelve to one.
 */
#include "saat_okunusu.h"

#include <QTest>

class TstSaatOkunusu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void okunus_data();
    void okunus();
    void sure_data();
    void sure();
    void gunVakti_data();
    void gunVakti();
};

void TstSaatOkunusu::okunus_data() {
    QTest::addColumn<int>("saat");
    QTest::addColumn<int>("dakika");
    QTest::addColumn<QString>("rakamla");
    QTest::addColumn<QString>("okunus");

    // Values must be streamed in the order and with the types of the columns above. The time
    // itself names the row, so a failure shows as, say, "04:05".
    const auto satir = [](int saat, int dakika, const char *rakamla, const char *okunus) {
        QTest::addRow("%02d:%02d", saat, dakika)
            << saat << dakika << QString::fromUtf8(rakamla) << QString::fromUtf8(okunus);
    };
    // Full and half hours name the hour itself.
    satir(3, 0, "03:00", "Saat üç");
    satir(12, 0, "12:00", "Saat on iki");
    satir(12, 30, "12:30", "Saat on iki buçuk");
    satir(7, 30, "07:30", "Saat yedi buçuk");
    // Up to the half hour: the hour in the accusative, "çeyrek" for 15.
    satir(1, 15, "01:15", "Saat biri çeyrek geçiyor");
    satir(4, 5, "04:05", "Saat dördü beş geçiyor");
    satir(9, 1, "09:01", "Saat dokuzu bir geçiyor");
    // Minute 29 is the last before the half hour and still counts from the current hour; at 31 the
    // count turns to the next one, 60 - 31 = 29 minutes to four.
    satir(10, 29, "10:29", "Saat onu yirmi dokuz geçiyor");
    satir(11, 20, "11:20", "Saat on biri yirmi geçiyor");
    // Past the half hour: the next hour in the dative and the minutes still to go.
    satir(6, 45, "06:45", "Saat yediye çeyrek var");
    // The hour after twelve is one, not thirteen.
    satir(12, 50, "12:50", "Saat bire on var");
    satir(3, 31, "03:31", "Saat dörde yirmi dokuz var");
    satir(8, 59, "08:59", "Saat dokuza bir var");
    satir(11, 48, "11:48", "Saat on ikiye on iki var");

    // Every hour's accusative (at a minute past) and, from the hour before, its dative.
    const char *belirtme[] = {"biri",   "ikiyi",  "üçü",    "dördü", "beşi",    "altıyı",
                              "yediyi", "sekizi", "dokuzu", "onu",   "on biri", "on ikiyi"};
    // Both arrays are indexed by hour - 1. The forms are spelled out because the endings follow
    // vowel harmony and "dört" softens to "dörd-".
    const char *yonelme[] = {"bire",   "ikiye",  "üçe",    "dörde", "beşe",    "altıya",
                             "yediye", "sekize", "dokuza", "ona",   "on bire", "on ikiye"};
    for (int saat = 1; saat <= 12; ++saat) {
        // The dial has no hour 0, so one is reached from twelve: the row for 1 is 12:45, "Saat
        // bire çeyrek var".
        const int onceki = saat == 1 ? 12 : saat - 1;
        QTest::addRow("accusative of %d", saat)
            << saat << 1 << QStringLiteral("%1:01").arg(saat, 2, 10, QLatin1Char('0'))
            << QStringLiteral("Saat %1 bir geçiyor").arg(QString::fromUtf8(belirtme[saat - 1]));
        QTest::addRow("dative of %d", saat)
            << onceki << 45 << QStringLiteral("%1:45").arg(onceki, 2, 10, QLatin1Char('0'))
            << QStringLiteral("Saat %1 çeyrek var").arg(QString::fromUtf8(yonelme[saat - 1]));
    }
}

void TstSaatOkunusu::okunus() {
    QFETCH(int, saat);
    QFETCH(int, dakika);
    QFETCH(QString, rakamla);
    QFETCH(QString, okunus);
    QCOMPARE(saatin_rakamla_yazilisi(saat, dakika), rakamla);
    QCOMPARE(saatin_okunusu(saat, dakika), okunus);
}

void TstSaatOkunusu::sure_data() {
    QTest::addColumn<int>("dakika");
    QTest::addColumn<QString>("yazilis");
    QTest::newRow("hours and minutes") << 75 << QStringLiteral("1 saat 15 dakika");
    QTest::newRow("whole hours drop the minutes") << 120 << QStringLiteral("2 saat");
    QTest::newRow("one hour") << 60 << QStringLiteral("1 saat");
    QTest::newRow("under an hour drops the hours") << 35 << QStringLiteral("35 dakika");
    QTest::newRow("one minute") << 1 << QStringLiteral("1 dakika");
    // 239 = 3 * 60 + 59.
    QTest::newRow("the longest span") << 239 << QStringLiteral("3 saat 59 dakika");
    QTest::newRow("five hours") << 300 << QStringLiteral("5 saat");
}

void TstSaatOkunusu::sure() {
    QFETCH(int, dakika);
    QFETCH(QString, yazilis);
    QCOMPARE(surenin_yazilisi(dakika), yazilis);
}

// The digits on the 12-hour face and in the 24-hour form, and the words with the part of the day.
void TstSaatOkunusu::gunVakti_data() {
    QTest::addColumn<int>("saat24");
    QTest::addColumn<int>("dakika");
    QTest::addColumn<QString>("on_iki");
    QTest::addColumn<QString>("yirmi_dort");
    QTest::addColumn<QString>("gun_icinde");
    // Hour 0 stands at twelve on the dial but is before noon.
    QTest::newRow("just after midnight") << 0 << 5 << "12:05"
                                         << "00:05"
                                         << "Öğleden önce saat on ikiyi beş geçiyor";
    QTest::newRow("morning") << 3 << 20 << "03:20"
                             << "03:20"
                             << "Öğleden önce saat üçü yirmi geçiyor";
    // Noon itself already counts as after noon.
    QTest::newRow("noon") << 12 << 0 << "12:00"
                          << "12:00"
                          << "Öğleden sonra saat on iki";
    QTest::newRow("afternoon") << 15 << 20 << "03:20"
                               << "15:20"
                               << "Öğleden sonra saat üçü yirmi geçiyor";
    // The words name the coming hour, twelve, while the part of the day stays that of 23:45.
    QTest::newRow("evening, to the hour") << 23 << 45 << "11:45"
                                          << "23:45"
                                          << "Öğleden sonra saat on ikiye çeyrek var";
}

void TstSaatOkunusu::gunVakti() {
    QFETCH(int, saat24);
    QFETCH(int, dakika);
    QFETCH(QString, on_iki);
    QFETCH(QString, yirmi_dort);
    QFETCH(QString, gun_icinde);
    const GunVakti v = GunVakti::saat_dakika(saat24, dakika);
    QCOMPARE(rakamla(v), on_iki);
    QCOMPARE(rakamla(v, Bicim::YirmiDortSaat), yirmi_dort);
    // The leading :: is needed: inside the class, okunus names the test slot, which hides the free
    // function.
    QCOMPARE(::okunus(v, GunBolumu::Soylenir), gun_icinde);
    // Without the part of the day, the words are the dial's.
    QCOMPARE(::okunus(v), saatin_okunusu(v.kadran_saati(), v.dakikasi()));
}

// The comparisons need no application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TstSaatOkunusu)
#include "tst_saat_okunusu.moc"
