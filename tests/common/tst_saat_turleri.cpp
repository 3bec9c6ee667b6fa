#include "renk.h"
#include "saat_turleri.h"

#include <QTest>

class TstSaatTurleri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kadranEtiketi_data();
    void kadranEtiketi();
    void renkAdi_isLowerCaseHexWithoutAlpha();
    void fixedLists_haveTheirTextsInDisplayOrder();
};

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
    QTest::newRow("no numerals") << saat::Rakamsiz << 5 << "";
}

void TstSaatTurleri::kadranEtiketi() {
    QFETCH(QString, stil);
    QFETCH(int, konum);
    QFETCH(QString, etiket);
    QCOMPARE(saat::kadran_etiketi(stil, konum), etiket);
}

void TstSaatTurleri::renkAdi_isLowerCaseHexWithoutAlpha() {
    QCOMPARE(renk_adi(QColor(QStringLiteral("#099369"))), QStringLiteral("#099369"));
    QCOMPARE(renk_adi(QColor(0xAB, 0xCD, 0xEF, 0x10)), QStringLiteral("#abcdef"));
    QCOMPARE(renk_adi(QColor(QStringLiteral("gray"))), QStringLiteral("#808080"));
}

void TstSaatTurleri::fixedLists_haveTheirTextsInDisplayOrder() {
    QCOMPARE(saat::turler(), QStringList({"Tam Saat", "Çeyrek Geçe", "Yarım", "Çeyrek Kala",
                                          "Saatler 5'in Katları", "Saatler Karışık"}));
    QCOMPARE(saat::rakam_stilleri(), QStringList({"Normal Rakam", "Romen Rakamı", "Rakamsız"}));
    QCOMPARE(saat::romen_rakamlari(), QStringList({"XII", "I", "II", "III", "IV", "V", "VI", "VII",
                                                   "VIII", "IX", "X", "XI"}));
}

QTEST_GUILESS_MAIN(TstSaatTurleri)
#include "tst_saat_turleri.moc"
