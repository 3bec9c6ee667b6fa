// The answer key read back from the written file: its pages, its texts and their places, and
// the sheet written beside it.

#include "birimler.h"
#include "imza.h"
#include "kagit_okuma.h"
#include "saat_turleri.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kagit_okuma;

namespace {

// Places below are measured from the page's lower left corner, so a height given from the top edge
// is written as H minus it: the title stands at H - 2.2 * cm, the footer at 1 * cm.
constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

} // namespace

// Each test writes a sheet and its key under a home of its own, loads the files again and checks
// the words found on their pages. Nothing is taken from the writer but its result records, so a
// text counts only if it can be read back from the PDF.
class TstCevapAnahtari : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void sayfalar_data();
    void sayfalar();
    void yaziKonumlari_data();
    void yaziKonumlari();
    void kagit_isTheSameAsWrittenAlone();
    void kagitYazilamazsa_noKeyIsWritten();
    void bosOgretmenAdi_printsNoPreparer();
    void uzunOgretmenAdi_staysLeftOfTheGroupLabel();

  private:
    QString yeni_ev() { return evler.yeni_ev(); }

    // Shared by all tests of the one object Qt Test runs, and prepared once in initTestCase(),
    // before any home is asked for.
    GeciciEvler evler;
};

// Qt Test calls this first and runs no test at all if it fails, so the tests may ask for homes
// without checking again.
void TstCevapAnahtari::initTestCase() {
    QVERIFY(evler.hazirla());
}

void TstCevapAnahtari::sayfalar_data() {
    sayfa_dagilimi_tablosu();
}

// One key page per clock page, each with its answers, and nothing for the pupil to fill in.
void TstCevapAnahtari::sayfalar() {
    QFETCH(int, saat_sayisi);
    QFETCH(QList<int>, sayfadaki_saatler);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = saat::Yarim;
    ayarlar.saat_sayisi = saat_sayisi;
    const YazilanCift c = anahtarli_yaz(ayarlar, yeni_ev());
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    // chopped(4) takes off ".pdf", so Analog_Saat_094512.pdf must have
    // Analog_Saat_094512_Cevap_Anahtari.pdf beside it.
    QCOMPARE(c.anahtar.sonuc.dosya_yolu,
             c.kagit.sonuc.dosya_yolu.chopped(4) + QStringLiteral("_Cevap_Anahtari.pdf"));
    // The sheet has one page more than it has clock pages, its closing page; the key has none. The
    // second comparison also keeps the index into sayfadaki_saatler below within range.
    QCOMPARE(c.kagit.sayfa_sayisi(), sayfadaki_saatler.size() + 1);
    QCOMPARE(c.anahtar.sayfa_sayisi(), sayfadaki_saatler.size());

    for (int i = 0; i < c.anahtar.sayfa_sayisi(); ++i) {
        const QList<Kelime> sozcukler = kelimeler(*c.anahtar.sayfa(i));
        for (const QString &var :
             {QStringLiteral("CEVAP ANAHTARI"), QStringLiteral("KONU: YARIM"),
              QStringLiteral("07.03.2025"), QStringLiteral("Sayfa: %1").arg(i + 1)})
            QVERIFY2(ifade_kutusu(sozcukler, var), qPrintable(var));
        for (const QString &yok : {QStringLiteral("AD SOYAD:"), QStringLiteral("SINIF / NO:"),
                                   QStringLiteral("SÜREÇ ODAKLI"), QStringLiteral("Adı-Soyadı")})
            QVERIFY2(!ifade_kutusu(sozcukler, yok), qPrintable(yok));
        // With half hours the words under a clock hold "buçuk", so counting it counts the answers
        // on that page.
        QCOMPARE(ifade_kutulari(sozcukler, QStringLiteral("buçuk")).size(), sayfadaki_saatler[i]);
    }
}

