// The main window built headless: texts, button row, footer, random clock type, and the PDF and
// database operations run against a temporary home and working directory, with what the status
// line of the window whose button was pressed then shows.

#include "analog_saat_sistemi.h"
#include "ayar_deposu.h"
#include "bildirim.h"
#include "cikti_secenekleri.h"
#include "cikti_yakalayici.h"
#include "etkinlikler.h"
#include "goruntuleyici_kaydi.h"
#include "ham_veritabani.h"
#include "imza.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "soru_koku.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>
#include <array>
#include <memory>

namespace {

// The moment the windows of pencere_kur() believe it is. Expected texts below derive from it:
// 09:45:12 becomes the "094512" of the file names, and the date becomes "07.03.2025" in the
// footer.
const QDateTime sabit_an(QDate(2025, 3, 7), QTime(9, 45, 12));

// One message box as the test saw it. The handler installed in initTestCase() records these
// instead of showing a box, so a test can check both how many appeared and what they said.
struct Bildirim {
    QString baslik;
    QString metin;
};

// The defaults a fresh start must show, written out as the teacher sees them.
CalismaAyarlari beklenen_varsayilanlar() {
    // Most of these values are literal texts rather than the program's own constants, so a default
    // changed by accident in the program fails here instead of changing both sides of the
    // comparison. A field not set below keeps what CalismaAyarlari starts with.
    CalismaAyarlari a;
    a.soru_koku = QStringLiteral(
        "Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital saatlere yazalım.");
    a.meb_not = QStringLiteral("Bu form Matematik dersi için ... çalışmasını değerlendirmek "
                               "amacıyla hazırlanmıştır.\nHer doğru cevap 1 puandır.");
    a.ogretmen = QStringLiteral("Zorvik Öğretmen");
    a.akrep_renk = QStringLiteral("#000000");
    a.yelkovan_renk = QStringLiteral("#000000");
    a.cerceve_renk = QStringLiteral("#099369");
    a.dakika_renk = QStringLiteral("#808080");
    a.saat_turu = QStringLiteral("Tam Saat");
    a.rakam_stili = QStringLiteral("Normal Rakam");
    a.saat_sayisi = 10;
    a.etkinlik = QStringLiteral("Saati Oku");
    a.grup_sayisi = 1;
    a.sayfadaki_saat = 9;
    a.saat_sirasi = QStringLiteral("Sırayla");
    a.sinif_listesi = QStringLiteral("Kâğıdın Sonunda");
    a.baski = QStringLiteral("Renkli");
    return a;
}

// Puts the values into both windows the way a teacher would type and pick them; the
// exercise before the stem, which it may otherwise rewrite.
void ayarlari_gir(AnalogSaatSistemi &p, const CalismaAyarlari &a) {
    p.mutfak->combo_etkinlik->setCurrentText(a.etkinlik);
    p.mutfak->spin_grup_sayisi->setValue(a.grup_sayisi);
    // This box is chosen by the number stored with its item, not by its text: 6 finds the item
    // carrying 6, whatever its label says. A number that is not offered gives -1, which would
    // clear the selection.
    p.mutfak->combo_sayfadaki_saat->setCurrentIndex(
        p.mutfak->combo_sayfadaki_saat->findData(a.sayfadaki_saat));
    p.mutfak->combo_saat_sirasi->setCurrentText(a.saat_sirasi);
    p.mutfak->combo_sinif_listesi->setCurrentText(a.sinif_listesi);
    p.mutfak->combo_baski->setCurrentText(a.baski);
    p.soru_koku_input->setPlainText(a.soru_koku);
    p.meb_not_input->setPlainText(a.meb_not);
    p.ogretmen_ad_input->setText(a.ogretmen);
    // The colours are plain members of the workbench with no field to type into, so they are
    // assigned directly from their #rrggbb text.
    p.mutfak->renk_akrep = QColor(a.akrep_renk);
    p.mutfak->renk_yelkovan = QColor(a.yelkovan_renk);
    p.mutfak->renk_cerceve = QColor(a.cerceve_renk);
    p.mutfak->renk_dakika = QColor(a.dakika_renk);
    p.mutfak->combo_tur->setCurrentText(a.saat_turu);
    p.mutfak->combo_rakam->setCurrentText(a.rakam_stili);
    p.mutfak->spin_saat_sayisi->setValue(a.saat_sayisi);
}

// A design that differs from beklenen_varsayilanlar() in every field set here, apart from the
// clock type, which the caller picks. A value that a save or load drops therefore shows up as a
// default. The quotes, the line break and the Turkish letters make the texts pass through storage
// with characters that are easily mangled.
CalismaAyarlari ozel_ayarlar(const QString &tur) {
    CalismaAyarlari a;
    a.soru_koku = QStringLiteral("Saat kaçı gösteriyor? Ali'nin \"ilk\" saati");
    a.meb_not = QStringLiteral("Birinci satır\nİkinci satır: Öğrenci'nin notu");
    a.ogretmen = QStringLiteral("Ayşe Işık");
    a.akrep_renk = QStringLiteral("#12ab34");
    a.yelkovan_renk = QStringLiteral("#ff0000");
    a.cerceve_renk = QStringLiteral("#0000ff");
    a.dakika_renk = QStringLiteral("#c0ffee");
    a.saat_turu = tur;
    a.rakam_stili = saat::RomenRakami;
    a.saat_sayisi = 37;
    a.etkinlik = etkinlik::OkunusunuYaz;
    a.grup_sayisi = 3;
    a.sayfadaki_saat = 6;
    a.saat_sirasi = QStringLiteral("Karışık");
    a.sinif_listesi = QStringLiteral("Ayrı Dosyada");
    a.baski = QStringLiteral("Siyah-Beyaz");
    return a;
}

// The four colour columns, with the name the status line gives each and the setting it fills.
struct RenkSutunu {
    // The pointer to member lets a test read or replace just the setting that belongs to a column,
    // as in beklenen.*renk.alan, without a branch for each colour.
    const char *sutun;
    const char *ad;
    QString CalismaAyarlari::*alan;
};
// Data rows refer to a colour by its index here, so both the data slot and the test must go
// through this one list.
const std::array<RenkSutunu, 4> &renk_sutunlari() {
    static const std::array<RenkSutunu, 4> sutunlar{{
        {"akrep_renk", "akrep rengi", &CalismaAyarlari::akrep_renk},
        {"yelkovan_renk", "yelkovan rengi", &CalismaAyarlari::yelkovan_renk},
        {"cerceve_renk", "çerçeve rengi", &CalismaAyarlari::cerceve_renk},
        {"dakika_renk", "dakika çizgileri rengi", &CalismaAyarlari::dakika_renk},
    }};
    return sutunlar;
}

// A file that cannot be opened reads as empty. The usual check, startsWith("%PDF-"), therefore
// fails for a missing file as well as for an empty or foreign one.
QByteArray dosya_icerigi(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "_A_Grubu" ... for the groups of one click.
QStringList grup_ekleri(int grup_sayisi) {
    // The letters are counted up from A: three groups give _A_Grubu, _B_Grubu and _C_Grubu, in the
    // order in which the sheets are expected to be opened.
    QStringList ekler;
    for (int g = 0; g < grup_sayisi; ++g)
        ekler << QStringLiteral("_%1_Grubu").arg(QChar(u'A' + g));
    return ekler;
}

// Comes last in a name, after the group's part: cikti("_B_Grubu" + anahtar_eki) is the key of
// group B.
const QString anahtar_eki = QStringLiteral("_Cevap_Anahtari");

// Page objects of a PDF as Qt writes them (its page tree is "/Type /Pages").
int sayfa_sayisi(const QByteArray &pdf) {
    // Matches "/Type /Page" but not "/Type /Pages", so the page tree node is not counted as a
    // page. Latin-1 turns each byte into one character, which keeps the binary parts of the file
    // from upsetting the search.
    static const QRegularExpression sayfa(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    return int(QString::fromLatin1(pdf).count(sayfa));
}

} // namespace

// The tests share one pattern. init() gives each test or data row a new temporary home,
// pencere_kur() builds a window on the fixed clock, and the test presses real buttons and compares
// files, status lines, standard output and recorded message boxes. Tests that need a stored row
// write it before the click, through the window itself or directly with AyarDeposu and Ham.
// Nothing is carried from one test to the next except the message handler.
class TestAnalogSaatSistemi : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ev;
    // Appended to by the handler from initTestCase() and emptied by init(), so its size is the
    // number of message boxes the current test has caused.
    QList<Bildirim> bildirimler;

    // A window on the fixed clock whose viewer only records what it was asked to open.
    std::unique_ptr<AnalogSaatSistemi> pencere_kur(QStringList *acilanlar = nullptr,
                                                   bool acilir = true) {
        // The window gets its time through a function, which is what lets a test fix the file
        // names. A test that needs a moving clock builds its window itself.
        auto p = std::make_unique<AnalogSaatSistemi>([] { return sabit_an; });
        // Stands in for the desktop's PDF viewer: it notes the path and answers acilir, so false
        // plays an opener that fails. The list is held by pointer and has to outlive the window,
        // which is why tests declare it first.
        p->dosya_ac = [acilanlar, acilir](const QString &yol) {
            if (acilanlar)
                acilanlar->append(yol);
            return acilir;
        };
        // A fixed seed makes the drawn clocks the same on each run. The test about differing seeds
        // must therefore not use this helper.
        p->siradaki_takim->uretec_ayarla(QRandomGenerator(20250307));
        return p;
    }

    // A file the window writes at the fixed moment, by what follows "Analog_Saat_094512".
    QString cikti(const QString &ek) const {
        // An empty ending gives the plain sheet, Analog_Saat_094512.pdf; "_A_Grubu" gives
        // Analog_Saat_094512_A_Grubu.pdf. Both lie in the output folder on the desktop of the
        // temporary home.
        return ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512") + ek +
                            QStringLiteral(".pdf"));
    }

