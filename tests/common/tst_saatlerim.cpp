// The teacher's own times as she types them: the forms and separators taken, and for each entry
// that is not a time, the message naming it and its place.

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "saatlerim.h"

#include <QTest>

using saatlerim::Bicim;

namespace {

// "HH:MM" or "HH:MM-HH:MM" for each entry read, joined by blanks.
QString yazilisi(const QList<saatlerim::Vakit> &vakitler) {
    // Writes what was read in one fixed form, so that a row can state its expected times as a
    // single string.
    QStringList parcalar;
    for (const saatlerim::Vakit &v : vakitler) {
        // Pads hour and minute to two digits: 8.30 and 08:30 both come out as 08:30.
        const auto iki = [](GunVakti g) {
            return QStringLiteral("%1:%2")
                .arg(g.saat24(), 2, 10, QLatin1Char('0'))
                .arg(g.dakikasi(), 2, 10, QLatin1Char('0'));
        };
        // A single time is a Vakit whose end equals its start. No pair can be mistaken for one,
        // since oku refuses a pair that ends as it starts.
        parcalar << (v.bitis == v.baslangic ? iki(v.baslangic)
                                            : iki(v.baslangic) + u'-' + iki(v.bitis));
    }
    return parcalar.join(u' ');
}

} // namespace

// Lets the tables below carry the asked form, one time or a pair, as a column of its own.
Q_DECLARE_METATYPE(Bicim)

class TstSaatlerim : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void oku_takesEveryFormAndSeparator_data();
    void oku_takesEveryFormAndSeparator();
    void oku_namesTheFirstWrongEntryAndItsPlace_data();
    void oku_namesTheFirstWrongEntryAndItsPlace();
    void ayarlardan_readsPairsForElapsedTimeOnlyWhenAsked();
};

// The last column is in the form yazilisi gives, not as typed: two digits each, a hyphen in pairs,
// one blank between entries.
void TstSaatlerim::oku_takesEveryFormAndSeparator_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<Bicim>("bicim");
    QTest::addColumn<QString>("okunan");
    QTest::newRow("the four forms of one time")
        << "8:30 08:30 8.30 08.30" << Bicim::Tek << "08:30 08:30 08:30 08:30";
    // The hour is not folded onto the clock face: 20:15 does not become 08:15.
    QTest::newRow("afternoon kept as typed") << "20:15" << Bicim::Tek << "20:15";
    QTest::newRow("the day's ends") << "0:00 23:59" << Bicim::Tek << "00:00 23:59";
    // A run of mixed separators counts as one, and those at either end add no empty entry, which
    // leaves five times.
    QTest::newRow("commas, semicolons, new lines, tabs")
        << " 8:30,9:10;\n10:00\t11:05 ,; 12:00\n"
        << Bicim::Tek << "08:30 09:10 10:00 11:05 12:00";
    // Entries are neither sorted nor made unique.
    QTest::newRow("her order, repeats kept")
        << "15:20 08:30 15:20" << Bicim::Tek << "15:20 08:30 15:20";
    QTest::newRow("pairs with a hyphen and an en dash")
        << "08:30-09:10 8.30–12.05" << Bicim::Cift << "08:30-09:10 08:30-12:05";
    // A blank normally ends an entry, but next to a dash it must not: this text holds two pairs,
    // not four times. The second has its blank on one side only.
    QTest::newRow("blanks round the dash")
        << "08:30 - 09:10, 13:00 –14:45" << Bicim::Cift << "08:30-09:10 13:00-14:45";
    // The shortest pair accepted, ending on the last minute of the day.
    QTest::newRow("a pair a minute long") << "23:58-23:59" << Bicim::Cift << "23:58-23:59";
}

void TstSaatlerim::oku_takesEveryFormAndSeparator() {
    QFETCH(QString, metin);
    QFETCH(Bicim, bicim);
    QFETCH(QString, okunan);
    const saatlerim::Okuma okuma = saatlerim::oku(metin, bicim);
    QCOMPARE(okuma.hata, QString());
    QCOMPARE(yazilisi(okuma.vakitler), okunan);
    // girdiler must split the text into as many entries as oku reads, a pair counting as one even
    // with blanks round its dash.
    QCOMPARE(saatlerim::girdiler(metin).size(), okuma.vakitler.size());
}

