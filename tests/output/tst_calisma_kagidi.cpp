/*
 * Writes clock worksheets as PDFs into test home folders and reads them back to check their place
 * on disk, their pages and the position of their text. Most tests take varsayilan_ayarlar, change
 * a field or two and pass the settings to yaz with a home folder; the YazilanKagit it returns
 * holds the outcome, the raw bytes and the parsed document, which kelimeler and ifade_kutusu turn
 * into words and boxes. The later tests deal with names already taken, blocked paths, the set held
 * by SiradakiTakim and leftover temporary files. All homes come from the shared evler member, so
 * initTestCase has to succeed first.
 */
#include "birimler.h"
#include "cikti_secenekleri.h"
#include "imza.h"
#include "kagit_okuma.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "siradaki_takim.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

// The kind of directory entry the leftover test creates under a given name; the same name must be
// treated differently for a file, a folder and a link.
enum class Girdi { Dosya, Klasor, Baglanti };

// Relative to the home folder a test passes in. The digits in the file name below have to agree
// with the moment yaz and sabit_an supply, 09:45:12, or every path comparison fails.
const QString CiktiKlasoru = QStringLiteral("Desktop/Çıktılar");
const QString DosyaAdi = QStringLiteral("Analog_Saat_094512.pdf");

// Returns every file below kok, hidden ones included, whatever its ending. That is what lets a
// comparison with a list of expected PDFs also catch a forgotten temporary file. The order is the
// iterator's own, so a caller comparing with a hand-written list of several files sorts first.
QStringList pdf_dosyalari(const QString &kok) {
    QStringList bulunan;
    QDirIterator gezgin(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (gezgin.hasNext())
        bulunan << gezgin.next();
    return bulunan;
}

} // namespace

// Lets the enum travel through a QTest data column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Girdi)

class TstCalismaKagidi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls initTestCase first, then the other slots in the order declared. It pairs a
    // test with its table by name alone: X_data fills the rows for X, so both must be renamed
    // together or QFETCH finds no data.
    void initTestCase();

    void yazilanDosya_isInDesktopCiktilarNamedByTime();
    void sayfalar_data();
    void sayfalar();
    void degerlendirmeAraliklari_data();
    void degerlendirmeAraliklari();
    void konuSatiri_data();
    void konuSatiri();
    void yaziKonumlari_data();
    void yaziKonumlari();
    void turkceMetinler_areEmbeddedAndExtractable();
    void uzunSoru_isPrintedAsOneReflowedParagraph();
    void harfiOlmayanYaziTipi_fallsBackToAnotherFont();
    void varOlanDosya_staysAndTheNewOneTakesTheNextNumber();
    void yazilamayanYol_data();
    void yazilamayanYol();
    void takimiYaz_writesTheNextSetAsGruplarlaYaz_data();
    void takimiYaz_writesTheNextSetAsGruplarlaYaz();
    void takimiYaz_withoutAFolder_leavesTheNextSet();
    void yarimKalanlar_onlyOwnTemporaryFilesAreRemoved_data();
    void yarimKalanlar_onlyOwnTemporaryFilesAreRemoved();

  private:
    // The tests that compare two homes call this twice and rely on getting two different folders.
    QString yeni_ev() { return evler.yeni_ev(); }

    GeciciEvler evler;
};

void TstCalismaKagidi::initTestCase() {
    // A failure here makes Qt Test skip all the test functions, so none asks evler for a home that
    // was not prepared.
    QVERIFY(evler.hazirla());
}

void TstCalismaKagidi::yazilanDosya_isInDesktopCiktilarNamedByTime() {
    const QString ev = yeni_ev();
    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev);
    QVERIFY2(k.sonuc.yazildi(), qPrintable(k.sonuc.hata));
    QCOMPARE(k.sonuc.dosya_yolu, QDir(ev).filePath(CiktiKlasoru + QLatin1Char('/') + DosyaAdi));
    // The signature shows that the bytes are a PDF at all; a non-null belge shows that poppler
    // could also parse them.
    QVERIFY(k.ham.startsWith("%PDF-"));
    QVERIFY(k.belge);
    // Nothing else is left behind: no temporary file beside the PDF.
    QCOMPARE(pdf_dosyalari(ev), QStringList{k.sonuc.dosya_yolu});
}

void TstCalismaKagidi::sayfalar_data() {
    // The shared table has to declare the columns saat_sayisi and sayfadaki_saatler, since the
    // test fetches them by these names. The list holds the number of clocks on each clock page, in
    // page order.
    sayfa_dagilimi_tablosu();
}