void TstCevapAnahtari::yaziKonumlari_data() {
    // The x given is the text's left end, middle or right end, as the Hiza beside it says, and the
    // page index counts from 0.
    konum_tablosu_sutunlari();

    // N = 10, "Tam Saat": clocks 1 to 9 on page 1 show 1:00 to 9:00, clock 10 on page 2 10:00.
    QTest::newRow("title in place of the name box")
        << 0 << QStringLiteral("CEVAP ANAHTARI") << Hiza::Sol << 1.4 * cm << H - 2.2 * cm << 14.0
        << true;
    QTest::newRow("the teacher under the title, on every page")
        << 1 << QStringLiteral("Hazırlayan: Zorvik Öğretmen") << Hiza::Sol << 1.4 * cm
        << H - 2.7 * cm << 9.0 << true;
    QTest::newRow("subject") << 0 << QStringLiteral("DERS: MATEMATİK") << Hiza::Sag << W - 1.5 * cm
                             << H - 1.9 * cm << 10.0 << true;
    QTest::newRow("topic") << 0 << QStringLiteral("KONU: TAM SAAT") << Hiza::Sag << W - 1.5 * cm
                           << H - 2.5 * cm << 10.0 << true;
    QTest::newRow("question label")
        << 0 << QStringLiteral("SORU:") << Hiza::Sol << 1 * cm << H - 3.8 * cm << 11.0 << true;
    QTest::newRow("question line 2") << 0 << QStringLiteral("yazalım.") << Hiza::Sol << 2.8 * cm
                                     << H - 3.8 * cm - 14 << 11.0 << false;

    // The dial's radius: texts under a clock are placed from its lower edge. Centres lie 6 cm
    // apart across and 6.5 cm down, so the ninth clock, third in the third row, is at 4.5 + 2 * 6
    // = 16.5 cm and 7 + 2 * 6.5 = 20 cm from the top.
    const double r = 2.2 * cm;
    QTest::newRow("digits of the first clock")
        << 0 << QStringLiteral("01:00") << Hiza::Orta << 4.5 * cm << H - 7 * cm - r - 0.67 * cm
        << 12.0 << true;
    QTest::newRow("words of the first clock")
        << 0 << QStringLiteral("Saat bir") << Hiza::Orta << 4.5 * cm << H - 7 * cm - r - 1.25 * cm
        << 9.0 << false;
    QTest::newRow("digits of the ninth clock")
        << 0 << QStringLiteral("09:00") << Hiza::Orta << 16.5 * cm << H - 20 * cm - r - 0.67 * cm
        << 12.0 << true;
    // Page 1 holds nine clocks, so the tenth takes the first clock's place on page index 1.
    QTest::newRow("words of the tenth clock, on the second page")
        << 1 << QStringLiteral("Saat on") << Hiza::Orta << 4.5 * cm << H - 7 * cm - r - 1.25 * cm
        << 9.0 << false;
    QTest::newRow("footer date") << 1 << QStringLiteral("07.03.2025") << Hiza::Sol << 1.2 * cm
                                 << 1 * cm << 8.0 << false;
    QTest::newRow("footer signature") << 1 << imza + QStringLiteral(" | Morvane v1.0") << Hiza::Orta
                                      << W / 2 << 1 * cm << 8.0 << false;
    QTest::newRow("the key's own page number")
        << 1 << QStringLiteral("Sayfa: 2") << Hiza::Sag << W - 1.2 * cm << 1 * cm << 8.0 << false;
}

void TstCevapAnahtari::yaziKonumlari() {
    // Static, so the pair is written when the first row runs and read again by the rows after it.
    static const YazilanCift c = anahtarli_yaz(varsayilan_ayarlar(), yeni_ev());
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    konumu_denetle(c.anahtar);
}

