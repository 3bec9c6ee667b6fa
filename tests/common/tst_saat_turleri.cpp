/*
 * Pins the dial labels, the minute and duration rules of each clock type, the fixed lists of texts
 * and the way a colour is written. The label and rule tests run once per row of their tables,
 * while the other two compare a few fixed values directly. The lists are compared with literal
 * texts rather than with the constants of saat, so a changed wording or order fails here. No test
 * leaves state behind, so they can run in any order.
 */
#include "renk.h"
#include "saat_turleri.h"

#include <QTest>

class TstSaatTurleri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kadranEtiketi_data();
    void kadranEtiketi();
    void turKurali_data();
    void turKurali();
    void renkAdi_isLowerCaseHexWithoutAlpha();
    void fixedLists_haveTheirTextsInDisplayOrder();
};

// A label is asked for by its position on the dial, counted from 0 at the top, not by its hour.
// Position 0 therefore gives 12 or XII, while positions 3 and 11 give their own number.
void TstSaatTurleri::kadranEtiketi_data() {
    QTest::addColumn<QString>("stil");
    QTest::addColumn<int>("konum");
    QTest::addColumn<QString>("etiket");
    QTest::newRow("normal top is 12") << saat::NormalRakam << 0 << "12";
    QTest::newRow("normal 3") << saat::NormalRakam << 3 << "3";
    QTest::newRow("normal 11") << saat::NormalRakam << 11 << "11";
    QTest::newRow("roman top is XII") << saat::RomenRakami << 0 << "XII";
    QTest::newRow("roman 4 is IV not IIII") << saat::RomenRakami << 4 << "IV";
    QTest::newRow("roman 9") << saat::RomenRakami << 9 << "IX";
    // A dial without numerals gives an empty text for a position, not an error.
    QTest::newRow("no numerals") << saat::Rakamsiz << 5 << "";
    QTest::newRow("with minute numbers, the dial's numerals are the normal ones")
        << saat::DakikaliRakam << 0 << "12";
}

// A type with a fixed minute has a minute step of 0; a type without one has -1 as its fixed minute
// and a step above 0. In each row the longest duration is a multiple of the duration step, such as
// 175 = 35 * 5.
void TstSaatTurleri::turKurali_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("sabit_dakika");
    QTest::addColumn<int>("dakika_adimi");
    QTest::addColumn<int>("sure_adimi");
    QTest::addColumn<int>("en_uzun_sure");
    QTest::newRow("Tam Saat") << saat::TamSaat << 0 << 0 << 60 << 300;
    QTest::newRow("Çeyrek Geçe") << saat::CeyrekGece << 15 << 0 << 15 << 180;
    QTest::newRow("Yarım") << saat::Yarim << 30 << 0 << 30 << 180;
    QTest::newRow("Çeyrek Kala") << saat::CeyrekKala << 45 << 0 << 15 << 180;
    QTest::newRow("5'in Katları") << saat::BesinKatlari << -1 << 5 << 5 << 175;
    QTest::newRow("Karışık") << saat::Karisik << -1 << 1 << 1 << 239;
    // A text that is no known type gets the same numbers as the mixed type, the least restrictive
    // ones, instead of a failure.
    QTest::newRow("an unknown text rules nothing out") << "Çeyrek Saat" << -1 << 1 << 1 << 239;
}

void TstSaatTurleri::turKurali() {
    QFETCH(QString, tur);
    QFETCH(int, sabit_dakika);
    QFETCH(int, dakika_adimi);
    QFETCH(int, sure_adimi);
    QFETCH(int, en_uzun_sure);
    const saat::TurKurali &k = saat::kurali(tur);
    QCOMPARE(k.sabit_dakika, sabit_dakika);
    QCOMPARE(k.dakika_adimi, dakika_adimi);
    QCOMPARE(k.sure_adimi, sure_adimi);
    QCOMPARE(k.en_uzun_sure, en_uzun_sure);
}

void TstSaatTurleri::kadranEtiketi() {
    QFETCH(QString, stil);
    QFETCH(int, konum);
    QFETCH(QString, etiket);
    QCOMPARE(saat::kadran_etiketi(stil, konum), etiket);
}

void TstSaatTurleri::renkAdi_isLowerCaseHexWithoutAlpha() {
    QCOMPARE(renk_adi(QColor(QStringLiteral("#099369"))), QStringLiteral("#099369"));
    // The alpha of 0x10 is left out and the hex digits come out in lower case, so the result has
    // six digits whatever the transparency.
    QCOMPARE(renk_adi(QColor(0xAB, 0xCD, 0xEF, 0x10)), QStringLiteral("#abcdef"));
    // A colour made from a name is written by its value, 128 in each channel, and not by that
    // name.
    QCOMPARE(renk_adi(QColor(QStringLiteral("gray"))), QStringLiteral("#808080"));
}

// The order matters as much as the words, since QCOMPARE on string lists compares item by item.
void TstSaatTurleri::fixedLists_haveTheirTextsInDisplayOrder() {
    QCOMPARE(saat::turler(), QStringList({"Tam Saat", "Çeyrek Geçe", "Yarım", "Çeyrek Kala",
                                          "Saatler 5'in Katları", "Saatler Karışık"}));
    QCOMPARE(saat::rakam_stilleri(),
             QStringList({"Normal Rakam", "Romen Rakamı", "Rakamsız", "Dakikalı Rakam"}));
    // The list starts with XII so that its index equals the dial position: index 0 is the top and
    // index 4 is IV, as in the label table.
    QCOMPARE(saat::romen_rakamlari(), QStringList({"XII", "I", "II", "III", "IV", "V", "VI", "VII",
                                                   "VIII", "IX", "X", "XI"}));
}

QTEST_GUILESS_MAIN(TstSaatTurleri)
#include "tst_saat_turleri.moc"