void TstCalismaKagidi::sayfalar() {
    QFETCH(int, saat_sayisi);
    QFETCH(QList<int>, sayfadaki_saatler);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = saat_sayisi;
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    // The extra page is the class list, which follows the clock pages. With 10 clocks the list has
    // two entries, so the document has three pages.
    QCOMPARE(k.sayfa_sayisi(), sayfadaki_saatler.size() + 1);

    for (int i = 0; i < k.sayfa_sayisi(); ++i) {
        const QList<Kelime> sozcukler = kelimeler(*k.sayfa(i));
        // Pages 0 to size - 1 carry clocks and the one after them is the class list. Every check
        // below compares presence with this flag, so a text on the wrong page fails just as a
        // missing one does.
        const bool saat_sayfasi = i < sayfadaki_saatler.size();
        QVERIFY2(ifade_kutusu(sozcukler, QStringLiteral("Sayfa: %1").arg(i + 1)),
                 qPrintable(QStringLiteral("page number on page %1").arg(i + 1)));
        QCOMPARE(bool(ifade_kutusu(sozcukler, QStringLiteral("07.03.2025"))), saat_sayfasi);
        // Every clock has one colon in its answer box.
        QCOMPARE(ifade_kutulari(sozcukler, QStringLiteral(":")).size(),
                 saat_sayfasi ? sayfadaki_saatler[i] : 0);
        // The assessment band belongs to the last clock page alone: with two clock pages it must
        // be found at i = 1 and at neither 0 nor 2.
        const bool bant = bool(ifade_kutusu(sozcukler, QStringLiteral("SÜREÇ ODAKLI")));
        QCOMPARE(bant, i == sayfadaki_saatler.size() - 1);
        QCOMPARE(bool(ifade_kutusu(sozcukler, QStringLiteral("Adı-Soyadı"))), !saat_sayfasi);
    }
}

void TstCalismaKagidi::degerlendirmeAraliklari_data() {
    // The upper bounds in these rows equal 40, 70 and 90 percent of the clock count, rounded down,
    // and then the count itself. For 10 clocks that is 4, 7, 9 and 10, hence 0-4, 5-7, 8-9 and
    // 10-10. For 3 clocks it is 1, 2, 2 and 3: the third level would have to start at 3 and end at
    // 2, so it stays empty.
    QTest::addColumn<int>("saat_sayisi");
    QTest::addColumn<QStringList>("araliklar"); // empty: a level no score reaches, an empty cell
    QTest::newRow("N=1 leaves the two levels between empty")
        << 1 << QStringList{"0-0", "", "", "1-1"};
    QTest::newRow("N=2") << 2 << QStringList{"0-0", "1-1", "", "2-2"};
    QTest::newRow("N=3") << 3 << QStringList{"0-1", "2-2", "", "3-3"};
    QTest::newRow("N=4 prints every range") << 4 << QStringList{"0-1", "2-2", "3-3", "4-4"};
    QTest::newRow("N=10") << 10 << QStringList{"0-4", "5-7", "8-9", "10-10"};
    QTest::newRow("N=30") << 30 << QStringList{"0-12", "13-21", "22-27", "28-30"};
    QTest::newRow("N=50") << 50 << QStringList{"0-20", "21-35", "36-45", "46-50"};
}

void TstCalismaKagidi::degerlendirmeAraliklari() {
    QFETCH(int, saat_sayisi);
    QFETCH(QStringList, araliklar);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = saat_sayisi;
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    // The last page is the class list, so the band is on the one before it. Even a single clock
    // gives two pages, which keeps the index from going below 0.
    const auto sayfa = k.sayfa(k.sayfa_sayisi() - 2);
    const QList<Kelime> sozcukler = kelimeler(*sayfa);
    // Text extraction does not report drawn lines, so the dividers are checked on a rendered image
    // of the same page.
    const QImage resim = sayfa->renderToImage(Dpi, Dpi);

    // In the order of the araliklar column: index i names the level whose range is araliklar[i].
    const QStringList duzeyler{QStringLiteral("(Geliştirilmeli)"), QStringLiteral("(Yeterli)"),
                               QStringLiteral("(İyi)"), QStringLiteral("(Çok İyi)")};
    double onceki_sol = 0;
    for (int i = 0; i < 4; ++i) {
        // Four cells of 4.25 cm start 2 cm from the left edge, so the dividers stand at 6.25, 10.5
        // and 14.75 cm and the band ends at 19 cm.
        const double hucre_solu = 2 * cm + i * 4.25 * cm;
        // Every cell keeps its divider, a filled cell or an empty one.
        if (i > 0) {
            // One pixel on the divider, at mid-height of the row that runs from 2.9 to 3.7 cm. The
            // first cell is left out because its left edge separates no two cells.
            const QPointF p = piksel(hucre_solu, 3.3 * cm, Dpi);
            QVERIFY(yakin(resim.pixel(p.toPoint()), Qt::black, 120));
        }
        if (araliklar[i].isEmpty()) {
            QVERIFY(!ifade_kutusu(sozcukler, duzeyler[i]));
            // Looks for any stray word, since a range such as "1-0" could be printed without the
            // level's name. Inside this loop k is a word and hides the YazilanKagit of the same
            // name.
            for (const Kelime &k : sozcukler) {
                // Poppler measures y downwards from the top, so subtracting from 842, the A4
                // height in whole points, gives the distance from the bottom edge. A word counts
                // when its box lies within the row's height.
                const bool bantta =
                    842 - k.kutu.bottom() > 2.9 * cm && 842 - k.kutu.top() < 3.7 * cm;
                // Sideways a mere overlap is enough, so a word reaching in from a neighbouring
                // cell is caught too.
                const bool hucrede =
                    k.kutu.right() > hucre_solu && k.kutu.left() < hucre_solu + 4.25 * cm;
                QVERIFY2(!(bantta && hucrede), qPrintable(k.metin));
            }
            // onceki_sol keeps its value here, so the next filled cell is compared with the last
            // filled one and not with the gap.
            continue;
        }
        // For 10 clocks the first cell reads "[ ] 0-4 Doğru (Geliştirilmeli)". Searching for the
        // whole phrase ties each range to its own level.
        const QString hucre =
            QStringLiteral("[ ] ") + araliklar[i] + QStringLiteral(" Doğru ") + duzeyler[i];
        const auto kutu = ifade_kutusu(sozcukler, hucre);
        QVERIFY2(kutu, qPrintable(hucre));
        QVERIFY(kutu->left() > onceki_sol); // cells left to right
        onceki_sol = kutu->left();
        // In the range row, 2.9 to 3.7 cm above the bottom edge.
        QVERIFY(842 - kutu->bottom() > 2.9 * cm && 842 - kutu->top() < 3.7 * cm);
    }
}