void TstSaatlerim::oku_namesTheFirstWrongEntryAndItsPlace_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<Bicim>("bicim");
    QTest::addColumn<QString>("hata");
    // The reason shared by entries that do not have the shape of a time; a well-shaped one with
    // numbers too large gets the range message instead.
    const QString bicim_hatasi = QStringLiteral("saat ve dakika 08:30 ya da 8.30 gibi yazılmalı");
    QTest::newRow("hour and minute out of range")
        << "08:30 12:10 25:70" << Bicim::Tek
        << "Saatlerim, 3. saat '25:70': saat 0–23, dakika 0–59 olmalı";
    // Midnight is written 0:00; 24:00 is refused rather than wrapped round.
    QTest::newRow("24:00 is not a time of day")
        << "24:00" << Bicim::Tek << "Saatlerim, 1. saat '24:00': saat 0–23, dakika 0–59 olmalı";
    // The comma and the blank after it are one separator, so the wrong entry is the second, not
    // the third.
    QTest::newRow("a letter in the minutes")
        << "9:00, 8:3a" << Bicim::Tek << "Saatlerim, 2. saat '8:3a': " + bicim_hatasi;
    // No minutes are filled in for a bare hour.
    QTest::newRow("an hour alone")
        << "9" << Bicim::Tek << "Saatlerim, 1. saat '9': " + bicim_hatasi;
    // Refused rather than guessed, as it could mean 8:03 or 8:30.
    QTest::newRow("one minute digit")
        << "8:3" << Bicim::Tek << "Saatlerim, 1. saat '8:3': " + bicim_hatasi;
    // Places count from 1 over all entries, good ones included, so 99 is the fifth; 25:00 after it
    // goes unmentioned.
    QTest::newRow("only the first wrong entry is named")
        << "7:00 8:00 9:00 10:00 99 25:00" << Bicim::Tek
        << "Saatlerim, 5. saat '99': " + bicim_hatasi;
    QTest::newRow("a pair where one time is asked")
        << "08:30-09:10" << Bicim::Tek
        << "Saatlerim, 1. saat '08:30-09:10': bu etkinlikte tek saat yazılmalı (08:30 gibi)";
    QTest::newRow("one time where a pair is asked")
        << "08:30-09:10 10:00" << Bicim::Cift
        << "Saatlerim, 2. saat '10:00': bu etkinlikte başlangıç ve bitiş yazılmalı "
           "(08:30-09:10 gibi)";
    // The entry is quoted with the en dash it was typed with, not the hyphen.
    QTest::newRow("a pair ending before it starts")
        << "08:30-09:10 09:10–08:30" << Bicim::Cift
        << "Saatlerim, 2. saat '09:10–08:30': bitiş başlangıçtan sonra olmalı";
    QTest::newRow("a pair ending as it starts") << "10:00-10:00" << Bicim::Cift
                                                << "Saatlerim, 1. saat '10:00-10:00': bitiş "
                                                   "başlangıçtan sonra olmalı";
    // The start is fine and only the end is out of range, yet the whole pair is quoted.
    QTest::newRow("a pair with a wrong end")
        << "10:00-10:61" << Bicim::Cift
        << "Saatlerim, 1. saat '10:00-10:61': saat 0–23, dakika 0–59 olmalı";
    QTest::newRow("three times joined") << "8:00-9:00-10:00" << Bicim::Cift
                                        << "Saatlerim, 1. saat '8:00-9:00-10:00': " + bicim_hatasi;
    // Separators alone make no entry, so this message has no place or text to name.
    QTest::newRow("nothing typed") << " ,;\n"
                                   << Bicim::Tek << "Saatlerim boş: en az bir saat yazın.";
    // Each of the 51 times is valid; the message gives their number instead of naming an entry.
    QTest::newRow("more than a sheet holds")
        << QStringLiteral("8:00 ").repeated(51) << Bicim::Tek
        << "Saatlerim: en fazla 50 saat yazılabilir, yazdığınız 51 saat.";
    // With chained QString::arg calls, a "%1" put in by one call would be replaced by the next;
    // the typed text has to come through whole.
    QTest::newRow("a percent sign is quoted as typed")
        << "%1" << Bicim::Tek << "Saatlerim, 1. saat '%1': " + bicim_hatasi;
}

void TstSaatlerim::oku_namesTheFirstWrongEntryAndItsPlace() {
    QFETCH(QString, metin);
    QFETCH(Bicim, bicim);
    QFETCH(QString, hata);
    const saatlerim::Okuma okuma = saatlerim::oku(metin, bicim);
    QCOMPARE(okuma.hata, hata);
    // All or nothing: in "08:30 12:10 25:70" the first two are good, yet none is handed back.
    QVERIFY(okuma.vakitler.isEmpty());
}

// The exercise decides between times and pairs; random times are never read, however wrong.
void TstSaatlerim::ayarlardan_readsPairsForElapsedTimeOnlyWhenAsked() {
    CalismaAyarlari a = varsayilan_ayarlar();
    QCOMPARE(a.saat_kaynagi, saatlerim::Rastgele);
    a.saatlerim = QStringLiteral("25:70");
    // An empty result here means that no typed times were asked for, so okunamiyor has nothing to
    // report either.
    QVERIFY(!saatlerim::ayarlardan(a));
    QCOMPARE(saatlerim::okunamiyor(a), std::nullopt);

    a.saat_kaynagi = saatlerim::BenimYazdiklarim;
    a.saatlerim = QStringLiteral("08:30-09:10");
    QCOMPARE(saatlerim::okunamiyor(a), std::optional<QString>(QStringLiteral(
                                           "Saatlerim, 1. saat '08:30-09:10': bu etkinlikte tek "
                                           "saat yazılmalı (08:30 gibi)")));
    // Only the exercise changes: the pair just refused is now the form asked for, with the text
    // untouched.
    a.etkinlik = etkinlik::GecenSureyiBul;
    QCOMPARE(saatlerim::okunamiyor(a), std::nullopt);
    QCOMPARE(yazilisi(saatlerim::ayarlardan(a)->vakitler), QStringLiteral("08:30-09:10"));
}

QTEST_MAIN(TstSaatlerim)
#include "tst_saatlerim.moc"