// Writing the key beside it changes nothing in the sheet: the same bytes for the same
// settings, generator and time.
void TstCevapAnahtari::kagit_isTheSameAsWrittenAlone() {
    // Fifty clocks of mixed times use the generator heavily, so a draw made for the key before the
    // sheet was done would change the sheet.
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = saat::Karisik;
    ayarlar.rakam_stili = saat::RomenRakami;
    ayarlar.saat_sayisi = 50;
    // The same seed, 99, but another home, so neither file finds the other in its place.
    const YazilanKagit yalniz = yaz(ayarlar, yeni_ev(), 99);
    const YazilanCift c = anahtarli_yaz(ayarlar, yeni_ev(), 99);
    QVERIFY2(yalniz.belge && c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    QVERIFY(tarihsiz(yalniz.ham) == tarihsiz(c.kagit.ham));
}

void TstCevapAnahtari::kagitYazilamazsa_noKeyIsWritten() {
    const QString ev = yeni_ev();
    const QString kagit =
        QDir(ev).filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512.pdf"));
    // A folder now stands under the sheet's own name, so no file can be put there.
    QVERIFY(QDir().mkpath(kagit));
    const YazilanCift c = anahtarli_yaz(varsayilan_ayarlar(), ev);
    QCOMPARE(c.kagit.sonuc.durum, KagitDurumu::Yazilamadi);
    QCOMPARE(c.anahtar.sonuc.durum, KagitDurumu::Denenmedi);
    QVERIFY(c.anahtar.sonuc.hata.isEmpty());
    // Hidden files are listed too, so a half-written temporary file would be noticed; the blocking
    // folder is not a file and does not count.
    QCOMPARE(QDir(QFileInfo(kagit).path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// Blanks are no name: neither the key's band nor the closing page says who prepared it.
void TstCevapAnahtari::bosOgretmenAdi_printsNoPreparer() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.ogretmen = QStringLiteral("   ");
    const YazilanCift c = anahtarli_yaz(ayarlar, yeni_ev());
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar}) {
        for (int i = 0; i < k->sayfa_sayisi(); ++i)
            QVERIFY(!sayfa_metni(*k->sayfa(i)).contains(QStringLiteral("Hazırlayan")));
    }
}

// A name too long for the band is set smaller and cut short rather than run into "A GRUBU".
void TstCevapAnahtari::uzunOgretmenAdi_staysLeftOfTheGroupLabel() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.ogretmen = QStringLiteral("Ayşegül Çağlayan-Karaoğlu ").repeated(6);
    // A single sheet carries no group label, so two groups are needed to have "A GRUBU" on the
    // page.
    ayarlar.grup_sayisi = 2;
    QRandomGenerator rastgele(7);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 2);
    const YazilanKagit anahtar = yukle(gruplar[0].anahtar);
    QVERIFY2(anahtar.belge, qPrintable(anahtar.sonuc.hata));
    // Qualified because the variable already hides the function of the same name in its own
    // initialiser.
    const QList<Kelime> kelimeler = kagit_okuma::kelimeler(*anahtar.sayfa(0));
    const std::optional<QRectF> basi =
        ifade_kutusu(kelimeler, QStringLiteral("Hazırlayan: Ayşegül"));
    const std::optional<QRectF> grup = ifade_kutusu(kelimeler, QStringLiteral("A GRUBU"));
    QVERIFY(basi && grup);
    // Only the start of the name is searched for, since where it is cut is not known. The words on
    // the same line, their bottoms within 1 pt, then move the right end out to the last one
    // printed.
    double sag = basi->right();
    for (const Kelime &k : kelimeler) {
        if (qAbs(k.kutu.bottom() - basi->bottom()) < 1 && k.kutu.left() >= basi->left())
            sag = std::max(sag, k.kutu.right());
    }
    // The band starts at 1.4 cm and is 7.5 cm wide, so the text must end by 8.9 cm, with half a
    // point allowed for rounding.
    QVERIFY(sag <= 1.4 * cm + 7.5 * cm + 0.5);
    QVERIFY(sag < grup->left());
    // The box height stands for the font size: 5.4 pt or more means the name was not shrunk much
    // below 6 pt.
    QVERIFY(basi->height() >= 6 * 0.9);
    QVERIFY(sayfa_metni(*anahtar.sayfa(0)).contains(QStringLiteral("...")));
}

QTEST_MAIN(TstCevapAnahtari)
#include "tst_cevap_anahtari.moc"