void TstCalismaKagidi::konuSatiri_data() {
    QTest::addColumn<QString>("saat_turu");
    QTest::addColumn<QString>("konu");
    QTest::newRow("Tam Saat") << saat::TamSaat << QStringLiteral("KONU: TAM SAAT");
    QTest::newRow("Çeyrek Geçe") << saat::CeyrekGece << QStringLiteral("KONU: ÇEYREK GEÇE");
    QTest::newRow("Yarım") << saat::Yarim << QStringLiteral("KONU: YARIM");
    QTest::newRow("Çeyrek Kala") << saat::CeyrekKala << QStringLiteral("KONU: ÇEYREK KALA");
    // Turkish casing would turn the dotted i of "in" into İ; this row holds the line to a plain I.
    // It and the mixed type below also carry the word SAATLER, which the other four topics do not.
    QTest::newRow("5'in Katları: dotless and dotted i both give I")
        << saat::BesinKatlari << QStringLiteral("KONU: SAATLER 5'IN KATLARI");
    QTest::newRow("Karışık") << saat::Karisik << QStringLiteral("KONU: SAATLER KARIŞIK");
}

void TstCalismaKagidi::konuSatiri() {
    QFETCH(QString, saat_turu);
    QFETCH(QString, konu);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = saat_turu;
    ayarlar.saat_sayisi = 1;
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const auto kutu = ifade_kutusu(kelimeler(*k.sayfa(0)), konu);
    QVERIFY2(kutu, qPrintable(sayfa_metni(*k.sayfa(0))));
    // The topics differ in length but must all end 1.5 cm from the right page edge, to within 0.05
    // pt, which only right-aligned text does.
    QVERIFY(qAbs(kutu->right() - (W - 1.5 * cm)) < 0.05);
}