  private Q_SLOTS:
    void initTestCase() {
        // Installed once for the whole run. A real message box would wait for a click that no one
        // makes in a headless run; this one returns at once and leaves its title and text in
        // bildirimler.
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            bildirimler.append({baslik, metin});
        });
    }

    void init() {
        // Assigning the new directory destroys the previous one along with its files, so each data
        // row starts without a database and without an output folder.
        ev = std::make_unique<QTemporaryDir>();
        QVERIFY(ev->isValid());
        // A PDF program is registered unless a test takes it away.
        QVERIFY(goruntuleyici_kaydi::ev_hazirla(ev->path()));
        // Cleared last, so a test starts counting message boxes from zero.
        bildirimler.clear();
    }

    void baslik_ve_alt_bilgi() {
        const auto p = pencere_kur();
        QCOMPARE(p->imza, imza);
        QCOMPARE(p->yazilim_adi, QStringLiteral("Morvane v1.0"));
        QCOMPARE(p->windowTitle(), QStringLiteral("Morvane v1.0 | ") + imza);
        QCOMPARE(p->alt_bilgi_label->text(),
                 imza + QStringLiteral("   |   Sistemin Çalıştığı Tarih: 07.03.2025   |   v1.0"));
        QCOMPARE(p->alt_bilgi_label->alignment(), Qt::AlignCenter);
        QCOMPARE(p->alt_bilgi_label->styleSheet(),
                 QStringLiteral("color: gray; font-size: 9pt; margin-top: 5px;"));
        QCOMPARE(p->minimumSize(), QSize(850, 650));
        // Asks for the menu widget rather than calling menuBar(), because QMainWindow creates an
        // empty menu bar when that function finds none, and the question would then spoil its own
        // answer.
        QVERIFY(!p->menuWidget());
        // The status line, empty until a button has done something.
        QCOMPARE(p->findChildren<QStatusBar *>(), QList<QStatusBar *>{p->durum_cubugu});
        // Comes after the search for children on purpose: statusBar() makes a status bar when
        // there is none, so asking it first could hide a missing one.
        QCOMPARE(p->statusBar(), p->durum_cubugu);
        QCOMPARE(p->durum_cubugu->currentMessage(), QString());
        QVERIFY(!p->findChild<QToolBar *>());
    }

    // Past midnight the footer still shows the start-up date, while a worksheet written then
    // already takes the new day's time.
    void alt_bilgi_tarihi_baslangicta_sabitlenir() {
        // The lambda holds this variable by reference, so moving it forward moves the window's
        // clock. Two seconds after 23:59:59 is 00:00:01 of the next day, hence the file name with
        // 000001, while the footer keeps 31.12.2025.
        QDateTime an(QDate(2025, 12, 31), QTime(23, 59, 59));
        AnalogSaatSistemi p([&an] { return an; });
        p.dosya_ac = [](const QString &) { return true; };
        an = an.addSecs(2);
        p.pdf_olustur();
        QApplication::processEvents();
        QVERIFY(
            QFile::exists(ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_000001.pdf"))));
        QVERIFY(p.alt_bilgi_label->text().contains(QStringLiteral("Tarih: 31.12.2025   |")));
    }

    void ana_duzen_sirasi() {
        const auto p = pencere_kur();
        QVBoxLayout *d = p->main_layout;
        QCOMPARE(p->centralWidget(), p->central_widget);
        QCOMPARE(p->central_widget->layout(), d);
        // The nine items are three label and field pairs at 0 to 5, the clock panel at 6, the
        // button row at 7 and the footer at 8. Other tests reach the button row by that position
        // 7.
        QCOMPARE(d->count(), 9);
        const QStringList etiketler{QStringLiteral("<b>Soru Kökü:</b>"),
                                    QStringLiteral("<b>Süreç Değerlendirme alanında ki öğretmen "
                                                   "notu:</b>"),
                                    QStringLiteral("<b>Hazırlayan Öğretmen:</b>")};
        // The labels sit at the even places: 2 * i gives 0, 2 and 4, with the field of each at the
        // place after it.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(qobject_cast<QLabel *>(d->itemAt(2 * i)->widget())->text(), etiketler[i]);
        QCOMPARE(d->itemAt(1)->widget(), p->soru_koku_input);
        QCOMPARE(d->itemAt(3)->widget(), p->meb_not_input);
        QCOMPARE(d->itemAt(5)->widget(), p->ogretmen_ad_input);
        QCOMPARE(d->itemAt(6)->widget(), p->saat_paneli);
        // The stretch hands spare height to the clock panel, so a taller window enlarges the clock
        // and not the gaps between the fields.
        QCOMPARE(d->stretch(6), 1);
        QVERIFY(qobject_cast<QHBoxLayout *>(d->itemAt(7)->layout()));
        QCOMPARE(d->itemAt(8)->widget(), p->alt_bilgi_label);

        QCOMPARE(p->soru_koku_input->maximumHeight(), 50);
        QCOMPARE(p->meb_not_input->maximumHeight(), 60);
        QCOMPARE(p->saat_paneli->styleSheet(),
                 QStringLiteral("background-color: #f9f9f9; border: 2px dashed #099369;"));
        // The workbench is a window of its own and not a child widget of this one, which is also
        // why its status line is checked separately throughout these tests.
        QVERIFY(!p->mutfak->parent());
    }

    void buton_satiri_data() {
        // The number is the button's place in the row from the left, and also its index in the
        // list of members that the test builds.
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QString>("renk");

        QTest::newRow("workbench") << 0 << "Tezgahta Oluştur"
                                   << "#3498db";
        QTest::newRow("random") << 1 << "Random Oluştur"
                                << "#9b59b6";
        QTest::newRow("save") << 2 << "DB'ye Kaydet"
                              << "#e67e22";
        QTest::newRow("PDF") << 3 << "PDF Yaz"
                             << "#e74c3c";
        QTest::newRow("restore") << 4 << "DB Geri Yükle"
                                 << "#34495e";
    }

    void buton_satiri() {
        QFETCH(int, sira);
        QFETCH(QString, yazi);
        QFETCH(QString, renk);

        const auto p = pencere_kur();
        const QList<QPushButton *> uyeler{p->btn_tezgah, p->btn_random, p->btn_db_save, p->btn_pdf,
                                          p->btn_db_load};
        QLayout *satir = p->main_layout->itemAt(7)->layout();
        QCOMPARE(satir->count(), 5);
        auto *dugme = qobject_cast<QPushButton *>(satir->itemAt(sira)->widget());
        // Ties the place in the row to the member the other tests click; with the text and colour
        // alone, two swapped members could go unnoticed.
        QCOMPARE(dugme, uyeler[sira]);
        QCOMPARE(dugme->text(), yazi);
        QCOMPARE(dugme->styleSheet(), QStringLiteral("padding:10px; font-weight:bold; "
                                                     "background-color:") +
                                          renk +
                                          QStringLiteral("; color:white; border-radius:5px;"));
    }

    void varsayilan_ayarlar_iki_pencerede() {
        const auto p = pencere_kur();
        // Collects the settings from the main window and the workbench together, so one comparison
        // covers the fields of both.
        QCOMPARE(p->ayarlari_topla(), beklenen_varsayilanlar());
        QCOMPARE(p->mutfak->spin_saat_sayisi->minimum(), 1);
        QCOMPARE(p->mutfak->spin_saat_sayisi->maximum(), 50);
    }

    void rastgele_tur_alti_turden_biridir_ve_hepsine_ulasir() {
        // The six types should come up about 100 times each. The spread of such a count is roughly
        // nine, so the limits of 50 and 150 lie more than five spreads away and a fair draw
        // practically does not cross them, while a type left out or strongly favoured does.
        const auto p = pencere_kur();
        QMap<QString, int> sayim;
        for (int i = 0; i < 600; ++i) {
            p->btn_random->click();
            const QString tur = p->mutfak->combo_tur->currentText();
            // Checked on each click, since a text outside the list would otherwise only show as a
            // seventh entry in the count.
            QVERIFY2(saat::turler().contains(tur), qPrintable(tur));
            ++sayim[tur];
        }
        QCOMPARE(sayim.size(), 6);
        // Uniform: each of the six about 100 times in 600 draws.
        for (auto it = sayim.cbegin(); it != sayim.cend(); ++it)
            QVERIFY2(it.value() > 50 && it.value() < 150, qPrintable(it.key()));
        // Only the clock type changes.
        CalismaAyarlari beklenen = beklenen_varsayilanlar();
        // The type is whatever the last click left; the rest must still be the defaults, which
        // shows that the button changed nothing else.
        beklenen.saat_turu = p->mutfak->combo_tur->currentText();
        QCOMPARE(p->ayarlari_topla(), beklenen);
    }

    // Never a fixed seed: two starts draw different sequences.
    void rastgele_tohum_her_baslangicta_farklidir() {
        // Built directly, because pencere_kur() would give both windows the same seed. Four 32-bit
        // numbers are compared, so two differently seeded generators agree by chance about once in
        // 2^128 tries.
        AnalogSaatSistemi birinci;
        AnalogSaatSistemi ikinci;
        QList<quint32> a(4), b(4);
        birinci.siradaki_takim->uretec().fillRange(a.data(), a.size());
        ikinci.siradaki_takim->uretec().fillRange(b.data(), b.size());
        QVERIFY(a != b);
    }

    // Qt Test pairs a data slot with its test by name alone, so this one belongs to
    // pdf_dugmeleri_dosyayi_yazip_acar() further down, with other tests in between.
    void pdf_dugmeleri_dosyayi_yazip_acar_data() {
        QTest::addColumn<bool>("tezgahtan");
        QTest::newRow("main window 'PDF Yaz'") << false;
        QTest::newRow("workbench quick PDF") << true;
    }

    // The sheets go to the desktop the user-folders setting names; the status line names the
    // folder they are in, and the message box its full path.
    void masaustu_kullanici_klasorlerinden_data() {
        // The first column is the text of the setting file as it is written to disk, the second
        // the folder expected from it: $HOME/Masaüstü becomes Masaüstü inside the temporary home.
        QTest::addColumn<QString>("ayar");
        QTest::addColumn<QString>("klasor");
        QTest::newRow("Turkish desktop")
            << QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n") << QStringLiteral("Masaüstü");
        QTest::newRow("no setting") << QString() << QStringLiteral("Desktop");
    }

    void masaustu_kullanici_klasorlerinden() {
        QFETCH(QString, ayar);
        QFETCH(QString, klasor);
        // The row without a setting writes no file, so the window has to fall back to "Desktop".
        // In the other row the file object ends with this block, which flushes the text to disk
        // before the window is built and looks for it.
        if (!ayar.isEmpty()) {
            QFile dosya(qEnvironmentVariable("XDG_CONFIG_HOME") +
                        QStringLiteral("/user-dirs.dirs"));
            QVERIFY(QDir().mkpath(QFileInfo(dosya).path()));
            QVERIFY(dosya.open(QIODevice::WriteOnly));
            dosya.write(ayar.toUtf8());
        }
        // The opener is made to fail because that outcome is the one that names the folder in the
        // status line and the full path in the message box. The PDF itself is still written and
        // checked first.
        const auto p = pencere_kur(nullptr, false);
        p->btn_pdf->click();
        const QString yol =
            ev->filePath(klasor + QStringLiteral("/Çıktılar/Analog_Saat_094512.pdf"));
        QVERIFY2(dosya_icerigi(yol).startsWith("%PDF-"), qPrintable(yol));
        QCOMPARE(p->durum_cubugu->currentMessage(),
                 QStringLiteral("PDF açılamadı; dosyalar %1/Çıktılar klasöründe").arg(klasor));
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY(bildirimler.first().metin.contains(QDir::toNativeSeparators(yol)));
    }

    // "Ayrı Dosyada": the status line names the class list's own file.
    void sinif_listesi_ayri_dosyada() {
        const auto p = pencere_kur();
        p->mutfak->combo_sinif_listesi->setCurrentText(sinif_listesi::AyriDosyada);
        p->btn_pdf->click();
        // The class list is a file of its own with its own ending, beside the sheet and the key;
        // the status line below names all of them, the key only in words.
        QVERIFY(dosya_icerigi(cikti(QStringLiteral("_Sinif_Listesi"))).startsWith("%PDF-"));
        QCOMPARE(p->durum_cubugu->currentMessage(),
                 QStringLiteral("Yazıldı: Analog_Saat_094512.pdf ve cevap anahtarı; sınıf listesi: "
                                "Analog_Saat_094512_Sinif_Listesi.pdf"));
    }

    void pdf_dugmeleri_dosyayi_yazip_acar() {
        QFETCH(bool, tezgahtan);

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        // Takes over standard output from here until the end of the test. It must exist before the
        // click, or the lines printed by the click would be missed.
        CiktiYakalayici cikti;
        (tezgahtan ? p->mutfak->btn_hizli_pdf : p->btn_pdf)->click();

        // The button pressed differs by row, but the files, the order of the printed lines and the
        // one path handed to the viewer must be the same for both.
        const QString yol = ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512.pdf"));
        const QString anahtar =
            ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512_Cevap_Anahtari.pdf"));
        for (const QString &dosya : {yol, anahtar})
            QVERIFY2(dosya_icerigi(dosya).startsWith("%PDF-"), qPrintable(dosya));
        // Only the sheet is opened; the key waits in the same folder.
        QCOMPARE(acilanlar, QStringList{yol});
        QCOMPARE(cikti.metin(), QStringLiteral("PDF oluşturuldu: ") + yol +
                                    QStringLiteral("\nCevap anahtarı oluşturuldu: ") + anahtar +
                                    QStringLiteral("\n"));
        QVERIFY(bildirimler.isEmpty());
    }

    void pdf_yazilamazsa_bildirir_ve_pencereler_kullanilir_kalir() {
        // A plain file named like the desktop folder stands in the way, so the output folder
        // cannot be made beneath it and the write fails before any PDF exists.
        QFile engel(ev->filePath(QStringLiteral("Desktop")));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        {
            // The block ends this capture before the next one starts below, so the line of the
            // failed PDF is not mixed with the line of the later save. One line break means
            // exactly one line was printed.
            CiktiYakalayici cikti;
            p->btn_pdf->click();
            QCOMPARE(cikti.metin().count(QLatin1Char('\n')), 1);
        }
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY(!bildirimler[0].metin.isEmpty());
        QVERIFY(acilanlar.isEmpty());
        // The obstacle must survive as it was: a failed write may not remove or replace what it
        // found at the desktop's path.
        QVERIFY(QFileInfo(engel.fileName()).isFile());

        // Still usable: the settings are intact and the other operations run.
        QCOMPARE(p->ayarlari_topla(), beklenen_varsayilanlar());
        // The later clicks show that the failure left the program working: a new clock type is
        // drawn and the save reaches the database with its usual line.
        p->btn_random->click();
        CiktiYakalayici cikti;
        p->btn_db_save->click();
        QCOMPARE(cikti.metin(), QStringLiteral("Sistem veritabanına kaydedildi.\n"));
    }

    // The sheet stands and is opened; the teacher learns which file is missing and why.
    void anahtar_yazilamazsa_kagit_kalir_ve_acilir() {
        const QString yol = ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512.pdf"));
        const QString anahtar =
            ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512_Cevap_Anahtari.pdf"));
        // A folder with the key's exact name blocks that one file, while the sheet beside it can
        // still be written. mkpath also creates the output folder on the way.
        QVERIFY(QDir().mkpath(anahtar));

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        {
            CiktiYakalayici cikti;
            p->btn_pdf->click();
            // Empty parts are skipped, so the closing line break adds no third entry: one line for
            // the written sheet, one naming the key that failed.
            const QStringList satirlar = cikti.metin().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(satirlar.size(), 2);
            QCOMPARE(satirlar[0], QStringLiteral("PDF oluşturuldu: ") + yol);
            QVERIFY2(satirlar[1].contains(anahtar), qPrintable(satirlar[1]));
        }
        QVERIFY(dosya_icerigi(yol).startsWith("%PDF-"));
        // The folder in the way is still a folder, and the viewer was given the sheet even though
        // its key is missing.
        QVERIFY(QFileInfo(anahtar).isDir());
        QCOMPARE(acilanlar, QStringList{yol});
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].baslik, QStringLiteral("Cevap anahtarı oluşturulamadı"));
        QVERIFY(bildirimler[0].metin.contains(QDir::toNativeSeparators(anahtar)));
        QVERIFY(bildirimler[0].metin.contains(QStringLiteral("bu adda bir klasör var")));

        // A second capture after the failure, to see that saving still prints only its usual line.
        CiktiYakalayici cikti;
        p->btn_db_save->click();
        QCOMPARE(cikti.metin(), QStringLiteral("Sistem veritabanına kaydedildi.\n"));
    }

    // The opener's answer is deliberately true in the row without a registered program: if the
    // window asked it all the same, the PDF would count as opened and no message would appear.
    void goruntuleyici_yoksa_bildirir_dosyalar_kalir_data() {
        QTest::addColumn<bool>("kayitli");
        QTest::addColumn<bool>("acici_calisir");
        QTest::newRow("the opener fails") << true << false;
        QTest::newRow("no PDF program registered") << false << true;
    }

    void goruntuleyici_yoksa_bildirir_dosyalar_kalir() {
        QFETCH(bool, kayitli);
        QFETCH(bool, acici_calisir);
        // Undoes the registration that init() makes for each test, by removing the user's folder
        // of applications from the temporary home.
        if (!kayitli)
            QVERIFY(
                QDir(goruntuleyici_kaydi::kullanici_uygulamalari(ev->path())).removeRecursively());

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar, acici_calisir);
        p->btn_pdf->click();

        const QString yol = ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512.pdf"));
        const QString anahtar =
            ev->filePath(QStringLiteral("Desktop/Çıktılar/Analog_Saat_094512_Cevap_Anahtari.pdf"));
        // With nothing registered the opener is not even asked.
        QCOMPARE(acilanlar, kayitli ? QStringList{yol} : QStringList{});
        // Both ways of failing lead to the same message, with a single box that lists the sheet
        // and the key by their full paths so the teacher can find them by hand.
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].baslik, QStringLiteral("PDF açılamadı"));
        for (const QString &dosya : {yol, anahtar}) {
            QVERIFY(QFileInfo(dosya).size() > 0);
            QVERIFY2(bildirimler[0].metin.contains(QDir::toNativeSeparators(dosya)),
                     qPrintable(bildirimler[0].metin));
        }
    }

    // Every group gets its sheet and key; each sheet opens, the keys wait in the folder.
    void gruplarin_kagitlari_yazilir_ve_acilir_data() {
        // Two and four groups are tried, each through a different button, so both ways of starting
        // a write meet more than one group.
        QTest::addColumn<int>("grup_sayisi");
        QTest::addColumn<bool>("tezgahtan");
        QTest::newRow("two groups, 'PDF Yaz'") << 2 << false;
        QTest::newRow("four groups, workbench quick PDF") << 4 << true;
    }

    void gruplarin_kagitlari_yazilir_ve_acilir() {
        QFETCH(int, grup_sayisi);
        QFETCH(bool, tezgahtan);

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        p->mutfak->spin_grup_sayisi->setValue(grup_sayisi);
        // Has a name of its own because a local variable called cikti would hide the member
        // function cikti(), which the loop below needs for the paths.
        CiktiYakalayici cikti_metni;
        (tezgahtan ? p->mutfak->btn_hizli_pdf : p->btn_pdf)->click();

        // The loop builds the expected list of opened sheets and the expected output together with
        // the file checks, so all three follow one order: group by group, the sheet before its
        // key.
        QStringList kagitlar;
        QString satirlar;
        for (const QString &ek : grup_ekleri(grup_sayisi)) {
            const QString kagit = cikti(ek);
            const QString anahtar = cikti(ek + anahtar_eki);
            for (const QString &dosya : {kagit, anahtar})
                QVERIFY2(dosya_icerigi(dosya).startsWith("%PDF-"), qPrintable(dosya));
            kagitlar << kagit;
            satirlar += QStringLiteral("PDF oluşturuldu: ") + kagit +
                        QStringLiteral("\nCevap anahtarı oluşturuldu: ") + anahtar +
                        QStringLiteral("\n");
        }
        // Counting the folder's files also catches strays: four groups must leave exactly eight, a
        // sheet and a key each, with no temporary or extra file beside them.
        QCOMPARE(
            QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar"))).entryList(QDir::Files).size(),
            2 * grup_sayisi);
        QCOMPARE(acilanlar, kagitlar);
        QCOMPARE(cikti_metni.metin(), satirlar);
        QVERIFY(bildirimler.isEmpty());
    }

    // Picked in the real workbench, an elapsed-time exercise gives three questions to a page: seven
    // questions make three pages and the class list, the key three pages.
    // The whole day's and the matching exercises, seven clocks in two groups: each group's sheet
    // and key with their pages, both sheets opened, and the count still a count of clocks.
    void gun_ve_eslestirme_tezgahtan_yazilir_data() {
        // The page numbers follow from seven clocks and the default settings. At nine a page, the
        // day exercises need one page plus the class list, so 2, and the key has only its 1. The
        // matching exercises spread the seven over two pages, which gives 3 with the class list
        // and 2 for the key.
        QTest::addColumn<QString>("etkinlik");
        QTest::addColumn<int>("kagit_sayfasi");
        QTest::addColumn<int>("anahtar_sayfasi");
        QTest::newRow("Öğleden Önce ve Sonra Yaz") << etkinlik::OgledenOnceVeSonraYaz << 2 << 1;
        QTest::newRow("24 Saate Göre Göster") << etkinlik::YirmiDortSaateGoreGoster << 2 << 1;
        QTest::newRow("Saatleri Eşleştir") << etkinlik::SaatleriEslestir << 3 << 2;
        QTest::newRow("Okunuşlarıyla Eşleştir") << etkinlik::OkunuslariylaEslestir << 3 << 2;
    }

    void gun_ve_eslestirme_tezgahtan_yazilir() {
        QFETCH(QString, etkinlik);
        QFETCH(int, kagit_sayfasi);
        QFETCH(int, anahtar_sayfasi);

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
        p->mutfak->spin_saat_sayisi->setValue(7);
        p->mutfak->spin_grup_sayisi->setValue(2);
        // Choosing the exercise in the workbench must carry its own question into the main window,
        // since the stem there was still a default.
        QCOMPARE(p->soru_koku_input->toPlainText(), etkinlik::varsayilan_soru_koku(etkinlik));
        // The label has to keep speaking of clocks for these exercises; only its text is checked,
        // after the exercise, the count and the groups have been set.
        QCOMPARE(p->mutfak->etiket_saat_sayisi->text(),
                 QStringLiteral("<b>PDF'deki Saat Sayısı:</b>"));
        p->mutfak->btn_hizli_pdf->click();

        QStringList kagitlar;
        for (const QString &ek : grup_ekleri(2)) {
            // Each group is checked by itself, so a page missing in group B cannot be made up for
            // by one too many in group A.
            QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(ek))), kagit_sayfasi);
            QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(ek + anahtar_eki))), anahtar_sayfasi);
            kagitlar << cikti(ek);
        }
        QCOMPARE(acilanlar, kagitlar);
        // The two groups must not receive the same paper. Comparing the whole bytes is enough to
        // show that they are not copies of each other.
        QVERIFY(dosya_icerigi(kagitlar[0]) != dosya_icerigi(kagitlar[1]));
        QVERIFY(bildirimler.isEmpty());
    }

    void sure_etkinligi_tezgahtan_yazilir_data() {
        // One row for each elapsed-time exercise; the row's name is the exercise's own text, so a
        // failure says which one it was.
        QTest::addColumn<QString>("etkinlik");
        for (const QString &e : {etkinlik::GecenSureyiBul, etkinlik::BitisSaatiniGoster,
                                 etkinlik::BaslangicSaatiniGoster})
            QTest::newRow(qPrintable(e)) << e;
    }

    void sure_etkinligi_tezgahtan_yazilir() {
        QFETCH(QString, etkinlik);

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
        p->mutfak->spin_saat_sayisi->setValue(7);
        QCOMPARE(p->soru_koku_input->toPlainText(), etkinlik::varsayilan_soru_koku(etkinlik));
        p->mutfak->btn_hizli_pdf->click();

        // Seven questions at three a page fill 3 + 3 + 1, which is three pages, and the class list
        // makes the fourth. The key has the same three pages and no class list.
        QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(QString()))), 4);
        QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(anahtar_eki))), 3);
        QCOMPARE(acilanlar, QStringList{cikti(QString())});
        QVERIFY(bildirimler.isEmpty());
    }

    // A folder stands where some groups' files must go: one message names exactly those groups
    // and says why; every other file is written and every written sheet opened.
    void grup_dosyasi_yazilamazsa_tek_mesajla_bildirilir_data() {
        // A blocked file is given by its ending and passed through cikti(), so the same text
        // serves to place the obstacle and to predict which files are missing.
        QTest::addColumn<int>("grup_sayisi");
        QTest::addColumn<QStringList>("engeller"); // what follows "Analog_Saat_094512"
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("adlanan_gruplar");

        QTest::newRow("two groups, B's key")
            << 2 << QStringList{QStringLiteral("_B_Grubu_Cevap_Anahtari")}
            << "Cevap anahtarı oluşturulamadı" << QStringList{QStringLiteral("B")};
        QTest::newRow("two groups, A's sheet")
            << 2 << QStringList{QStringLiteral("_A_Grubu")} << "PDF oluşturulamadı"
            << QStringList{QStringLiteral("A")};
        // With a sheet and a key both blocked, in different groups, the single message carries the
        // title of the sheet failure and still has to name group B and group D.
        QTest::newRow("four groups, B's sheet and D's key")
            << 4
            << QStringList{QStringLiteral("_B_Grubu"), QStringLiteral("_D_Grubu_Cevap_Anahtari")}
            << "PDF oluşturulamadı" << QStringList{QStringLiteral("B"), QStringLiteral("D")};
    }

    void grup_dosyasi_yazilamazsa_tek_mesajla_bildirilir() {
        QFETCH(int, grup_sayisi);
        QFETCH(QStringList, engeller);
        QFETCH(QString, baslik);
        QFETCH(QStringList, adlanan_gruplar);
        // mkpath puts a folder exactly where the PDF should go, and creates the output folder
        // before the window does.
        for (const QString &engel : engeller)
            QVERIFY(QDir().mkpath(cikti(engel)));

        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        p->mutfak->spin_grup_sayisi->setValue(grup_sayisi);
        CiktiYakalayici cikti_metni;
        p->btn_pdf->click();
        const QString yazilan = cikti_metni.metin();

        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].baslik, baslik);
        const QString &mesaj = bildirimler[0].metin;
        // Each blocked file must appear in the message with its full path, and its obstacle must
        // still be a folder afterwards, not replaced by the write.
        for (const QString &engel : engeller) {
            QVERIFY(QFileInfo(cikti(engel)).isDir());
            QVERIFY2(mesaj.contains(QDir::toNativeSeparators(cikti(engel))), qPrintable(mesaj));
            QVERIFY2(mesaj.contains(QStringLiteral("bu adda bir klasör var")), qPrintable(mesaj));
        }
        QVERIFY2(mesaj.endsWith(QStringLiteral("Diğer grupların dosyaları kaydedildi.")),
                 qPrintable(mesaj));

        QStringList acilmasi_gerekenler;
        for (int g = 0; g < grup_sayisi; ++g) {
            const QString harf(QChar(u'A' + g));
            const QString ek = grup_ekleri(grup_sayisi).at(g);
            // Compares two yes or no answers, so it fails both when a blocked group is left out
            // and when an unharmed one is named. In the four-group row, A and C must be absent
            // while B and D must be there.
            QCOMPARE(mesaj.contains(harf + QStringLiteral(" grubunun ")),
                     adlanan_gruplar.contains(harf));
            // A group whose sheet failed has neither a sheet to open nor a key, so the checks for
            // written files are skipped for it.
            if (engeller.contains(ek)) {
                // No key stands beside a sheet that is not there.
                QVERIFY(!QFileInfo::exists(cikti(ek + anahtar_eki)));
                QVERIFY(!yazilan.contains(QStringLiteral("oluşturuldu: ") + cikti(ek)));
                continue;
            }
            QVERIFY(dosya_icerigi(cikti(ek)).startsWith("%PDF-"));
            QVERIFY(yazilan.contains(QStringLiteral("PDF oluşturuldu: ") + cikti(ek) +
                                     QStringLiteral("\n")));
            // Collected only for sheets that were written, in group order; a group with just its
            // key blocked still has its sheet opened.
            acilmasi_gerekenler << cikti(ek);
            if (!engeller.contains(ek + anahtar_eki)) {
                QVERIFY(dosya_icerigi(cikti(ek + anahtar_eki)).startsWith("%PDF-"));
                QVERIFY(yazilan.contains(QStringLiteral("Cevap anahtarı oluşturuldu: ") +
                                         cikti(ek + anahtar_eki) + QStringLiteral("\n")));
            }
        }
        QCOMPARE(acilanlar, acilmasi_gerekenler);
    }

    // A second click in the same second, with fewer groups: the first click's files all stay as
    // they were and the second set stands complete under "_2"; the status line names it.
    void ayni_saniyedeki_ikinci_tiklama_yeni_bir_set_yazar() {
        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        // The clock is fixed, so both clicks fall in the same second and would ask for the same
        // file names.
        p->mutfak->spin_grup_sayisi->setValue(4);
        p->btn_pdf->click();
        // Path to content for the eight files of the first click, read before the second click so
        // that a later change of even one byte is seen.
        QMap<QString, QByteArray> ilk;
        for (const QString &ek : grup_ekleri(4))
            for (const QString &son : {QString(), anahtar_eki})
                ilk[cikti(ek + son)] = dosya_icerigi(cikti(ek + son));
        p->mutfak->spin_grup_sayisi->setValue(2);
        // Forgets the four sheets opened by the first click, so the list compared below holds
        // those of the second click only.
        acilanlar.clear();
        CiktiYakalayici cikti_metni;
        p->btn_pdf->click();

        QString satirlar;
        QStringList kagitlar;
        for (const QString &ek : grup_ekleri(2)) {
            // The number stands before the group's part: the second set's first sheet is
            // Analog_Saat_094512_2_A_Grubu.pdf. The whole set shares it, including C and D's
            // absence: no group of the new set is mixed into the old names.
            const QString kagit = cikti(QStringLiteral("_2") + ek);
            const QString anahtar = cikti(QStringLiteral("_2") + ek + anahtar_eki);
            for (const QString &dosya : {kagit, anahtar})
                QVERIFY2(dosya_icerigi(dosya).startsWith("%PDF-"), qPrintable(dosya));
            satirlar += QStringLiteral("PDF oluşturuldu: ") + kagit +
                        QStringLiteral("\nCevap anahtarı oluşturuldu: ") + anahtar +
                        QStringLiteral("\n");
            kagitlar << kagit;
        }
        QCOMPARE(cikti_metni.metin(), satirlar);
        QCOMPARE(acilanlar, kagitlar);
        // The old files are checked for real content too; otherwise two failed reads, both empty,
        // would pass as unchanged.
        for (auto it = ilk.cbegin(); it != ilk.cend(); ++it) {
            QVERIFY(it.value().startsWith("%PDF-"));
            QVERIFY2(dosya_icerigi(it.key()) == it.value(), qPrintable(it.key()));
        }
        // Eight files from four groups and four from two groups. A second click that overwrote A
        // and B would leave only eight.
        QCOMPARE(
            QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar"))).entryList(QDir::Files).size(),
            8 + 4);
        // The first sheet is named in full and the second shortened to its group part, so the "_2"
        // that tells the sets apart appears once.
        QCOMPARE(p->durum_cubugu->currentMessage(),
                 QStringLiteral("Yazıldı: Analog_Saat_094512_2_A_Grubu.pdf, …_B_Grubu.pdf ve "
                                "cevap anahtarları"));
        QVERIFY(bildirimler.isEmpty());
    }

    // Without a viewer the message lists every written file under its group's name.
    void goruntuleyici_yoksa_her_grubun_dosyalari_listelenir_data() {
        // Whether a PDF program is registered decides only if the opener is asked; the list of
        // files in the message has to be the same in both rows.
        QTest::addColumn<bool>("kayitli");
        QTest::newRow("the opener fails") << true;
        QTest::newRow("no PDF program registered") << false;
    }

    void goruntuleyici_yoksa_her_grubun_dosyalari_listelenir() {
        QFETCH(bool, kayitli);
        if (!kayitli)
            QVERIFY(
                QDir(goruntuleyici_kaydi::kullanici_uygulamalari(ev->path())).removeRecursively());

        QStringList acilanlar;
        // The opener answers false in both rows. In the row without a registered program that
        // answer is never asked for, which the empty list of opened paths shows.
        const auto p = pencere_kur(&acilanlar, false);
        p->mutfak->spin_grup_sayisi->setValue(3);
        p->btn_pdf->click();

        QStringList kagitlar;
        QString liste;
        for (const QString &ek : grup_ekleri(3)) {
            // From "_B_Grubu", mid(1, 1) takes the second character, the letter B, for the heading
            // above that group's two paths.
            kagitlar << cikti(ek);
            liste += QStringLiteral("\n\n%1 grubu:\nÇalışma kâğıdı: %2\nCevap anahtarı: %3")
                         .arg(ek.mid(1, 1), QDir::toNativeSeparators(cikti(ek)),
                              QDir::toNativeSeparators(cikti(ek + anahtar_eki)));
        }
        // Every sheet is tried even after the first would not open.
        QCOMPARE(acilanlar, kayitli ? kagitlar : QStringList{});
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].baslik, QStringLiteral("PDF açılamadı"));
        // Only the beginning and the end of the message are fixed here. The reason in between may
        // differ between a failed opener and a missing program.
        QVERIFY2(bildirimler[0].metin.startsWith(
                     QStringLiteral("Çalışma kâğıtları ve cevap anahtarları kaydedildi, ama ")),
                 qPrintable(bildirimler[0].metin));
        QVERIFY2(bildirimler[0].metin.endsWith(liste), qPrintable(bildirimler[0].metin));
    }

    // Both save buttons and both restore buttons do the same; a restore brings back all twelve
    // values in both windows.
    void kaydet_ve_geri_yukle_on_degeri_tasir_data() {
        // The same test runs for the main window's pair of buttons and for the workbench's pair,
        // which proves that they lead to the same save and restore.
        QTest::addColumn<bool>("tezgahtan");
        QTest::newRow("main window buttons") << false;
        QTest::newRow("workbench buttons") << true;
    }

    void kaydet_ve_geri_yukle_on_degeri_tasir() {
        QFETCH(bool, tezgahtan);

        const auto p = pencere_kur();
        const CalismaAyarlari kayitli = ozel_ayarlar(saat::CeyrekKala);
        ayarlari_gir(*p, kayitli);
        // The pair is chosen once, so the save and the restore of a row both come from the same
        // window.
        QPushButton *kaydet = tezgahtan ? p->mutfak->btn_tezgah_save : p->btn_db_save;
        QPushButton *yukle = tezgahtan ? p->mutfak->btn_tezgah_load : p->btn_db_load;
        {
            CiktiYakalayici cikti;
            kaydet->click();
            QCOMPARE(cikti.metin(), QStringLiteral("Sistem veritabanına kaydedildi.\n"));
        }
        // The program uses a relative file name, and the database is found in the temporary home
        // because that is also the working directory of the test.
        QVERIFY(QFile::exists(ev->filePath(QStringLiteral("saat_sistemi.db"))));

        // Moves the clock type and the teacher's name away from the stored row, one in each
        // window. The full comparison after the restore therefore fails if either window is left
        // untouched.
        ayarlari_gir(*p, ozel_ayarlar(saat::Yarim));
        p->ogretmen_ad_input->setText(QStringLiteral("Başka"));
        CiktiYakalayici cikti;
        yukle->click();
        QCOMPARE(cikti.metin(), QStringLiteral("Ayarlar geri yüklendi.\n"));
        QCOMPARE(p->ayarlari_topla(), kayitli);
        QVERIFY(bildirimler.isEmpty());
    }

    // An elapsed-time exercise and its stem come back after a save and a restart, by a restore as
    // by a recall of its clock type.
    void etkinlik_yeniden_baslatinca_doner_data() {
        QTest::addColumn<QString>("etkinlik");
        QTest::addColumn<bool>("tur_bazli");
        // Seven exercises, each with a restore and a recall, make fourteen rows.
        for (const QString &e : {etkinlik::GecenSureyiBul, etkinlik::BitisSaatiniGoster,
                                 etkinlik::BaslangicSaatiniGoster, etkinlik::OgledenOnceVeSonraYaz,
                                 etkinlik::YirmiDortSaateGoreGoster, etkinlik::SaatleriEslestir,
                                 etkinlik::OkunuslariylaEslestir}) {
            QTest::addRow("%s, restore", qPrintable(e)) << e << false;
            QTest::addRow("%s, recall", qPrintable(e)) << e << true;
        }
    }

    void etkinlik_yeniden_baslatinca_doner() {
        QFETCH(QString, etkinlik);
        QFETCH(bool, tur_bazli);
        {
            // The block plays the first run of the program: its window is destroyed at the end, so
            // whatever the second window knows has come from the database.
            const auto p = pencere_kur();
            p->mutfak->combo_tur->setCurrentText(saat::CeyrekGece);
            p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
            p->btn_db_save->click();
        }
        const auto p = pencere_kur();
        // A recall looks for the last row of the selected clock type, so the new window must have
        // that type picked before the button is pressed. A restore does not depend on it.
        p->mutfak->combo_tur->setCurrentText(saat::CeyrekGece);
        // Proves that the new window starts on the default exercise; without this check a
        // selection that had never changed could pass for one brought back.
        QCOMPARE(p->mutfak->combo_etkinlik->currentText(), etkinlik::SaatiOku);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();
        QCOMPARE(p->mutfak->combo_etkinlik->currentText(), etkinlik);
        // On a restore the stem comes from the row; on a recall the new window's default stem
        // follows the recalled exercise. Both end at the same question.
        QCOMPARE(p->soru_koku_input->toPlainText(), etkinlik::varsayilan_soru_koku(etkinlik));
        QVERIFY(bildirimler.isEmpty());
    }

    // The page grid, the hour order and the minute numbers come back after a save and a restart,
    // by a restore as by a recall of the clock type, and the next sheet is written with them.
    void sayfa_duzeni_yeniden_baslatinca_doner_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::newRow("restore") << false;
        QTest::newRow("recall") << true;
    }

    void sayfa_duzeni_yeniden_baslatinca_doner() {
        QFETCH(bool, tur_bazli);
        {
            const auto p = pencere_kur();
            p->mutfak->combo_tur->setCurrentText(saat::BesinKatlari);
            // Picked by the visible text, as the teacher sees it, whereas ayarlari_gir() finds the
            // same box's item by its number.
            p->mutfak->combo_sayfadaki_saat->setCurrentText(QStringLiteral("4 (2 × 2)"));
            p->mutfak->combo_saat_sirasi->setCurrentText(QStringLiteral("Karışık"));
            p->mutfak->combo_rakam->setCurrentText(QStringLiteral("Dakikalı Rakam"));
            p->btn_db_save->click();
        }
        QStringList acilanlar;
        const auto p = pencere_kur(&acilanlar);
        p->mutfak->combo_tur->setCurrentText(saat::BesinKatlari);
        // The new window must show the default grid first, so that the four a page seen after the
        // click can only come from the stored row.
        QCOMPARE(p->mutfak->combo_sayfadaki_saat->currentText(), QStringLiteral("9 (3 × 3)"));
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();
        QCOMPARE(p->mutfak->combo_sayfadaki_saat->currentText(), QStringLiteral("4 (2 × 2)"));
        QCOMPARE(p->mutfak->combo_saat_sirasi->currentText(), QStringLiteral("Karışık"));
        QCOMPARE(p->mutfak->combo_rakam->currentText(), QStringLiteral("Dakikalı Rakam"));

        // Ten clocks, four a page: three clock pages and the class list; the key three pages.
        p->btn_pdf->click();
        QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(QString()))), 4);
        QCOMPARE(sayfa_sayisi(dosya_icerigi(cikti(anahtar_eki))), 3);
        QCOMPARE(acilanlar, QStringList{cikti(QString())});
        QVERIFY(bildirimler.isEmpty());
    }

    // Colours keep what was stored: #rrggbb without alpha.
    void kaydet_renkleri_saklanan_halleriyle_birakir() {
        const auto p = pencere_kur();
        // The red, green and blue values 10, 20 and 30 are 0a, 14 and 1e in hexadecimal, which
        // gives #0a141e. The transparency of 100 has no place in that form, so the save itself
        // leaves the window with the full 255.
        p->mutfak->renk_akrep = QColor(10, 20, 30, 100);
        p->btn_db_save->click();
        QCOMPARE(p->mutfak->renk_akrep, QColor(QStringLiteral("#0a141e")));
        QCOMPARE(p->mutfak->renk_akrep.alpha(), 255);
    }

    void geri_yukleme_en_eski_kaydi_alir() {
        const auto p = pencere_kur();
        // Saving "Tam Saat" a second time gives it a newer place, so "Yarım", saved once in the
        // middle, is left as the oldest row, and that is the row the restore must bring.
        for (const QString &tur : {saat::TamSaat, saat::Yarim, saat::TamSaat}) {
            CalismaAyarlari a = ozel_ayarlar(tur);
            // Each row gets a question named after its type, so the text alone tells which row
            // came back.
            a.soru_koku = tur + QStringLiteral(" sorusu");
            ayarlari_gir(*p, a);
            p->btn_db_save->click();
        }
        p->btn_db_load->click();
        QCOMPARE(p->mutfak->combo_tur->currentText(), saat::Yarim);
        QCOMPARE(p->soru_koku_input->toPlainText(), QStringLiteral("Yarım sorusu"));
    }

    // The text edits decide plain or rich text, so a leading tag comes back as formatting.
    void geri_yukleme_metni_bicim_olarak_yorumlar() {
        const auto p = pencere_kur();
        CalismaAyarlari a = ozel_ayarlar(saat::TamSaat);
        // ayarlari_gir() sets this as plain text, so the tags are visible characters and are
        // stored as typed. On the way back the same characters are read as formatting: the tags
        // vanish from the plain text and the word becomes bold.
        a.soru_koku = QStringLiteral("<b>Dikkat:</b> saatleri okuyalım");
        ayarlari_gir(*p, a);
        p->btn_db_save->click();
        p->btn_db_load->click();
        QCOMPARE(p->soru_koku_input->toPlainText(), QStringLiteral("Dikkat: saatleri okuyalım"));
        QVERIFY(p->soru_koku_input->toHtml().contains(QStringLiteral("font-weight")));
    }

    // Recall by type brings back the design only; restore changes the texts too. A default stem
    // still follows the recalled exercise.
    void tur_bazli_yukleme_metinlere_dokunmaz() {
        const auto p = pencere_kur();
        ayarlari_gir(*p, ozel_ayarlar(saat::Yarim));
        p->btn_db_save->click();

        // The window goes back to the defaults, texts included, so the recall meets a default stem
        // and a teacher's name that differs from the stored one.
        ayarlari_gir(*p, beklenen_varsayilanlar());
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        p->mutfak->btn_son_ayarlar->click();

        // Begins with the stored design and puts back what a recall must leave alone: the note and
        // the teacher's name stay the window's. The stem is neither the stored one nor the old
        // default, but the default of the recalled exercise.
        CalismaAyarlari beklenen = ozel_ayarlar(saat::Yarim);
        const CalismaAyarlari v = beklenen_varsayilanlar();
        beklenen.soru_koku = etkinlik::varsayilan_soru_koku(beklenen.etkinlik);
        beklenen.meb_not = v.meb_not;
        beklenen.ogretmen = v.ogretmen;
        QCOMPARE(p->ayarlari_topla(), beklenen);
    }

    // The exercise and the group count of a row written by hand go through the workbench's own
    // setters, on a restore as on a recall by type.
    void yukleme_etkinlik_ve_grubu_getirir_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::addColumn<QString>("kayitli_etkinlik");
        QTest::addColumn<int>("kayitli_grup");
        QTest::addColumn<QString>("beklenen_etkinlik");
        QTest::addColumn<int>("beklenen_grup");
        QTest::addColumn<QString>("durum");

        // Each case is written once and added for both ways of loading; the prefix of the row name
        // and the expected status text are all that differ.
        for (const bool tur_bazli : {false, true}) {
            const QString yol =
                tur_bazli ? QStringLiteral("recall: ") : QStringLiteral("restore: ");
            const QString durum = tur_bazli
                                      ? QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)")
                                      : QStringLiteral("Geri yüklendi: Yarım (kayıt 1)");
            // Returns the new row with its first column already filled, so the calls below go on
            // streaming the remaining five columns into it.
            const auto satir = [&](const char *ad) -> QTestData & {
                return QTest::newRow(qPrintable(yol + QLatin1String(ad))) << tur_bazli;
            };
            satir("as written") << etkinlik::SaatiGoster << 4 << etkinlik::SaatiGoster << 4
                                << durum;
            // The exercise selected before the load is "Okunuşundan Göster".
            satir("unknown exercise keeps the selection and is named")
                << "Saati Çiz" << 2 << etkinlik::OkunusundanGoster << 2
                << durum + QStringLiteral("; tanınmayan etkinlik 'Saati Çiz' için seçim değişmedi");
            // The group box takes 1 to 4, so a stored 7 becomes 4 and, in the row after this, 0
            // becomes 1. The status line stays the ordinary one: a clamped number is not reported
            // as unknown.
            satir("group count above 4 is clamped")
                << etkinlik::OkunusunuYaz << 7 << etkinlik::OkunusunuYaz << 4 << durum;
            satir("group count below 1 is clamped")
                << etkinlik::SaatiOku << 0 << etkinlik::SaatiOku << 1 << durum;
        }
    }

    void yukleme_etkinlik_ve_grubu_getirir() {
        QFETCH(bool, tur_bazli);
        QFETCH(QString, kayitli_etkinlik);
        QFETCH(int, kayitli_grup);
        QFETCH(QString, beklenen_etkinlik);
        QFETCH(int, beklenen_grup);
        QFETCH(QString, durum);

        {
            // A proper save first makes the table and a complete row. The block closes the store
            // before the row is changed by hand.
            AyarDeposu depo(QStringLiteral("saat_sistemi.db"));
            QVERIFY2(depo.kaydet(ozel_ayarlar(saat::Yarim)), qPrintable(depo.hata()));
        }
        // Writes past the program's own saving, which is how values that no window offers get into
        // the row.
        Ham ham(QStringLiteral("saat_sistemi.db"));
        QVERIFY(ham.calistir(QStringLiteral("UPDATE ayarlar SET etkinlik = '%1', grup_sayisi = %2")
                                 .arg(kayitli_etkinlik)
                                 .arg(kayitli_grup)));

        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        // A selection that no row stores, so an exercise that stays can be told from one that was
        // loaded.
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik::OkunusundanGoster);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();

        const CalismaAyarlari okunan = p->ayarlari_topla();
        QCOMPARE(okunan.etkinlik, beklenen_etkinlik);
        QCOMPARE(okunan.grup_sayisi, beklenen_grup);
        QCOMPARE(okunan.saat_sayisi, 37); // the row was applied
        // The recall button lives in the workbench and the restore button pressed here in the main
        // window, so each reports in its own status line.
        QCOMPARE((tur_bazli ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(), durum);
        QVERIFY(bildirimler.isEmpty());
    }

    // A row edited by hand, with choices the windows do not offer: the selections stay, the status
    // line names each value left out, and standard output keeps its one line.
    void taninmayan_degerler_durum_satirinda_sayilir_data() {
        QTest::addColumn<bool>("tur_bazli");
        // The clause does double duty: it is run as SQL, and the test later searches it for column
        // names to decide which settings should have stayed.
        QTest::addColumn<QString>("degisiklik"); // SET clause of the hand edit
        QTest::addColumn<QString>("durum");

        const QString yuklendi = QStringLiteral("Geri yüklendi: Yarım (kayıt 1)");
        const QString getirildi = QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)");
        const QString degismedi = QStringLiteral(" için seçim değişmedi");
        const QString tur = QStringLiteral("saat_turu = 'Çeyrek Saat'");
        const QString rakam = QStringLiteral("rakam_stili = 'Çivi Yazısı'");
        const QString etkinlik = QStringLiteral("etkinlik = 'Saati Çiz'");
        // The three single changes joined by commas form one valid SET clause that spoils all
        // three choices in one go.
        const QString ucu = tur + QStringLiteral(", ") + rakam + QStringLiteral(", ") + etkinlik;

        QTest::newRow("restore: known row")
            << false << QStringLiteral("grup_sayisi = 2") << yuklendi;
        // With the type itself unknown there is no known type to announce, so the message begins
        // "Geri yüklendi (kayıt 1)" without the "Yarım" that the other restore rows have.
        QTest::newRow("restore: unknown clock type")
            << false << tur
            << QStringLiteral("Geri yüklendi (kayıt 1); tanınmayan saat türü 'Çeyrek Saat'") +
                   degismedi;
        QTest::newRow("restore: unknown numeral style")
            << false << rakam
            << yuklendi + QStringLiteral("; tanınmayan rakam stili 'Çivi Yazısı'") + degismedi;
        QTest::newRow("restore: unknown exercise")
            << false << etkinlik
            << yuklendi + QStringLiteral("; tanınmayan etkinlik 'Saati Çiz'") + degismedi;
        // Shows how several unknown values are listed: commas between them, "ve" before the last,
        // and the ending about the unchanged selection once for them all.
        QTest::newRow("restore: all three")
            << false << ucu
            << QStringLiteral("Geri yüklendi (kayıt 1); tanınmayan saat türü 'Çeyrek Saat', "
                              "rakam stili 'Çivi Yazısı' ve etkinlik 'Saati Çiz'") +
                   degismedi;
        // The page grid is stored as a number but is quoted like the texts, '7', in the same list.
        QTest::newRow("restore: page grid, hour order, class list and print")
            << false
            << QStringLiteral("sayfadaki_saat = 7, saat_sirasi = 'Rastgele', "
                              "sinif_listesi = 'Arkada', baski = 'Sepya'")
            << yuklendi +
                   QStringLiteral("; tanınmayan sayfadaki saat '7', saat sırası 'Rastgele', "
                                  "sınıf listesi 'Arkada' ve baskı 'Sepya'") +
                   degismedi;
        // Two types in one text, separated by a semicolon. The first is known and must be applied,
        // the second is not, so the message names only the second.
        const QString birlikte = QStringLiteral("birlikte_turler = 'Tam Saat;Çeyrek Saat'");
        const QString birlikte_durumu =
            QStringLiteral("; tanınmayan birlikte sorulacak tür 'Çeyrek Saat'") + degismedi;
        QTest::newRow("restore: a type asked together unknown")
            << false << birlikte << yuklendi + birlikte_durumu;
        QTest::newRow("recall: known row")
            << true << QStringLiteral("grup_sayisi = 2") << getirildi;
        QTest::newRow("recall: a type asked together unknown")
            << true << birlikte << getirildi + birlikte_durumu;
        // The recall rows leave the clock type as it is: a recall searches by the selected type,
        // so a row whose type had been changed would not be found.
        QTest::newRow("recall: unknown numeral style and exercise")
            << true << rakam + QStringLiteral(", ") + etkinlik
            << getirildi +
                   QStringLiteral(
                       "; tanınmayan rakam stili 'Çivi Yazısı' ve etkinlik 'Saati Çiz'") +
                   degismedi;
    }

    void taninmayan_degerler_durum_satirinda_sayilir() {
        QFETCH(bool, tur_bazli);
        QFETCH(QString, degisiklik);
        QFETCH(QString, durum);

        const QString db = QStringLiteral("saat_sistemi.db");
        AyarDeposu depo(db);
        QVERIFY2(depo.kaydet(ozel_ayarlar(saat::Yarim)), qPrintable(depo.hata()));
        // The connection is a temporary that closes at the end of this statement, so the window
        // meets a finished change and no open connection.
        QVERIFY(Ham(db).calistir(QStringLiteral("UPDATE ayarlar SET ") + degisiklik));

        const auto p = pencere_kur();
        // A selection unlike the row's everywhere, to see that what is unknown stays.
        CalismaAyarlari once = beklenen_varsayilanlar();
        // The type has to be one the recall can find; everything else is left at the defaults,
        // which differ from the stored row in each setting checked below.
        once.saat_turu = saat::Yarim;
        ayarlari_gir(*p, once);
        CiktiYakalayici cikti;
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();

        // The terminal's line is the same whether or not something was left out; only the status
        // line tells of unknown values.
        QCOMPARE(cikti.metin(), tur_bazli
                                    ? QStringLiteral("Yarım için son ayarlar başarıyla yüklendi.\n")
                                    : QStringLiteral("Ayarlar geri yüklendi.\n"));
        QCOMPARE((tur_bazli ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(), durum);
        const CalismaAyarlari okunan = p->ayarlari_topla();
        const CalismaAyarlari kayitli = ozel_ayarlar(saat::Yarim);
        // A change to a column means the window keeps its earlier choice, no change means the
        // row's value. For rakam_stili = 'Çivi Yazısı' the box must still show "Normal Rakam", and
        // in the other rows "Romen Rakamı" has to arrive as saat::RomenRakami.
        QCOMPARE(okunan.rakam_stili, degisiklik.contains(QLatin1String("rakam"))
                                         ? once.rakam_stili
                                         : kayitli.rakam_stili);
        QCOMPARE(okunan.etkinlik,
                 degisiklik.contains(QLatin1String("etkinlik")) ? once.etkinlik : kayitli.etkinlik);
        QCOMPARE(okunan.baski,
                 degisiklik.contains(QLatin1String("baski")) ? once.baski : kayitli.baski);
        QCOMPARE(okunan.saat_sayisi, kayitli.saat_sayisi); // the rest of the row was applied
        // Holds for the unknown type too, since "Yarım" was selected before the click and an
        // unknown type leaves the selection alone.
        QCOMPARE(okunan.saat_turu, saat::Yarim);
        // From 'Tam Saat;Çeyrek Saat' only the known first type remains. Without that change the
        // list is the one saved with the row.
        QCOMPARE(okunan.birlikte_turler, degisiklik.contains(QLatin1String("birlikte"))
                                             ? QStringList{saat::TamSaat}
                                             : kayitli.birlikte_turler);
        QVERIFY(bildirimler.isEmpty());
    }

    // A colour of a row edited by hand that is no colour keeps the one shown before, in the
    // preview as in what the next sheet and save take, and the status line names it as it names
    // an unknown choice; the other colours are the row's.
    void okunamayan_renk_adlandirilir_ve_onceki_kalir_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::addColumn<int>("sutun");      // in renk_sutunlari()
        QTest::addColumn<QVariant>("deger"); // a null one is stored as NULL
        // Two ways of loading, four colour columns and four bad values make 32 rows.
        for (const bool tur_bazli : {false, true}) {
            for (int i = 0; i < int(renk_sutunlari().size()); ++i) {
                // The bad values are a text with the shape of a colour but no hexadecimal digits,
                // a word that is no colour name Qt knows, an empty text, and no value at all.
                for (const QVariant &deger :
                     {QVariant(QStringLiteral("#zzzzzz")), QVariant(QStringLiteral("kırmızı")),
                      QVariant(QString()), QVariant()}) {
                    QTest::addRow("%s: %s = %s", tur_bazli ? "recall" : "restore",
                                  renk_sutunlari()[i].sutun,
                                  deger.isNull() ? "NULL" : qPrintable(deger.toString()))
                        << tur_bazli << i << deger;
                }
            }
        }
    }

    void okunamayan_renk_adlandirilir_ve_onceki_kalir() {
        QFETCH(bool, tur_bazli);
        QFETCH(int, sutun);
        QFETCH(QVariant, deger);
        const RenkSutunu &renk = renk_sutunlari()[sutun];

        const QString db = QStringLiteral("saat_sistemi.db");
        CalismaAyarlari kayitli = ozel_ayarlar(saat::Yarim);
        kayitli.baski = baski::Renkli; // grey would hide the colours in the preview
        AyarDeposu depo(db);
        QVERIFY2(depo.kaydet(kayitli), qPrintable(depo.hata()));
        // A column's name cannot be a bound parameter, so it is put into the text from the fixed
        // list, while the value is bound as ?1. Binding also lets the null variant arrive as an
        // SQL NULL.
        QVERIFY(Ham(db).calistir(
            QStringLiteral("UPDATE ayarlar SET %1 = ?1").arg(QLatin1String(renk.sutun)), {deger}));

        const auto p = pencere_kur();
        CalismaAyarlari once = beklenen_varsayilanlar();
        once.saat_turu = saat::Yarim;
        // The two hands share the default black, so each gets a colour of its own here. A window
        // that kept the colour of the wrong hand would otherwise go unnoticed.
        once.akrep_renk = QStringLiteral("#a1b2c3");
        once.yelkovan_renk = QStringLiteral("#c3b2a1");
        ayarlari_gir(*p, once);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();

        // The rejected value is quoted as stored. For the empty text and for NULL, toString() is
        // empty, so the message shows a pair of quotes with nothing between them.
        QCOMPARE((tur_bazli ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(),
                 (tur_bazli ? QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)")
                            : QStringLiteral("Geri yüklendi: Yarım (kayıt 1)")) +
                     QStringLiteral("; tanınmayan %1 '%2' için seçim değişmedi")
                         .arg(QString::fromUtf8(renk.ad), deger.toString()));
        // The expected design is the stored row with a single member, the one of the spoiled
        // column, taken from what the window showed before.
        CalismaAyarlari beklenen = kayitli;
        beklenen.*renk.alan = once.*renk.alan;
        const CalismaAyarlari okunan = p->ayarlari_topla();
        // All four colours are compared, so a rejected colour that pulled a neighbouring one back
        // with it would be caught.
        for (const RenkSutunu &r : renk_sutunlari())
            QCOMPARE(okunan.*r.alan, beklenen.*r.alan);
        // The face shown is the one of the row with the earlier colour, as the teacher would pick.
        const auto elle = pencere_kur();
        // The second window reaches the same settings without any loading. Equal pictures of the
        // two previews show that the kept colour is really drawn and not merely remembered.
        ayarlari_gir(*elle, beklenen);
        QCOMPARE(p->mutfak->onizleme_alani->grab().toImage(),
                 elle->mutfak->onizleme_alani->grab().toImage());
        QVERIFY(bildirimler.isEmpty());
    }

    // Where the class list goes and the print come back after a save and a restart, by a restore
    // as by a recall of the clock type.
    void sinif_listesi_ve_baski_yeniden_baslatinca_doner_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::addColumn<QString>("sinif_listesi");
        QTest::addColumn<QString>("baski");
        // The default place of the class list and the default print are left out, because a row
        // equal to the defaults could not show that anything came back.
        for (const bool tur_bazli : {false, true})
            for (const QString &liste : {sinif_listesi::AyriDosyada, sinif_listesi::Yok})
                QTest::addRow("%s, %s", tur_bazli ? "recall" : "restore", qPrintable(liste))
                    << tur_bazli << liste << baski::SiyahBeyaz;
    }

    void sinif_listesi_ve_baski_yeniden_baslatinca_doner() {
        QFETCH(bool, tur_bazli);
        QFETCH(QString, sinif_listesi);
        QFETCH(QString, baski);
        {
            // The first window exists only inside this block, which stands for closing the program
            // after the save.
            const auto p = pencere_kur();
            p->mutfak->combo_tur->setCurrentText(saat::CeyrekKala);
            p->mutfak->combo_sinif_listesi->setCurrentText(sinif_listesi);
            p->mutfak->combo_baski->setCurrentText(baski);
            p->btn_db_save->click();
        }
        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::CeyrekKala);
        // The new window must first show the defaults for both choices, so the values after the
        // click come from the row.
        QCOMPARE(p->mutfak->combo_sinif_listesi->currentText(), sinif_listesi::KagidinSonunda);
        QCOMPARE(p->mutfak->combo_baski->currentText(), baski::Renkli);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();
        QCOMPARE(p->mutfak->combo_sinif_listesi->currentText(), sinif_listesi);
        QCOMPARE(p->mutfak->combo_baski->currentText(), baski);
        QVERIFY(bildirimler.isEmpty());
    }

    // A database of the program before these choices: its row brings back today's sheet, and
    // the status line names nothing as unknown.
    void eski_veritabani_varsayilan_secimleri_getirir_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::newRow("restore") << false;
        QTest::newRow("recall") << true;
    }

    void eski_veritabani_varsayilan_secimleri_getirir() {
        QFETCH(bool, tur_bazli);
        {
            // Builds the database by hand with the older table and one row in it, and closes it at
            // the end of the block, before the window opens it.
            Ham h(QStringLiteral("saat_sistemi.db"));
            QVERIFY(eski_tablo_olustur(h));
            QVERIFY(eski_satir_ekle(h, ozel_ayarlar(saat::Yarim)));
        }
        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        // Both boxes are moved off their defaults first. Seeing the defaults after the click then
        // means that the load set them, not that it left them alone.
        p->mutfak->combo_sinif_listesi->setCurrentText(sinif_listesi::Yok);
        p->mutfak->combo_baski->setCurrentText(baski::SiyahBeyaz);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();

        QCOMPARE(p->mutfak->combo_sinif_listesi->currentText(), sinif_listesi::KagidinSonunda);
        QCOMPARE(p->mutfak->combo_baski->currentText(), baski::Renkli);
        // The ordinary message with nothing added: a choice the old table lacks is not an unknown
        // value.
        QCOMPARE((tur_bazli ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(),
                 tur_bazli ? QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)")
                           : QStringLiteral("Geri yüklendi: Yarım (kayıt 1)"));
        QVERIFY(bildirimler.isEmpty());
    }

    // The stem follows the exercise only while it is one of the seven defaults; a restore shows
    // the row's own stem whatever the row's exercise.
    void soru_koku_etkinligi_izler_data() {
        // The first column says what changes the exercise: "ogretmen" picks it in the box,
        // "tur_bazli" recalls by type, and "geri_yukle" restores the row.
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("onceki_kok"); // HTML when it starts with '<'
        QTest::addColumn<QString>("kayitli_kok");
        QTest::addColumn<QString>("yeni_etkinlik");
        QTest::addColumn<QString>("beklenen_kok");

        const auto v = [](const QString &e) { return etkinlik::varsayilan_soru_koku(e); };
        const QString kendi = QStringLiteral("Saatleri dikkatle okuyalım.");
        // Begins with a default but goes on, so it separates a comparison of the whole text from
        // one that looks only at how the stem starts.
        const QString uzatilmis = v(etkinlik::SaatiOku) + QStringLiteral(" Acele etmeyelim.");
        const QString kayitli = QStringLiteral("Kayıtlı soru");
        using namespace etkinlik;

        QTest::newRow("teacher: default stem follows")
            << "ogretmen" << v(SaatiOku) << kayitli << SaatiGoster << v(SaatiGoster);
        QTest::newRow("teacher: another exercise's default follows too")
            << "ogretmen" << v(OkunusunuYaz) << kayitli << OkunusundanGoster
            << v(OkunusundanGoster);
        QTest::newRow("teacher: own stem stays")
            << "ogretmen" << kendi << kayitli << OkunusunuYaz << kendi;
        QTest::newRow("teacher: a default with more words stays")
            << "ogretmen" << uzatilmis << kayitli << SaatiGoster << uzatilmis;
        // The stem is compared by its plain text, so bold type around a default does not turn it
        // into the teacher's own question.
        QTest::newRow("teacher: rich text whose plain text is a default follows")
            << "ogretmen" << QStringLiteral("<b>") + v(SaatiOku) + QStringLiteral("</b>") << kayitli
            << OkunusundanGoster << v(OkunusundanGoster);
        QTest::newRow("teacher: a reading default follows to an elapsed-time exercise")
            << "ogretmen" << v(SaatiOku) << kayitli << GecenSureyiBul << v(GecenSureyiBul);
        QTest::newRow("teacher: an elapsed-time default follows to another")
            << "ogretmen" << v(BitisSaatiniGoster) << kayitli << BaslangicSaatiniGoster
            << v(BaslangicSaatiniGoster);
        QTest::newRow("teacher: an elapsed-time default follows back")
            << "ogretmen" << v(BaslangicSaatiniGoster) << kayitli << SaatiGoster << v(SaatiGoster);
        QTest::newRow("teacher: own stem stays for an elapsed-time exercise")
            << "ogretmen" << kendi << kayitli << GecenSureyiBul << kendi;
        QTest::newRow("recall: default stem follows")
            << "tur_bazli" << v(SaatiOku) << kayitli << OkunusunuYaz << v(OkunusunuYaz);
        QTest::newRow("recall: own stem stays")
            << "tur_bazli" << kendi << kayitli << SaatiGoster << kendi;
        // The stored stem belongs to one exercise and the stored exercise is another. The restore
        // must show the stem as stored and not replace it with the default of "Okunuşunu Yaz".
        QTest::newRow("restore: the row's stem, another exercise's default")
            << "geri_yukle" << v(SaatiOku) << v(SaatiGoster) << OkunusunuYaz << v(SaatiGoster);
        QTest::newRow("restore: the row's own stem")
            << "geri_yukle" << v(SaatiOku) << kayitli << SaatiGoster << kayitli;
    }

    void soru_koku_etkinligi_izler() {
        QFETCH(QString, yol);
        QFETCH(QString, onceki_kok);
        QFETCH(QString, kayitli_kok);
        QFETCH(QString, yeni_etkinlik);
        QFETCH(QString, beklenen_kok);

        // The row is saved in each case, also when the teacher changes the exercise herself. There
        // the stored question serves as a value that must not appear.
        CalismaAyarlari kayit = ozel_ayarlar(saat::Yarim);
        kayit.soru_koku = kayitli_kok;
        kayit.etkinlik = yeni_etkinlik;
        AyarDeposu depo(QStringLiteral("saat_sistemi.db"));
        QVERIFY2(depo.kaydet(kayit), qPrintable(depo.hata()));

        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        // Data texts that begin with '<' are set as formatted text and the others as plain, so one
        // column can carry both kinds of earlier stem.
        if (onceki_kok.startsWith(QLatin1Char('<')))
            p->soru_koku_input->setHtml(onceki_kok);
        else
            p->soru_koku_input->setPlainText(onceki_kok);

        // Three ways to the same new exercise; the checks after them are shared, and only the
        // expected stem tells the ways apart.
        if (yol == QLatin1String("ogretmen"))
            p->mutfak->combo_etkinlik->setCurrentText(yeni_etkinlik);
        else if (yol == QLatin1String("tur_bazli"))
            p->mutfak->btn_son_ayarlar->click();
        else
            p->btn_db_load->click();

        QCOMPARE(p->mutfak->combo_etkinlik->currentText(), yeni_etkinlik);
        QCOMPARE(p->soru_koku_input->toPlainText(), beklenen_kok);
        QVERIFY(bildirimler.isEmpty());
    }

    // Typed in the main window, over several lines, or brought back formatted from the database:
    // the workbench's "Soru:" shows the same text.
    void ana_penceredeki_soru_tezgahta_gorunur() {
        const auto p = pencere_kur();
        QPlainTextEdit *alan = p->mutfak->soru_alani->metin;
        QCOMPARE(alan->toPlainText(), beklenen_varsayilanlar().soru_koku);
        // With the whole text selected, the first key typed replaces the default question, as it
        // would for a teacher typing over it.
        p->soru_koku_input->selectAll();
        QTest::keyClicks(p->soru_koku_input, QStringLiteral("Ilk satir"));
        QTest::keyClick(p->soru_koku_input, Qt::Key_Return);
        QTest::keyClicks(p->soru_koku_input, QStringLiteral("Sonraki satir"));
        QCOMPARE(alan->toPlainText(), QStringLiteral("Ilk satir\nSonraki satir"));

        // The second half brings the question from the database: its tag becomes formatting in the
        // main window, while the workbench's plain field shows only the words.
        CalismaAyarlari kayit = ozel_ayarlar(saat::Yarim);
        kayit.soru_koku = QStringLiteral("<b>Dikkat:</b> saatleri okuyalım");
        AyarDeposu depo(QStringLiteral("saat_sistemi.db"));
        QVERIFY2(depo.kaydet(kayit), qPrintable(depo.hata()));
        p->btn_db_load->click();
        QCOMPARE(alan->toPlainText(), QStringLiteral("Dikkat: saatleri okuyalım"));
        // What is collected for the next save is the plain text as well, so the tag is gone from
        // the settings after the load.
        QCOMPARE(p->ayarlari_topla().soru_koku, QStringLiteral("Dikkat: saatleri okuyalım"));
        QVERIFY(bildirimler.isEmpty());
    }

    // After her own edit, "Etkinliğin Sorusu" brings back the selected exercise's question in
    // both windows and says so; undo in the workbench takes it back again.
    void etkinligin_sorusu_geri_gelir_data() {
        QTest::addColumn<QString>("etkinlik");
        for (const QString &e :
             {etkinlik::SaatiOku, etkinlik::GecenSureyiBul, etkinlik::OkunuslariylaEslestir})
            QTest::newRow(qPrintable(e)) << e;
    }

    void etkinligin_sorusu_geri_gelir() {
        QFETCH(QString, etkinlik);
        const auto p = pencere_kur();
        // The exercise is chosen before the own question is typed, so the change of exercise has
        // no own text to keep and the button below has something to replace.
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
        const QString kendi = QStringLiteral("Saatleri dikkatle okuyalım.");
        p->soru_koku_input->setPlainText(kendi);

        p->mutfak->soru_alani->btn_etkinligin_sorusu->click();
        QCOMPARE(p->soru_koku_input->toPlainText(), etkinlik::varsayilan_soru_koku(etkinlik));
        QCOMPARE(p->mutfak->soru_alani->metin->toPlainText(),
                 etkinlik::varsayilan_soru_koku(etkinlik));
        QCOMPARE(p->mutfak->durum_cubugu->currentMessage(),
                 QStringLiteral("Soru kökü etkinliğin sorusuna döndü: ") + etkinlik);

        // A single undo in the workbench must bring the whole earlier question back, and the main
        // window has to follow it.
        p->mutfak->soru_alani->metin->undo();
        QCOMPARE(p->soru_koku_input->toPlainText(), kendi);
    }

    // A default follows the newly chosen exercise silently; her own question stays and the
    // workbench says so. A stored design applied is no change of hers: the window whose button
    // brought it says what it brought, and the other stays silent.
    void etkinlik_degisince_soru_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("onceki");
        QTest::addColumn<QString>("beklenen");
        // The last two columns are the expected status lines of the workbench and of the main
        // window. An empty one means that this window must stay silent.
        QTest::addColumn<QString>("tezgahin_durumu");
        QTest::addColumn<QString>("ana_durum");

        const auto v = [](const QString &e) { return etkinlik::varsayilan_soru_koku(e); };
        const QString kendi = QStringLiteral("Saatleri dikkatle okuyalım.");
        const QString birakildi =
            QStringLiteral("Soru kökü sizin yazdığınız gibi bırakıldı; etkinliğin sorusu için "
                           "\"Etkinliğin Sorusu\" düğmesine basın.");
        using namespace etkinlik;
        QTest::newRow("teacher: default follows")
            << "ogretmen" << v(SaatiOku) << v(SaatiGoster) << QString() << QString();
        QTest::newRow("teacher: own question kept and said")
            << "ogretmen" << kendi << kendi << birakildi << QString();
        // An emptied field counts as the teacher's own wish: choosing another exercise does not
        // fill it again, and the workbench says so.
        QTest::newRow("teacher: emptied question kept and said")
            << "ogretmen" << QString() << QString() << birakildi << QString();
        // The own question is kept here as well, but the status line reports the recall and not
        // the kept question, since the change of exercise was not the teacher's own.
        QTest::newRow("recall: own question kept, the recall said")
            << "tur_bazli" << kendi << kendi
            << QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)") << QString();
        QTest::newRow("restore: the row's question, the main window said")
            << "geri_yukle" << kendi << QStringLiteral("Kayıtlı soru") << QString()
            << QStringLiteral("Geri yüklendi: Yarım (kayıt 1)");
    }

    void etkinlik_degisince_soru() {
        QFETCH(QString, yol);
        QFETCH(QString, onceki);
        QFETCH(QString, beklenen);
        QFETCH(QString, tezgahin_durumu);
        QFETCH(QString, ana_durum);

        CalismaAyarlari kayit = ozel_ayarlar(saat::Yarim);
        // The stored exercise is the one the teacher picks in the other rows, so the check of the
        // exercise below is the same for all three ways.
        kayit.etkinlik = etkinlik::SaatiGoster;
        kayit.soru_koku = QStringLiteral("Kayıtlı soru");
        AyarDeposu depo(QStringLiteral("saat_sistemi.db"));
        QVERIFY2(depo.kaydet(kayit), qPrintable(depo.hata()));

        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        // Typed in the workbench this time; the main window's field, compared further down, has to
        // have taken it over.
        p->mutfak->soru_alani->metin->setPlainText(onceki);
        if (yol == QLatin1String("ogretmen"))
            p->mutfak->combo_etkinlik->setCurrentText(etkinlik::SaatiGoster);
        else if (yol == QLatin1String("tur_bazli"))
            p->mutfak->btn_son_ayarlar->click();
        else
            p->btn_db_load->click();

        QCOMPARE(p->mutfak->combo_etkinlik->currentText(), etkinlik::SaatiGoster);
        QCOMPARE(p->soru_koku_input->toPlainText(), beklenen);
        QCOMPARE(p->mutfak->soru_alani->metin->toPlainText(), beklenen);
        // Both status lines are compared in each row, so a message that appears in the wrong
        // window fails just like a missing one.
        QCOMPARE(p->mutfak->durum_cubugu->currentMessage(), tezgahin_durumu);
        QCOMPARE(p->durum_cubugu->currentMessage(), ana_durum);
        QVERIFY(bildirimler.isEmpty());
    }

    // A save cut off by a crash leaves its journal; restore and recall roll it back and find the
    // last saved row as usual.
    void kesilen_kaydin_gunlugu_yuklemeyi_engellemez_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::newRow("restore") << false;
        QTest::newRow("recall by type") << true;
    }

    void kesilen_kaydin_gunlugu_yuklemeyi_engellemez() {
        QFETCH(bool, tur_bazli);

        const auto p = pencere_kur();
        const CalismaAyarlari kayitli = ozel_ayarlar(saat::Yarim);
        ayarlari_gir(*p, kayitli);
        p->btn_db_save->click();
        const QString db = QStringLiteral("saat_sistemi.db");
        // Leaves the file as a crash in the middle of deleting the rows would: the change begun,
        // the journal still beside it.
        QVERIFY(kesilmis_yazma_birak(db, QStringLiteral("DELETE FROM ayarlar")));
        // Makes sure the journal is really there; without it the loads below would succeed for a
        // reason this test is not about.
        QVERIFY(QFile::exists(db + QStringLiteral("-journal")));

        ayarlari_gir(*p, beklenen_varsayilanlar());
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        CiktiYakalayici cikti;
        if (tur_bazli) {
            p->mutfak->btn_son_ayarlar->click();
            QCOMPARE(cikti.metin(), QStringLiteral("Yarım için son ayarlar başarıyla yüklendi.\n"));
            // A recall leaves the note and the teacher's name alone, so comparing all settings
            // would fail here. The clock count, 37 in the row and 10 before, is enough to show
            // that the row arrived.
            QCOMPARE(p->mutfak->spin_saat_sayisi->value(), kayitli.saat_sayisi);
        } else {
            p->btn_db_load->click();
            QCOMPARE(cikti.metin(), QStringLiteral("Ayarlar geri yüklendi.\n"));
            QCOMPARE(p->ayarlari_topla(), kayitli);
        }
        QVERIFY(bildirimler.isEmpty());
        // The rolled-back journal must be gone after the load, so the next one finds an ordinary
        // database.
        QVERIFY(!QFile::exists(db + QStringLiteral("-journal")));
    }

    void dosya_yokken_geri_yukleme_sessizdir() {
        const auto p = pencere_kur();
        // One capture covers both windows' restore buttons. Neither may print, show a box or
        // create the database merely by looking for it.
        CiktiYakalayici cikti;
        p->btn_db_load->click();
        p->mutfak->btn_tezgah_load->click();
        QCOMPARE(cikti.metin(), QString());
        QVERIFY(!QFile::exists(QStringLiteral("saat_sistemi.db")));
        QCOMPARE(p->ayarlari_topla(), beklenen_varsayilanlar());
        QVERIFY(bildirimler.isEmpty());
    }

    // A file that is no database: each operation reports, changes no window and keeps the bytes.
    void okunamayan_veritabani_bildirilir_data() {
        QTest::addColumn<bool>("kaydet");
        QTest::newRow("save") << true;
        QTest::newRow("restore") << false;
    }

    void okunamayan_veritabani_bildirilir() {
        QFETCH(bool, kaydet);

        // 2048 bytes of the letter x, long enough to be read as a page but without the header text
        // SQLite looks for at the start of a file.
        const QByteArray cop(2048, 'x');
        {
            QFile f(QStringLiteral("saat_sistemi.db"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cop);
        }
        const auto p = pencere_kur();
        // Values unlike the defaults, so a failed operation that reset the windows would be
        // noticed as well as one that loaded something.
        const CalismaAyarlari girilen = ozel_ayarlar(saat::CeyrekGece);
        ayarlari_gir(*p, girilen);

        CiktiYakalayici cikti;
        (kaydet ? p->btn_db_save : p->btn_db_load)->click();
        const QString yazilan = cikti.metin();

        QCOMPARE(bildirimler.size(), 1);
        QVERIFY(!bildirimler[0].baslik.isEmpty());
        QVERIFY(!bildirimler[0].metin.isEmpty());
        // Neither success line may be printed; the whole output is not fixed, since it carries the
        // failure's own text.
        QVERIFY(!yazilan.contains(QStringLiteral("kaydedildi.")));
        QVERIFY(!yazilan.contains(QStringLiteral("yüklendi.")));
        QCOMPARE(p->ayarlari_topla(), girilen);
        // The file might be something else the user needs, so a failed save must leave each of its
        // bytes as it was.
        QCOMPARE(dosya_icerigi(QStringLiteral("saat_sistemi.db")), cop);
    }

    // Through the real buttons: each outcome shows in the status line of the window whose button
    // was pressed, and only there.
    void durum_cubugu_sonucu_gosterir_data() {
        // Names the situation to prepare and the button to press. The test reads it by its
        // beginning or its end, so a new name has to fit the branches there.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<bool>("tezgahtan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("mesaj_kutusu");

        // Seven outcomes for each of the two windows and two recall rows make sixteen.
        for (const bool tezgahtan : {false, true}) {
            const char *yer = tezgahtan ? "workbench" : "main window";
            QTest::addRow("%s: save", yer)
                << "kaydet" << tezgahtan << "Ayarlar kaydedildi: Çeyrek Geçe" << false;
            QTest::addRow("%s: restore", yer)
                << "geri_yukle" << tezgahtan << "Geri yüklendi: Yarım (kayıt 3)" << false;
            QTest::addRow("%s: restore with nothing saved", yer)
                << "bos_geri_yukle" << tezgahtan << "Geri yüklenecek kayıtlı ayar yok" << false;
            QTest::addRow("%s: PDF", yer)
                << "pdf" << tezgahtan << "Yazıldı: Analog_Saat_094512.pdf ve cevap anahtarı"
                << false;
            QTest::addRow("%s: PDF of two groups", yer)
                << "iki_grup" << tezgahtan
                << "Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf ve cevap anahtarları"
                << false;
            QTest::addRow("%s: PDF, no viewer", yer)
                << "goruntuleyicisiz" << tezgahtan
                << "PDF açılamadı; dosyalar Desktop/Çıktılar klasöründe" << true;
            QTest::addRow("%s: save fails", yer)
                << "bozuk_kaydet" << tezgahtan << "Ayarlar kaydedilemedi" << true;
        }
        // The recall button exists only in the workbench, so these rows stand outside the loop
        // over both windows.
        QTest::newRow("workbench: recall")
            << "getir" << true << "Son ayarlar getirildi: Yarım (kayıt 3)" << false;
        QTest::newRow("workbench: recall, nothing of the type")
            << "getir_yok" << true << "Bu saat türü için kayıtlı ayar yok: Tam Saat" << false;
    }

    void durum_cubugu_sonucu_gosterir() {
        QFETCH(QString, islem);
        QFETCH(bool, tezgahtan);
        QFETCH(QString, metin);
        QFETCH(bool, mesaj_kutusu);

        // Stores a row straight through AyarDeposu, so that preparing the data leaves no message
        // in the status lines under test.
        const auto kaydet = [](const QString &tur) {
            return AyarDeposu(QStringLiteral("saat_sistemi.db")).kaydet(ozel_ayarlar(tur));
        };
        if (islem == QLatin1String("geri_yukle") || islem == QLatin1String("getir")) {
            // Ids 1-3; re-saving two of them leaves "Yarım" the oldest row, id 3.
            for (const QString &tur :
                 {saat::TamSaat, saat::CeyrekGece, saat::Yarim, saat::TamSaat, saat::CeyrekGece})
                QVERIFY(kaydet(tur));
        } else if (islem == QLatin1String("getir_yok")) {
            // The only stored type is "Yarım", while "Tam Saat" is selected further down, so the
            // recall has a database to search but no row of that type.
            QVERIFY(kaydet(saat::Yarim));
        } else if (islem == QLatin1String("bozuk_kaydet")) {
            QFile f(QStringLiteral("saat_sistemi.db"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, 'x'));
        } else if (islem == QLatin1String("goruntuleyicisiz")) {
            QVERIFY(
                QDir(goruntuleyici_kaydi::kullanici_uygulamalari(ev->path())).removeRecursively());
        }

        const auto p = pencere_kur();
        TezgahPenceresi &t = *p->mutfak;
        // The first is the line of the window whose button is pressed, the second that of the
        // other window, which must remain empty.
        QStatusBar *bu = tezgahtan ? t.durum_cubugu : p->durum_cubugu;
        QStatusBar *diger = tezgahtan ? p->durum_cubugu : t.durum_cubugu;
        // "Yarım" is selected only for the recall that should find it. The other rows use "Çeyrek
        // Geçe", the type that the expected text of the save names.
        t.combo_tur->setCurrentText(islem == QLatin1String("getir") ? saat::Yarim
                                                                    : saat::CeyrekGece);
        if (islem == QLatin1String("iki_grup"))
            t.spin_grup_sayisi->setValue(2);
        if (islem == QLatin1String("getir_yok"))
            t.combo_tur->setCurrentText(saat::TamSaat);

        // The endings group the situations: "kaydet" also covers "bozuk_kaydet", and "geri_yukle"
        // also covers "bos_geri_yukle". Both recall names begin with "getir", and whatever is left
        // writes a PDF.
        if (islem.endsWith(QLatin1String("kaydet")))
            (tezgahtan ? t.btn_tezgah_save : p->btn_db_save)->click();
        else if (islem.endsWith(QLatin1String("geri_yukle")))
            (tezgahtan ? t.btn_tezgah_load : p->btn_db_load)->click();
        else if (islem.startsWith(QLatin1String("getir")))
            t.btn_son_ayarlar->click();
        else
            (tezgahtan ? t.btn_hizli_pdf : p->btn_pdf)->click();

        QCOMPARE(bu->currentMessage(), metin);
        QCOMPARE(diger->currentMessage(), QString());
        QCOMPARE(bildirimler.size(), mesaj_kutusu ? 1 : 0);
    }

    // The type "Random Oluştur" picks in the closed workbench is told in the main window only;
    // standard output, as ever, says nothing.
    void rastgele_tur_durum_cubugunda_soylenir() {
        const auto p = pencere_kur();
        CiktiYakalayici cikti;
        p->btn_random->click();
        // The expected text is built from the box after the click, since the draw decides which
        // type is named.
        QCOMPARE(p->durum_cubugu->currentMessage(), QStringLiteral("Saat türü rastgele seçildi: ") +
                                                        p->mutfak->combo_tur->currentText());
        QCOMPARE(p->mutfak->durum_cubugu->currentMessage(), QString());
        QCOMPARE(cikti.metin(), QString());
    }

    void uzun_soru_koku_yazilmaz_data() {
        // Seven is the first count above the limit of six lines; twelve is well beyond it and
        // shows that the message gives the real count.
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("tezgahtan");
        QTest::newRow("seven lines, main window") << 7 << false;
        QTest::newRow("seven lines, workbench") << 7 << true;
        QTest::newRow("twelve lines") << 12 << false;
    }

    // A question longer than a page holds writes nothing; the window says how long it may be and
    // how long it is.
    void uzun_soru_koku_yazilmaz() {
        QFETCH(int, satir);
        QFETCH(bool, tezgahtan);
        const auto p = pencere_kur();
        // Sixteen four-letter words fill a line of eighty characters.
        p->soru_koku_input->setPlainText(
            QStringList(16 * satir, QStringLiteral("saat")).join(QLatin1Char(' ')));
        // Sixteen words of four letters with fifteen spaces take 79 characters, and one more word
        // would need 84, so sixteen fit a line of eighty. Seven lines therefore need 112 words;
        // this check confirms it before the click.
        QCOMPARE(soru::satir_sayisi(p->soru_koku_input->toPlainText()), satir);
        CiktiYakalayici cikti;
        (tezgahtan ? p->mutfak->btn_hizli_pdf : p->btn_pdf)->click();

        const QString mesaj = QStringLiteral("Soru kökü kâğıda sığmıyor: en fazla 6 satır "
                                             "olabilir, yazdığınız metin %1 satır.")
                                  .arg(satir);
        // Hidden files are counted too, so a half-written temporary file would be found. A folder
        // that was never made also lists as empty.
        QCOMPARE(QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar")))
                     .entryList(QDir::Files | QDir::Hidden)
                     .size(),
                 0);
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].metin, mesaj);
        // The same sentence has to appear in the message box, in the status line of the window
        // used, and in the printed output.
        QCOMPARE((tezgahtan ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(), mesaj);
        QVERIFY(cikti.metin().contains(mesaj));
    }

    void kisalan_soru_eskiyen_uyariyi_kaldirir_data() {
        // The second column tells whether a save comes between the refusal and the shortening,
        // which gives the status line a newer message to keep.
        QTest::addColumn<bool>("tezgahtan");
        QTest::addColumn<bool>("arada_kaydedildi");
        QTest::newRow("main window") << false << false;
        QTest::newRow("workbench") << true << false;
        QTest::newRow("main window, saved in between") << false << true;
        QTest::newRow("workbench, saved in between") << true << true;
    }

    // A refusal of a question too long stands while the question is too long; once it fits, the
    // status line that still shows the refusal says so, the other window's stays as it was, and
    // a line that has told of something else since keeps that.
    void kisalan_soru_eskiyen_uyariyi_kaldirir() {
        QFETCH(bool, tezgahtan);
        QFETCH(bool, arada_kaydedildi);
        const auto p = pencere_kur();
        QStatusBar *bu = tezgahtan ? p->mutfak->durum_cubugu : p->durum_cubugu;
        QStatusBar *diger = tezgahtan ? p->durum_cubugu : p->mutfak->durum_cubugu;
        // The default question serves as the short one, because it fits on the page.
        const QString kisa = p->soru_koku_input->toPlainText();
        const auto satirlik = [](int satir) {
            return QStringList(16 * satir, QStringLiteral("saat")).join(QLatin1Char(' '));
        };
        // Types `soru` and waits until the preview has planned it: its pages, or its message.
        const auto onizlendi = [&p](const QString &soru) {
            p->soru_koku_input->setPlainText(soru);
            // Has a value only when the question is too long, and that value is the message the
            // preview should show. It decides which of the two conditions below is waited for.
            const std::optional<QString> sigmiyor = soru::sigmiyor(soru);
            // The preview is updated some time after the text changes, so the state is asked again
            // and again for up to ten seconds. The result is false when the time runs out, and the
            // calling test then fails.
            return QTest::qWaitFor(
                [&] {
                    // Read anew on each try, since the strip may not exist yet when the waiting
                    // starts.
                    const SayfaSeridi *serit = p->sayfa_seridi;
                    if (!serit)
                        return false;
                    if (sigmiyor)
                        return serit->belgeler().empty() &&
                               serit->uyari_etiketi->text() == *sigmiyor;
                    return !serit->belgeler().empty() &&
                           serit->belgeler().front().ayarlar.soru_koku == soru;
                },
                10000);
        };
        // The refusal is waited for in the preview before the button is pressed, so the later
        // change back to a fitting question is one the preview has seen.
        QVERIFY(onizlendi(satirlik(7)));
        (tezgahtan ? p->mutfak->btn_hizli_pdf : p->btn_pdf)->click();
        const QString uyari = bu->currentMessage();
        QCOMPARE(uyari, *soru::sigmiyor(satirlik(7)));

        // Eight lines are still too many, so the refusal stays exactly as the click left it, with
        // its count of seven; merely editing the text does not rewrite it.
        QVERIFY(onizlendi(satirlik(8)));
        QCOMPARE(bu->currentMessage(), uyari);
        if (arada_kaydedildi)
            (tezgahtan ? p->mutfak->btn_tezgah_save : p->btn_db_save)->click();
        // Either still the refusal or, after the save in between, the message of that save, which
        // the shortened question must not push aside.
        const QString arada = bu->currentMessage();
        CiktiYakalayici cikti;
        QVERIFY(onizlendi(kisa));
        QCOMPARE(bu->currentMessage(),
                 arada_kaydedildi
                     ? arada
                     : QStringLiteral("Soru kökü artık kâğıda sığıyor; PDF yazılabilir."));
        QCOMPARE(diger->currentMessage(), QString());
        // Not an outcome of a button: the terminal hears nothing of it.
        QCOMPARE(cikti.metin(), QString());
        // The one box came from the refused PDF. Neither the longer text nor the shortened one may
        // open another.
        QCOMPARE(bildirimler.size(), 1);
    }

    // Six lines, the most a page holds, are written as ever.
    void alti_satirlik_soru_koku_yazilir() {
        const auto p = pencere_kur();
        p->soru_koku_input->setPlainText(
            QStringList(16 * soru::EnFazlaSatir, QStringLiteral("saat")).join(QLatin1Char(' ')));
        // Six times sixteen is 96 words, exactly at the limit. The check makes sure the text
        // really measures six lines, so the test stands right beside the seven that are refused.
        QCOMPARE(soru::satir_sayisi(p->soru_koku_input->toPlainText()), soru::EnFazlaSatir);
        p->btn_pdf->click();
        QVERIFY(QFile::exists(cikti(QString())));
        QVERIFY(QFile::exists(cikti(anahtar_eki)));
        QVERIFY(bildirimler.isEmpty());
    }

    void yanlis_saatlerim_yazilmaz_data() {
        // The second column is typed as it stands, so it also shows the ways entries may be
        // separated: by spaces, by a line break, or by a semicolon.
        QTest::addColumn<QString>("etkinlik");
        QTest::addColumn<QString>("saatler");
        QTest::addColumn<bool>("tezgahtan");
        QTest::addColumn<QString>("mesaj");
        // The place counts entries from 1: 25:70 is the third time of the line, and both its hour
        // and its minute are out of range.
        QTest::newRow("out of range, main window")
            << etkinlik::SaatiOku << "08:30 12:10 25:70" << false
            << "Saatlerim, 3. saat '25:70': saat 0–23, dakika 0–59 olmalı";
        // The count goes on across lines, so the wrong entry at the start of the second line is
        // the second time, not the first.
        QTest::newRow("not a time, workbench")
            << etkinlik::SaatiGoster << "8:30\n8:3a" << true
            << "Saatlerim, 2. saat '8:3a': saat ve dakika 08:30 ya da 8.30 gibi yazılmalı";
        // This exercise takes pairs of start and end. The first pair runs forward, the second is
        // the same pair turned round, so only its order is wrong.
        QTest::newRow("a pair ending before it starts")
            << etkinlik::GecenSureyiBul << "08:30-09:10; 09:10-08:30" << false
            << "Saatlerim, 2. saat '09:10-08:30': bitiş başlangıçtan sonra olmalı";
        QTest::newRow("nothing typed")
            << etkinlik::SaatiOku << "" << true << "Saatlerim boş: en az bir saat yazın.";
    }

    // A wrong entry of her own times writes nothing; the message box and the status line name it
    // and its place. Back to random times, the very same text is ignored and the sheet written.
    void yanlis_saatlerim_yazilmaz() {
        QFETCH(QString, etkinlik);
        QFETCH(QString, saatler);
        QFETCH(bool, tezgahtan);
        QFETCH(QString, mesaj);
        const auto p = pencere_kur();
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik);
        p->mutfak->combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
        p->mutfak->saatlerim_input->setPlainText(saatler);
        // Kept in a variable because the same button is pressed twice, first with the wrong entry
        // in use and then with random times.
        QPushButton *yaz = tezgahtan ? p->mutfak->btn_hizli_pdf : p->btn_pdf;
        CiktiYakalayici ciktilar;
        yaz->click();

        // Nothing at all may have been written, hidden files included: the entries are refused
        // before a file of the set appears.
        QCOMPARE(QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar")))
                     .entryList(QDir::Files | QDir::Hidden)
                     .size(),
                 0);
        QCOMPARE(bildirimler.size(), 1);
        QCOMPARE(bildirimler[0].baslik, QStringLiteral("Saatlerim okunamadı"));
        QCOMPARE(bildirimler[0].metin, mesaj);
        QCOMPARE((tezgahtan ? p->mutfak->durum_cubugu : p->durum_cubugu)->currentMessage(), mesaj);
        QVERIFY(ciktilar.metin().contains(mesaj));

        // Only the source of the times changes; the wrong text remains in its field and must no
        // longer matter.
        p->mutfak->combo_saat_kaynagi->setCurrentText(saatlerim::Rastgele);
        yaz->click();
        QVERIFY(QFile::exists(cikti(QString())));
        // Still the single box from the first click, so the second one wrote its sheet without
        // complaint.
        QCOMPARE(bildirimler.size(), 1);
    }

    void saatlerim_yeniden_baslatinca_doner_data() {
        QTest::addColumn<bool>("tur_bazli");
        QTest::newRow("restore") << false;
        QTest::newRow("recall") << true;
    }

    // Her times come back after a save and a restart, by a restore as by a recall of the clock
    // type, the count showing how many; "Rastgele" then gives the count she had set.
    void saatlerim_yeniden_baslatinca_doner() {
        QFETCH(bool, tur_bazli);
        // Declared outside the block because the settings of the first window are compared after
        // that window is gone.
        CalismaAyarlari kayitli;
        {
            const auto p = pencere_kur();
            p->mutfak->combo_tur->setCurrentText(saat::Yarim);
            // The count is set while the times are still random. It must survive the switch to
            // typed times, which show their own number in the same box.
            p->mutfak->spin_saat_sayisi->setValue(17);
            p->mutfak->combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
            p->mutfak->saatlerim_input->setPlainText(QStringLiteral("08:30 12:10\n15:20"));
            // Taken before the save, with the typed times in use, so the comparison covers both
            // their text and the remembered count.
            kayitli = p->ayarlari_topla();
            p->btn_db_save->click();
        }
        const auto p = pencere_kur();
        p->mutfak->combo_tur->setCurrentText(saat::Yarim);
        QCOMPARE(p->mutfak->combo_saat_kaynagi->currentText(), saatlerim::Rastgele);
        (tur_bazli ? p->mutfak->btn_son_ayarlar : p->btn_db_load)->click();
        QCOMPARE(p->ayarlari_topla(), kayitli);
        // 08:30, 12:10 and 15:20 make three entries over two lines. The box shows that number and
        // is read-only, as the count now follows from the text.
        QCOMPARE(p->mutfak->spin_saat_sayisi->value(), 3);
        QVERIFY(p->mutfak->spin_saat_sayisi->isReadOnly());
        QVERIFY(p->mutfak->saatlerim_input->isEnabled());
        p->mutfak->combo_saat_kaynagi->setCurrentText(saatlerim::Rastgele);
        // Going back to random times brings out the 17 set before the save, which shows that the
        // stored row carried it beside the three typed times.
        QCOMPARE(p->mutfak->spin_saat_sayisi->value(), 17);
        QVERIFY(bildirimler.isEmpty());
    }
};

// Supplies main() with a QApplication and runs the private slots of the class. The generated file
// is included after it because a class with Q_OBJECT that is defined in a .cpp file needs its moc
// code in the same unit.
QTEST_MAIN(TestAnalogSaatSistemi)
#include "tst_analog_saat_sistemi.moc"