void TstCalismaKagidi::yaziKonumlari_data() {
    // Each row gives a zero-based page, the text, its alignment, x and y, and two more values for
    // konumu_denetle. x is the left edge for Sol, the right edge for Sag and the middle for Orta.
    // QTest checks the type of each value against its column, so a double must be written 10.0 and
    // not 10.
    konum_tablosu_sutunlari();

    // N = 10: clock pages 1 and 2, the class list on page 3.
    QTest::newRow("name line") << 0 << QStringLiteral("AD SOYAD: ") + QString(34, '.') << Hiza::Sol
                               << 1.4 * cm << H - 1.8 * cm << 10.0 << true;
    QTest::newRow("class line") << 0 << QStringLiteral("SINIF / NO: ......... / .........")
                                << Hiza::Sol << 1.4 * cm << H - 2.4 * cm << 10.0 << true;
    QTest::newRow("subject") << 0 << QStringLiteral("DERS: MATEMATİK") << Hiza::Sag << W - 1.5 * cm
                             << H - 1.9 * cm << 10.0 << true;
    QTest::newRow("topic") << 0 << QStringLiteral("KONU: TAM SAAT") << Hiza::Sag << W - 1.5 * cm
                           << H - 2.5 * cm << 10.0 << true;
    QTest::newRow("question label")
        << 0 << QStringLiteral("SORU:") << Hiza::Sol << 1 * cm << H - 3.8 * cm << 11.0 << true;
    // The default question is too long for one line. These two rows fix the place where it breaks,
    // and that the second line starts under the first at 2.8 cm and not under the label.
    QTest::newRow("question line 1")
        << 0
        << QStringLiteral(
               "Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital saatlere")
        << Hiza::Sol << 2.8 * cm << H - 3.8 * cm << 11.0 << false;
    QTest::newRow("question line 2 is 14 pt lower")
        << 0 << QStringLiteral("yazalım.") << Hiza::Sol << 2.8 * cm << H - 3.8 * cm - 14 << 11.0
        << false;
    QTest::newRow("footer date") << 0 << QStringLiteral("07.03.2025") << Hiza::Sol << 1.2 * cm
                                 << 1 * cm << 8.0 << false;
    QTest::newRow("footer signature") << 1 << imza + QStringLiteral(" | Morvane v1.0") << Hiza::Orta
                                      << W / 2 << 1 * cm << 8.0 << false;
    QTest::newRow("footer page number")
        << 1 << QStringLiteral("Sayfa: 2") << Hiza::Sag << W - 1.2 * cm << 1 * cm << 8.0 << false;

    // Centre and radius of the first clock, from which its texts are derived. The 12 sits 15 pt
    // below the top of the circle and the 3 sits 12 pt inside its right side. The colon is 0.67 cm
    // under the circle, which is 7 + 2.2 + 0.67 = 9.87 cm below the top edge of the page.
    const double cx = 4.5 * cm, cy = H - 7 * cm, r = 2.2 * cm;
    QTest::newRow("numeral 12 of the first clock")
        << 0 << QStringLiteral("12") << Hiza::Orta << cx << cy + r - 15 << 10.0 << true;
    QTest::newRow("numeral 3 of the first clock")
        << 0 << QStringLiteral("3") << Hiza::Orta << cx + r - 12 << cy - 3 << 10.0 << true;
    QTest::newRow("colon of the first clock")
        << 0 << QStringLiteral(":") << Hiza::Orta << cx << cy - r - 0.67 * cm << 12.0 << false;
    // The same offsets from a centre 20 cm down: 20 + 2.2 + 0.67 = 22.87 cm below the top edge.
    QTest::newRow("colon of the last clock on a full page")
        << 0 << QStringLiteral(":") << Hiza::Orta << 16.5 * cm << H - 20 * cm - r - 0.67 * cm
        << 12.0 << false;

    QTest::newRow("band title") << 1 << QStringLiteral("SÜREÇ ODAKLI DEĞERLENDİRME ÖLÇEĞİ")
                                << Hiza::Orta << W / 2 << 3.95 * cm << 10.0 << true;
    // The middle of the first cell: 2 + 4.25 / 2 = 4.125 cm. The last cell starts at 14.75 cm,
    // which puts its middle at 16.875 cm.
    QTest::newRow("band first cell") << 1 << QStringLiteral("[ ] 0-4 Doğru (Geliştirilmeli)")
                                     << Hiza::Orta << 4.125 * cm << 3.15 * cm << 9.0 << false;
    QTest::newRow("band last cell") << 1 << QStringLiteral("[ ] 10-10 Doğru (Çok İyi)")
                                    << Hiza::Orta << 16.875 * cm << 3.15 * cm << 9.0 << false;

    QTest::newRow("note line 1")
        << 2
        << QStringLiteral("Bu form Matematik dersi için ... çalışmasını değerlendirmek amacıyla "
                          "hazırlanmıştır. Her")
        << Hiza::Orta << W / 2 << H - 2 * cm << 12.0 << true;
    QTest::newRow("note line 2") << 2 << QStringLiteral("doğru cevap 1 puandır.") << Hiza::Orta
                                 << W / 2 << H - 2.5 * cm << 12.0 << true;
    // Two note lines: the header row's bottom edge T is at H - 4 cm.
    const double T = H - 4 * cm;
    QTest::newRow("column name") << 2 << QStringLiteral("Adı-Soyadı") << Hiza::Orta << 6.5 * cm
                                 << T + 0.2 * cm << 9.0 << true;
    QTest::newRow("column total") << 2 << QStringLiteral("Toplam Puan") << Hiza::Orta << 12.5 * cm
                                  << T + 0.2 * cm << 9.0 << true;
    QTest::newRow("column assessment") << 2 << QStringLiteral("Değerlendirme") << Hiza::Orta
                                       << 17 * cm << T + 0.2 * cm << 9.0 << true;
    // Row n of the table has its bottom edge at T - n * 0.65 cm and its text 0.2 cm above that, so
    // pupil 1 stands 0.45 cm below T and pupil 30 stands 19.3 cm below it.
    QTest::newRow("pupil 1") << 2 << QStringLiteral("1") << Hiza::Orta << 2 * cm
                             << T - 0.65 * cm + 0.2 * cm << 9.0 << true;
    QTest::newRow("pupil 30") << 2 << QStringLiteral("30") << Hiza::Orta << 2 * cm
                              << T - 30 * 0.65 * cm + 0.2 * cm << 9.0 << true;
    // Thirty rows take 19.5 cm. On a page 29.7 cm high T is at 25.7 cm, so the table ends 6.2 cm
    // above the bottom edge and this line stands at 5.2 cm.
    QTest::newRow("the teacher 1 cm under the table, at its right edge")
        << 2 << QStringLiteral("Hazırlayan: Zorvik Öğretmen") << Hiza::Sag << 19.5 * cm
        << T - 30 * 0.65 * cm - 1 * cm << 11.0 << true;
    QTest::newRow("closing footer")
        << 2 << imza + QStringLiteral(" v v1.0") << Hiza::Orta << W / 2 << 1 * cm << 8.0 << false;
    QTest::newRow("closing page number")
        << 2 << QStringLiteral("Sayfa: 3") << Hiza::Sag << W - 1.2 * cm << 1 * cm << 8.0 << false;
}

void TstCalismaKagidi::yaziKonumlari() {
    // The function runs once per row, but the static keeps one worksheet for all of them, written
    // when the first row runs. This holds only while the settings do not depend on the row; a text
    // that needs other settings belongs in a test of its own.
    static const YazilanKagit k = yaz(varsayilan_ayarlar(), yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    konumu_denetle(k);
}

void TstCalismaKagidi::turkceMetinler_areEmbeddedAndExtractable() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = saat::Karisik;
    // Few enough clocks for a single clock page, so the topic, the question and the band can all
    // be looked up on page 0 and the class list on page 1.
    ayarlar.saat_sayisi = 3;
    ayarlar.soru_koku = QStringLiteral("Işığı İğne şişesi Ğ ğ Ş ş ı İ Ü ü Ö ö Ç ç");
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));

    const QString ilk = sayfa_metni(*k.sayfa(0));
    const QString son = sayfa_metni(*k.sayfa(1));
    for (const QString &beklenen :
         {QStringLiteral("DERS: MATEMATİK"), QStringLiteral("KONU: SAATLER KARIŞIK"),
          QStringLiteral("Işığı İğne şişesi Ğ ğ Ş ş ı İ Ü ü Ö ö Ç ç"),
          QStringLiteral("SÜREÇ ODAKLI DEĞERLENDİRME ÖLÇEĞİ"),
          QStringLiteral("Doğru (Geliştirilmeli)"), QStringLiteral("(Çok İyi)")})
        QVERIFY2(ilk.contains(beklenen), qPrintable(beklenen));
    for (const QString &beklenen : {QStringLiteral("değerlendirmek amacıyla hazırlanmıştır."),
                                    QStringLiteral("doğru cevap 1 puandır."),
                                    QStringLiteral("Adı-Soyadı"), QStringLiteral("Değerlendirme")})
        QVERIFY2(son.contains(beklenen), qPrintable(beklenen));

    const QList<Poppler::FontInfo> fontlar = k.belge->fonts();
    // Without this an empty font list would pass the loop below unnoticed. Embedding matters
    // because the Turkish letters would otherwise depend on the fonts of the machine that opens
    // the file.
    QVERIFY(!fontlar.isEmpty());
    for (const Poppler::FontInfo &font : fontlar)
        QVERIFY2(font.isEmbedded(), qPrintable(font.name()));
}

void TstCalismaKagidi::uzunSoru_isPrintedAsOneReflowedParagraph() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    // The line break must come out as a space: the phrase is searched for as one run of words,
    // starting at the question's usual 2.8 cm indent.
    ayarlar.soru_koku = QStringLiteral("Birinci satır\nikinci satır");
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const auto kutu =
        ifade_kutusu(kelimeler(*k.sayfa(0)), QStringLiteral("Birinci satır ikinci satır"));
    QVERIFY(kutu);
    QVERIFY(qAbs(kutu->left() - 2.8 * cm) < 0.05);
}

// A character the TrueType pair lacks (a teacher may paste one into the question) is printed
// from another installed font instead of as an empty box.
void TstCalismaKagidi::harfiOlmayanYaziTipi_fallsBackToAnotherFont() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    ayarlar.soru_koku = QStringLiteral("Şemsiye ☂ saat");
    const YazilanKagit k = yaz(ayarlar, yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const QList<Kelime> sozcukler = kelimeler(*k.sayfa(0));
    // A box of another font's height: poppler sorts it apart from its neighbours.
    for (const QString &sozcuk :
         {QStringLiteral("Şemsiye"), QStringLiteral("☂"), QStringLiteral("saat")})
        QVERIFY2(ifade_kutusu(sozcukler, sozcuk), qPrintable(sozcuk));
    QStringList yazi_tipleri;
    for (const Poppler::FontInfo &font : k.belge->fonts())
        yazi_tipleri << font.name();
    // The pair accounts for two fonts and the one that supplies the umbrella is the third. The
    // test therefore needs an installed font that has this character.
    QCOMPARE(yazi_tipleri.size(), 3);
}

// A file of the name stays as it was; each new sheet takes the next free number.
void TstCalismaKagidi::varOlanDosya_staysAndTheNewOneTakesTheNextNumber() {
    const QString ev = yeni_ev();
    const QString yol = QDir(ev).filePath(CiktiKlasoru + QLatin1Char('/') + DosyaAdi);
    QVERIFY(QDir().mkpath(QFileInfo(yol).path()));
    QFile eski(yol);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    // Deliberately not a PDF, so the comparison at the end shows at once if a sheet was written
    // over it.
    eski.write("eski dosya");
    eski.close();

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_sayisi = 1;
    const YazilanKagit ilk = yaz(ayarlar, ev);
    QVERIFY2(ilk.belge, qPrintable(ilk.sonuc.hata));
    QCOMPARE(ilk.sayfa_sayisi(), 2);
    // chopped(4) drops ".pdf", which gives Analog_Saat_094512_2.pdf. The file already there counts
    // as the first, so numbering starts at 2.
    const QString ikinci_yol = yol.chopped(4) + QStringLiteral("_2.pdf");
    QCOMPARE(ilk.sonuc.dosya_yolu, ikinci_yol);

    // A second generation in the same second takes the number after.
    ayarlar.saat_sayisi = 10;
    const YazilanKagit ikinci = yaz(ayarlar, ev);
    QVERIFY2(ikinci.belge, qPrintable(ikinci.sonuc.hata));
    // One clock gives two pages and ten give three, so the page counts tell the two sheets apart
    // and show that each path holds its own.
    QCOMPARE(ikinci.sayfa_sayisi(), 3);
    const QString ucuncu_yol = yol.chopped(4) + QStringLiteral("_3.pdf");
    QCOMPARE(ikinci.sonuc.dosya_yolu, ucuncu_yol);
    QStringList dosyalar = pdf_dosyalari(ev);
    // After sorting, the plain name comes first because '.' orders before '_'. The parentheses
    // around the list below keep the macro from splitting it at its commas.
    dosyalar.sort();
    QCOMPARE(dosyalar, (QStringList{yol, ikinci_yol, ucuncu_yol}));
    QVERIFY(eski.open(QIODevice::ReadOnly));
    QCOMPARE(eski.readAll(), QByteArray("eski dosya"));
    QFile ilk_dosya(ikinci_yol);
    QVERIFY(ilk_dosya.open(QIODevice::ReadOnly));
    // ilk.ham was read before the second sheet was written, so equality shows that the later write
    // left the first sheet alone.
    QCOMPARE(ilk_dosya.readAll(), ilk.ham);
}

void TstCalismaKagidi::yazilamayanYol_data() {
    // engel is the path that is blocked, klasor tells whether a folder or a file blocks it, and
    // anilan_yol is the path the error message has to name.
    QTest::addColumn<QString>("engel");
    QTest::addColumn<bool>("klasor");
    QTest::addColumn<QString>("anilan_yol");
    QTest::newRow("a file named Desktop")
        << QStringLiteral("Desktop") << false << QStringLiteral("Desktop");
    QTest::newRow("a file named Çıktılar") << CiktiKlasoru << false << CiktiKlasoru;
    // An ordinary file of this name only moves the sheet on to the next number; a folder of this
    // name makes the write fail.
    QTest::newRow("a folder where the PDF must go")
        << CiktiKlasoru + QLatin1Char('/') + DosyaAdi << true
        << CiktiKlasoru + QLatin1Char('/') + DosyaAdi;
}

void TstCalismaKagidi::yazilamayanYol() {
    QFETCH(QString, engel);
    QFETCH(bool, klasor);
    QFETCH(QString, anilan_yol);

    const QString ev = yeni_ev();
    const QString engel_yolu = QDir(ev).filePath(engel);
    if (klasor) {
        QVERIFY(QDir().mkpath(engel_yolu));
    } else {
        // For "Desktop" the parent is the home folder itself, and mkpath also succeeds on a folder
        // that exists. The file closes at the end of this block, before yaz runs.
        QVERIFY(QDir().mkpath(QFileInfo(engel_yolu).path()));
        QFile dosya(engel_yolu);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write("yolda");
    }

    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev);
    QCOMPARE(k.sonuc.durum, KagitDurumu::Yazilamadi);
    QVERIFY2(k.sonuc.hata.contains(QDir::toNativeSeparators(QDir(ev).filePath(anilan_yol))),
             qPrintable(k.sonuc.hata));
    // Nothing was written, and what stood in the way is untouched.
    QVERIFY(pdf_dosyalari(ev) == (klasor ? QStringList{} : QStringList{engel_yolu}));
    // The folder row expects an empty file list above, since only files are listed there; this
    // check shows that the folder itself is still in place.
    QCOMPARE(QFileInfo(engel_yolu).isDir(), klasor);
}

void TstCalismaKagidi::takimiYaz_writesTheNextSetAsGruplarlaYaz_data() {
    QTest::addColumn<int>("grup_sayisi");
    QTest::addColumn<QString>("liste");
    QTest::newRow("one sheet and its key") << 1 << sinif_listesi::KagidinSonunda;
    QTest::newRow("three groups, the class list apart") << 3 << sinif_listesi::AyriDosyada;
}

// The set the owner describes is written under the names and with the bytes gruplarla_yaz gives
// with the same generator, which both then leave in the same state; the owner says it moved on.
void TstCalismaKagidi::takimiYaz_writesTheNextSetAsGruplarlaYaz() {
    QFETCH(int, grup_sayisi);
    QFETCH(QString, liste);
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = grup_sayisi;
    ayarlar.sinif_listesi = liste;
    const QString ev = yeni_ev();
    const QString sahibin_evi = yeni_ev();
    // Both sides start from seed 7. They can produce the same clocks only if they draw the same
    // numbers in the same order.
    QRandomGenerator rastgele(7);
    gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    SiradakiTakim takim{QRandomGenerator(7)};
    // The spy has to be attached before the write, or it misses the signal. One signal is expected
    // for the whole set, not one per group.
    QSignalSpy degisiklikler(&takim, &SiradakiTakim::degisti);
    const QList<KagitVeAnahtar> sonuc =
        takimi_yaz(ayarlar, masaustu(sahibin_evi), sabit_an(), takim);
    QCOMPARE(degisiklikler.count(), 1);
    // Equal next values show that both generators have been advanced equally far. The draw itself
    // may move them on, so it comes after all the writing.
    QCOMPARE(takim.uretec().generate64(), rastgele.generate64());

    QCOMPARE(sonuc.size(), grup_sayisi);
    const QStringList beklenen = pdf_dosyalari(ev);
    QStringList yazilan = pdf_dosyalari(sahibin_evi);
    // A sheet and a key for each group, plus the class list when it has its own file: 2 for the
    // first row, 2 * 3 + 1 = 7 for the second.
    QCOMPARE(yazilan.size(), 2 * grup_sayisi + (liste == sinif_listesi::AyriDosyada ? 1 : 0));
    for (QString &yol : yazilan) {
        QFile dosya(yol);
        // Rewrites the list entry itself, as yol is a reference. The loop thus finds the
        // counterpart in the other home and leaves yazilan in terms of ev, ready for the
        // comparison after it. dosya already holds the old path.
        yol.replace(sahibin_evi, ev);
        QFile gruplarla(yol);
        QVERIFY(dosya.open(QIODevice::ReadOnly) && gruplarla.open(QIODevice::ReadOnly));
        QVERIFY2(tarihsiz(dosya.readAll()) == tarihsiz(gruplarla.readAll()), qPrintable(yol));
    }
    QCOMPARE(yazilan, beklenen);
}

// A write that cannot make its folder takes nothing: the next set is still the one shown.
void TstCalismaKagidi::takimiYaz_withoutAFolder_leavesTheNextSet() {
    const QString ev = yeni_ev();
    // An empty file named Desktop is enough to keep the output folder from being created beneath
    // it.
    QFile engel(QDir(ev).filePath(QStringLiteral("Desktop")));
    QVERIFY(engel.open(QIODevice::WriteOnly));
    engel.close();
    SiradakiTakim takim{QRandomGenerator(7)};
    QSignalSpy degisiklikler(&takim, &SiradakiTakim::degisti);
    const QList<KagitVeAnahtar> sonuc =
        takimi_yaz(varsayilan_ayarlar(), masaustu(ev), sabit_an(), takim);
    // The failure is reported as an entry with its own status; the list does not come back empty.
    QCOMPARE(sonuc.size(), 1);
    QCOMPARE(sonuc.first().kagit.durum, KagitDurumu::Yazilamadi);
    QCOMPARE(degisiklikler.count(), 0);
    // A new generator with the same seed gives the first value of the sequence, so the two agree
    // only if the failed write left no draw behind.
    QCOMPARE(takim.uretec().generate64(), QRandomGenerator(7).generate64());
}

void TstCalismaKagidi::yarimKalanlar_onlyOwnTemporaryFilesAreRemoved_data() {
    // The rows marked true share one shape: a leading dot, Analog_Saat_, six digits of time, an
    // optional set number, group and key part in that order, .pdf, six letters or digits and the
    // program's ending. Each row marked false departs from it in one or more places, or has the
    // right name on something that is not a file.
    QTest::addColumn<QString>("ad");
    QTest::addColumn<Girdi>("girdi");
    QTest::addColumn<bool>("silinir");

    // Only names the program gives a file it is writing are its leftovers.
    QTest::newRow("temporary file of an earlier worksheet")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Dosya
        << true;
    QTest::newRow("temporary file of an answer key")
        << QStringLiteral(".Analog_Saat_101500_Cevap_Anahtari.pdf.qW3rtY.morvane-yaziliyor")
        << Girdi::Dosya << true;
    QTest::newRow("temporary file of a group's sheet")
        << QStringLiteral(".Analog_Saat_101500_B_Grubu.pdf.AbCdEf.morvane-yaziliyor")
        << Girdi::Dosya << true;
    QTest::newRow("temporary file of a group's key")
        << QStringLiteral(".Analog_Saat_101500_D_Grubu_Cevap_Anahtari.pdf.012345.morvane-yaziliyor")
        << Girdi::Dosya << true;
    QTest::newRow("temporary file of a second set's group key")
        << QStringLiteral(
               ".Analog_Saat_101500_2_D_Grubu_Cevap_Anahtari.pdf.AbCdEf.morvane-yaziliyor")
        << Girdi::Dosya << true;
    QTest::newRow("temporary file of a twelfth sheet")
        << QStringLiteral(".Analog_Saat_101500_12.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Dosya
        << true;
    // The time of this leftover is the one the test itself writes with, so a name in current use
    // is cleared like an older one.
    QTest::newRow("temporary file of the name being written")
        << QStringLiteral(".Analog_Saat_094512.pdf.zzzZZZ.morvane-yaziliyor") << Girdi::Dosya
        << true;
    QTest::newRow("a fifth group is none of ours")
        << QStringLiteral(".Analog_Saat_101500_E_Grubu.pdf.AbCdEf.morvane-yaziliyor")
        << Girdi::Dosya << false;
    QTest::newRow("our ending without the leading dot")
        << QStringLiteral("Analog_Saat_101500.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("our ending after a name of the teacher's")
        << QStringLiteral(".ders_plani.odt.AbCdEf.morvane-yaziliyor") << Girdi::Dosya << false;
    // The teacher's copies, whatever they end in, stay: among them the names Qt gives a file it
    // saves, which this program no longer makes.
    QTest::newRow("a backup of a sheet")
        << QStringLiteral("Analog_Saat_081500.pdf.backup") << Girdi::Dosya << false;
    QTest::newRow("a Turkish backup of a sheet")
        << QStringLiteral("Analog_Saat_081500.pdf.Yedegi") << Girdi::Dosya << false;
    QTest::newRow("six letters after a sheet's name")
        << QStringLiteral("Analog_Saat_101500.pdf.AbCdEf") << Girdi::Dosya << false;
    QTest::newRow("six letters after a key's name")
        << QStringLiteral("Analog_Saat_101500_Cevap_Anahtari.pdf.qWeRtY") << Girdi::Dosya << false;
    QTest::newRow("complete earlier worksheet")
        << QStringLiteral("Analog_Saat_101500.pdf") << Girdi::Dosya << false;
    QTest::newRow("five letters after the name")
        << QStringLiteral("Analog_Saat_101500.pdf.yedek") << Girdi::Dosya << false;
    // This row and the next two fix the middle part at exactly six letters or digits: five, seven,
    // or six with a sign among them all leave the file alone.
    QTest::newRow("five letters in our ending")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbCdE.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("seven letters in our ending")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbCdEfG.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("a sign among the six")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbC-Ef.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("time of four digits")
        << QStringLiteral(".Analog_Saat_1015.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("other name, same ending")
        << QStringLiteral(".Analog_Saat_101500_kopya.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Dosya
        << false;
    QTest::newRow("other case") << QStringLiteral(
                                       ".analog_saat_101500.pdf.AbCdEf.morvane-yaziliyor")
                                << Girdi::Dosya << false;
    QTest::newRow("the teacher's own file")
        << QStringLiteral("ders_plani.odt") << Girdi::Dosya << false;
    // This name and the next are right in every part, so only the kind of entry can save them from
    // removal.
    QTest::newRow("folder named like a temporary file")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Klasor
        << false;
    QTest::newRow("link named like a temporary file")
        << QStringLiteral(".Analog_Saat_101500.pdf.AbCdEf.morvane-yaziliyor") << Girdi::Baglanti
        << false;
}

// The next write clears what an earlier one cut off left, and only that.
void TstCalismaKagidi::yarimKalanlar_onlyOwnTemporaryFilesAreRemoved() {
    QFETCH(QString, ad);
    QFETCH(Girdi, girdi);
    QFETCH(bool, silinir);

    const QString ev = yeni_ev();
    const QDir cikti(QDir(ev).filePath(CiktiKlasoru));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    const QString yol = cikti.filePath(ad);
    const QByteArray icerik("%PDF-1.4 yarım kalmış");
    // The link's target lies outside the output folder, so whatever happens to it can only have
    // come through the link.
    const QString hedef = QDir(ev).filePath(QStringLiteral("hedef.txt"));
    switch (girdi) {
    case Girdi::Dosya: {
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        // A short write would make the later content check fail for the wrong reason. The braces
        // of each case close the file, so its bytes are out before yaz looks at the folder.
        QCOMPARE(dosya.write(icerik), icerik.size());
        break;
    }
    case Girdi::Klasor:
        QVERIFY(cikti.mkdir(ad));
        break;
    case Girdi::Baglanti: {
        QFile dosya(hedef);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        QCOMPARE(dosya.write(icerik), icerik.size());
        QVERIFY(QFile::link(hedef, yol));
        break;
    }
    }

    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev);
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    // exists follows a link and is false when the target is gone, so isSymLink is asked as well;
    // otherwise a link left dangling would count as removed.
    QCOMPARE(QFileInfo::exists(yol) || QFileInfo(yol).isSymLink(), !silinir);
    // Being there is not enough for a file that must stay: its bytes have to be the ones written
    // above.
    if (girdi == Girdi::Dosya && !silinir) {
        QFile dosya(yol);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), icerik);
    }
    // Deleting or emptying the target through the link would show here even though the link itself
    // survived.
    if (girdi == Girdi::Baglanti) {
        QFile dosya(hedef);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), icerik);
    }
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// and it has to come after the class definition.
QTEST_MAIN(TstCalismaKagidi)
#include "tst_calisma_kagidi.moc"
