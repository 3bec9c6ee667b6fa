// Both windows as a screen reader and a teacher at the window's normal size meet them: every
// control is named after its label, and the status line shows its whole message.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "birlikte_turler.h"
#include "bolum_listesi.h"
#include "cikti_secenekleri.h"
#include "durum_cubugu.h"
#include "erisim.h"
#include "etkinlikler.h"
#include "goruntuleyici_kaydi.h"
#include "ham_veritabani.h"
#include "soru_alani.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Secici = QWidget *(*)(AnalogSaatSistemi &);

// One row of the table of names. The table outlives the windows of a single test, so a row holds a
// function that finds its control in the windows it is given, and no widget pointer that would
// dangle once they are gone. satir becomes the name of the test's data row.
struct Adlandirma {
    const char *satir;
    // A plain function pointer: a lambda put here must capture nothing, and it must state QWidget
    // * as its return type, since one returning QPushButton * would not convert.
    Secici denetim;
    // The expected name, compared letter for letter: a label's text stands here without bold or
    // colon, a button's with everything written on it, an emoji included.
    QString ad;
};

// The box of the clock type `i` in "Birlikte Sorulacak Türler".
template <int i> QWidget *tur_kutusu(AnalogSaatSistemi &p) {
    // The index is a template argument because a Secici cannot carry a value of its own. The rows
    // therefore depend on the order of kutular(): tur_kutusu<2> has to be the box of "Yarım", and
    // a type inserted before it shifts the names expected after it.
    return p.mutfak->birlikte_turler->kutular().at(i);
}

// Every control of both windows with the name a screen reader says for it: the text of the label
// above it, or a button's own text.
const QList<Adlandirma> &adlar() {
    using P = AnalogSaatSistemi;
    // Built at the first call and shared by the data of the naming test and by
    // her_denetim_adlandirilir, which also fails if a control is listed twice or is missing. The
    // names become QString from plain literals, which are read as UTF-8, so this source has to
    // stay in that encoding.
    static const QList<Adlandirma> liste{
        {"main: question", [](P &p) -> QWidget * { return p.soru_koku_input; }, "Soru Kökü"},
        {"main: note", [](P &p) -> QWidget * { return p.meb_not_input; },
         "Süreç Değerlendirme alanında ki öğretmen notu"},
        {"main: teacher", [](P &p) -> QWidget * { return p.ogretmen_ad_input; },
         "Hazırlayan Öğretmen"},
        {"main: pages", [](P &p) -> QWidget * { return p.sayfa_seridi; }, "Kâğıdın sayfaları"},
        {"main: other times", [](P &p) -> QWidget * { return p.btn_baska_saatler; },
         "Başka Saatler"},
        {"main: board", [](P &p) -> QWidget * { return p.btn_tahtada_goster; }, "Tahtada Göster"},
        {"main: designs", [](P &p) -> QWidget * { return p.btn_tasarimlarim; }, "Tasarımlarım"},
        {"main: workbench", [](P &p) -> QWidget * { return p.btn_tezgah; }, "Tezgahta Oluştur"},
        {"main: random", [](P &p) -> QWidget * { return p.btn_random; }, "Random Oluştur"},
        {"main: save", [](P &p) -> QWidget * { return p.btn_db_save; }, "DB'ye Kaydet"},
        {"main: PDF", [](P &p) -> QWidget * { return p.btn_pdf; }, "PDF Yaz"},
        {"main: restore", [](P &p) -> QWidget * { return p.btn_db_load; }, "DB Geri Yükle"},
        {"workbench: hour hand colour", [](P &p) -> QWidget * { return p.mutfak->btn_akrep_renk; },
         "Akrep Rengi"},
        {"workbench: minute hand colour",
         [](P &p) -> QWidget * { return p.mutfak->btn_yelkovan_renk; }, "Yelkovan Rengi"},
        {"workbench: frame colour", [](P &p) -> QWidget * { return p.mutfak->btn_cerceve_renk; },
         "Çerçeve Rengi"},
        {"workbench: tick colour", [](P &p) -> QWidget * { return p.mutfak->btn_dakika_renk; },
         "Dakika Çizgileri Rengi"},
        {"workbench: clock type", [](P &p) -> QWidget * { return p.mutfak->combo_tur; },
         "Saat Türü"},
        {"workbench: with whole hours", tur_kutusu<0>, "Tam Saat"},
        {"workbench: with quarter past", tur_kutusu<1>, "Çeyrek Geçe"},
        {"workbench: with half past", tur_kutusu<2>, "Yarım"},
        {"workbench: with quarter to", tur_kutusu<3>, "Çeyrek Kala"},
        {"workbench: with multiples of five", tur_kutusu<4>, "Saatler 5'in Katları"},
        {"workbench: with any minute", tur_kutusu<5>, "Saatler Karışık"},
        {"workbench: numeral style", [](P &p) -> QWidget * { return p.mutfak->combo_rakam; },
         "Rakam Stili"},
        {"workbench: numerals in front",
         [](P &p) -> QWidget * { return p.mutfak->chk_rakamlar_onde; }, "Rakamlar Önde"},
        {"workbench: clock count", [](P &p) -> QWidget * { return p.mutfak->spin_saat_sayisi; },
         "PDF'deki Saat Sayısı"},
        {"workbench: exercise", [](P &p) -> QWidget * { return p.mutfak->combo_etkinlik; },
         "Etkinlik"},
        {"workbench: groups", [](P &p) -> QWidget * { return p.mutfak->spin_grup_sayisi; },
         "Grup Sayısı"},
        {"workbench: page grid", [](P &p) -> QWidget * { return p.mutfak->combo_sayfadaki_saat; },
         "Sayfadaki Saat"},
        {"workbench: hour order", [](P &p) -> QWidget * { return p.mutfak->combo_saat_sirasi; },
         "Saat Sırası"},
        {"workbench: class list", [](P &p) -> QWidget * { return p.mutfak->combo_sinif_listesi; },
         "Sınıf Listesi"},
        {"workbench: print", [](P &p) -> QWidget * { return p.mutfak->combo_baski; }, "Baskı"},
        {"workbench: recall", [](P &p) -> QWidget * { return p.mutfak->btn_son_ayarlar; },
         "🔄 Seçili Türün Son Ayarlarını Getir"},
        {"workbench: PDF", [](P &p) -> QWidget * { return p.mutfak->btn_hizli_pdf; },
         "🖨️ Bu Ayarlarla PDF Oluştur"},
        {"workbench: save", [](P &p) -> QWidget * { return p.mutfak->btn_tezgah_save; },
         "💾 DB'ye Kaydet"},
        {"workbench: restore", [](P &p) -> QWidget * { return p.mutfak->btn_tezgah_load; },
         "📂 DB'den Geri Yükle"},
        {"workbench: sections", [](P &p) -> QWidget * { return p.mutfak->bolum_listesi->liste; },
         "Bölümler"},
        {"workbench: add a section",
         [](P &p) -> QWidget * { return p.mutfak->bolum_listesi->btn_ekle; }, "Bölüm Ekle"},
        {"workbench: remove the section",
         [](P &p) -> QWidget * { return p.mutfak->bolum_listesi->btn_sil; }, "Bölümü Sil"},
        {"workbench: move the section up",
         [](P &p) -> QWidget * { return p.mutfak->bolum_listesi->btn_yukari; }, "Yukarı Taşı"},
        {"workbench: move the section down",
         [](P &p) -> QWidget * { return p.mutfak->bolum_listesi->btn_asagi; }, "Aşağı Taşı"},
        {"workbench: question", [](P &p) -> QWidget * { return p.mutfak->soru_alani->metin; },
         "Soru"},
        {"workbench: exercise's question",
         [](P &p) -> QWidget * { return p.mutfak->soru_alani->btn_etkinligin_sorusu; },
         "Etkinliğin Sorusu"},
        {"workbench: where the times come from",
         [](P &p) -> QWidget * { return p.mutfak->combo_saat_kaynagi; }, "Saatler"},
        {"workbench: her own times", [](P &p) -> QWidget * { return p.mutfak->saatlerim_input; },
         "Saatlerim"},
        {"workbench: page preview", [](P &p) -> QWidget * { return p.mutfak->btn_kagidi_onizle; },
         "Kâğıdı Önizle"},
        {"workbench: board", [](P &p) -> QWidget * { return p.mutfak->btn_tahtada_goster; },
         "Tahtada Göster"},
        {"workbench: designs", [](P &p) -> QWidget * { return p.mutfak->btn_tasarimlarim; },
         "Tasarımlarım"},
    };
    return liste;
}

} // namespace

// Makes the function pointer usable as a column of test data, for addColumn and QFETCH. The macro
// specialises a template of Qt's, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Secici)

class TstPencereErisimi : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ev;

    // Both windows shown, the main window at its smallest, the workbench at the size it opens
    // with; the pages of the main window drawn.
    std::unique_ptr<AnalogSaatSistemi> pencereler() {
        // The fixed time is what makes file names predictable: 09:45:12 gives the
        // "Analog_Saat_094512" expected in the status messages below.
        auto p = std::make_unique<AnalogSaatSistemi>(
            [] { return QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12)); });
        // Takes the place of opening a written file: nothing is started, and the caller is told it
        // went well.
        p->dosya_ac = [](const QString &) { return true; };
        p->show();
        p->resize(p->minimumSize());
        p->mutfak->show();
        // Each wait runs the event loop and gives up after its timeout. The strip's pointer is
        // tested before its visibility at every poll, so a strip that does not exist yet just
        // means waiting on. A failure is handed back as nullptr because QVERIFY returns without a
        // value and cannot be used in a function that returns one; each caller has to check the
        // result first.
        if (!QTest::qWaitForWindowExposed(p.get()) ||
            !QTest::qWaitForWindowExposed(p->mutfak.get()) ||
            !QTest::qWaitFor([&] { return p->sayfa_seridi && p->sayfa_seridi->isVisible(); }))
            return nullptr;
        return p;
    }

  private Q_SLOTS:
    void initTestCase() {
        // Messages are swallowed, so no modal box can stop the run waiting for a click. A failure
        // the program reports that way is not recorded here; it shows only through what the tests
        // compare.
        mesaj_kutusu_degistir([](const QString &, const QString &) {});
    }

    void init() {
        // Runs before every data row too, so each row starts in an empty folder with no settings
        // left by the row before. Assigning the new directory deletes the previous one, whose
        // windows went with the local variable of their test.
        ev = std::make_unique<QTemporaryDir>();
        QVERIFY(ev->isValid());
        // Has to come before pencereler() builds the windows, which are to find the new folder
        // already prepared.
        QVERIFY(goruntuleyici_kaydi::ev_hazirla(ev->path()));
    }

    void denetim_etiketiyle_adlanir_data() {
        QTest::addColumn<Secici>("denetim");
        QTest::addColumn<QString>("ad");
        // One row per control: a wrong name fails alone and under its own label, and the other
        // controls are still checked.
        for (const Adlandirma &a : adlar())
            QTest::newRow(a.satir) << a.denetim << a.ad;
    }

    // The name is the label's text as shown, without its colon or bold; the value comes after it.
    void denetim_etiketiyle_adlanir() {
        QFETCH(Secici, denetim);
        QFETCH(QString, ad);
        const auto p = pencereler();
        QVERIFY(p);
        QWidget *w = denetim(*p);
        QCOMPARE(erisilebilir_metin(w, QAccessible::Name), ad);
        // A combo box must report its choice as its value, apart from the name; otherwise the
        // label would be heard without what is selected.
        if (auto *kutu = qobject_cast<QComboBox *>(w))
            QCOMPARE(erisilebilir_metin(w, QAccessible::Value), kutu->currentText());
        // The bare number is expected, so a prefix or suffix on the spin box would fail here.
        if (auto *sayi = qobject_cast<QSpinBox *>(w))
            QCOMPARE(erisilebilir_metin(w, QAccessible::Value), QString::number(sayi->value()));
        // A button or check box is named by its own text.
        if (qobject_cast<QAbstractButton *>(w))
            return;
        // The label above it says the same, and a screen reader finds it as its label.
        QLabel *etiket = etiketi(w);
        // The page strip has a name but no label above it, so it must leave before a label is
        // demanded of the rest.
        if (w == p->sayfa_seridi) {
            QVERIFY(!etiket);
            return;
        }
        QVERIFY(etiket);
        // Ties the name to what is seen: for "Etkinlik" the label has to read "<b>Etkinlik:</b>".
        // A label reworded without its row in adlar() fails here or at the name above.
        QCOMPARE(etiket->text(), QStringLiteral("<b>") + ad + QStringLiteral(":</b>"));
        // Qt's interface for a list reports no label relation: its name is the label's text.
        if (qobject_cast<QAbstractItemView *>(w))
            return;
        // Asks for the relations of the label kind only; each entry pairs the interface of the
        // related object with the kind of relation.
        const auto ilgiler =
            QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
        // Exactly one: a second label claiming the same control would leave it unclear which one
        // names it.
        QCOMPARE(ilgiler.size(), 1);
        QCOMPARE(ilgiler.first().first->object(), etiket);
    }

    // No control of either window is left out of the table above, so none goes unnamed.
    void her_denetim_adlandirilir() {
        const auto p = pencereler();
        QVERIFY(p);
        QList<QWidget *> tablodakiler;
        for (const Adlandirma &a : adlar())
            tablodakiler << a.denetim(*p);
        // The focusable widgets of the two windows are gathered separately, so one reported for
        // both would appear twice and fail the comparison.
        QList<QWidget *> hepsi = odaklanabilenler(p.get()) + odaklanabilenler(p->mutfak.get());
        // Both lists are sorted by address because the order of the widgets in the windows and
        // that of the table have nothing to do with each other. The comparison then works both
        // ways: a new control without a row fails, and so does a row whose control cannot take the
        // focus.
        std::sort(hepsi.begin(), hepsi.end());
        std::sort(tablodakiler.begin(), tablodakiler.end());
        QCOMPARE(hepsi, tablodakiler);
    }

    // The count's name follows its label when the exercise counts questions.
    void sayi_adi_etiketi_izler() {
        const auto p = pencereler();
        QVERIFY(p);
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik::GecenSureyiBul);
        QCOMPARE(erisilebilir_metin(p->mutfak->spin_saat_sayisi, QAccessible::Name),
                 QStringLiteral("PDF'deki Soru Sayısı"));
        // Going back shows that the name is renewed at every change of exercise, not just at the
        // first one away from the clocks.
        p->mutfak->combo_etkinlik->setCurrentText(etkinlik::SaatiOku);
        QCOMPARE(erisilebilir_metin(p->mutfak->spin_saat_sayisi, QAccessible::Name),
                 QStringLiteral("PDF'deki Saat Sayısı"));
    }

    void uzun_durum_mesaji_butun_gorunur_data() {
        QTest::addColumn<bool>("tezgahtan");
        QTest::addColumn<QString>("mesaj");
        // Only the first file is named in full; the other groups are shortened to their endings.
        // The test compares the whole text, so the order of groups, answer keys and class list
        // counts as well.
        const QString yazildi =
            QStringLiteral("Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf, …_C_Grubu.pdf, "
                           "…_D_Grubu.pdf ve cevap anahtarları; sınıf listesi: "
                           "Analog_Saat_094512_Sinif_Listesi.pdf");
        QTest::newRow("main window: four groups with the class list apart") << false << yazildi;
        QTest::newRow("workbench: four groups with the class list apart") << true << yazildi;
        // It is record 1 because init() gives each row a fresh folder and the test saves once. The
        // seven values quoted are those the test's UPDATE writes, so the two texts must be changed
        // together.
        const QString geri_yuklenemedi = QStringLiteral(
            "Geri yüklendi (kayıt 1); tanınmayan akrep rengi 'kırmızı', yelkovan rengi "
            "'#zzzzzz', saat türü 'Çeyrek Saat', rakam stili 'Çivi Yazısı', etkinlik 'Saati "
            "Çiz', saat sırası 'Rastgele' ve baskı 'Sepya' için seçim değişmedi");
        QTest::newRow("main window: a restore with much unknown") << false << geri_yuklenemedi;
        QTest::newRow("workbench: a restore with much unknown") << true << geri_yuklenemedi;
    }

    // At the windows' usual size the longest messages a button gives fit the status line
    // whole, over as many lines as they take; and it is the whole text a screen reader hears.
    void uzun_durum_mesaji_butun_gorunur() {
        QFETCH(bool, tezgahtan);
        QFETCH(QString, mesaj);
        const auto p = pencereler();
        QVERIFY(p);
        TezgahPenceresi &t = *p->mutfak;
        // The expected message itself chooses the route: one beginning with "Yazıldı" comes from
        // writing a PDF, the other from a save followed by a restore.
        if (mesaj.startsWith(QStringLiteral("Yazıldı"))) {
            // Four groups give the endings A to D. The settings are made in the workbench even
            // when the main window's button is clicked, since both buttons write the same sheet.
            t.spin_grup_sayisi->setValue(4);
            t.combo_sinif_listesi->setCurrentText(sinif_listesi::AyriDosyada);
            (tezgahtan ? t.btn_hizli_pdf : p->btn_pdf)->click();
        } else {
            (tezgahtan ? t.btn_tezgah_save : p->btn_db_save)->click();
            // The save just before creates the row this changes; without it the UPDATE would touch
            // nothing and there would be no record to restore. The values go in by SQL because the
            // windows offer no such choices. There is no WHERE, which is enough with a single
            // record.
            QVERIFY(Ham(ayar_dosyasi)
                        .calistir(QStringLiteral(
                            "UPDATE ayarlar SET akrep_renk = 'kırmızı', yelkovan_renk = '#zzzzzz', "
                            "saat_turu = 'Çeyrek Saat', rakam_stili = 'Çivi Yazısı', "
                            "etkinlik = 'Saati Çiz', saat_sirasi = 'Rastgele', baski = 'Sepya'")));
            (tezgahtan ? t.btn_tezgah_load : p->btn_db_load)->click();
        }
        // The area and text format measured below belong to DurumCubugu, not to QStatusBar, so a
        // window given a plain status bar fails at the next line.
        auto *cubuk = qobject_cast<DurumCubugu *>(tezgahtan ? t.durum_cubugu : p->durum_cubugu);
        QVERIFY(cubuk);
        QCOMPARE(cubuk->currentMessage(), mesaj);
        QCOMPARE(erisilebilir_metin(cubuk, QAccessible::Name), mesaj);
        // Once the window has laid itself out again for the message.
        QTest::qWait(0);
        // Read only after the events have run: the bar may have grown for the message, and an
        // earlier rectangle would be the old one.
        const QRect alan = cubuk->mesaj_alani();
        const QFontMetrics olcu = cubuk->fontMetrics();
        // Guards the test itself: if the message fitted on one line, the checks below would pass
        // without any wrapping having been tried.
        QVERIFY2(olcu.horizontalAdvance(mesaj) > alan.width(), "one line would have held it");
        // Wraps the text to the width of the area. The result may be larger than the area it was
        // given, and a line too many shows up as a rectangle that reaches outside it.
        const QRect gereken = olcu.boundingRect(alan, DurumCubugu::MesajBicimi, mesaj);
        QVERIFY2(alan.contains(gereken), qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                                        .arg(gereken.width())
                                                        .arg(gereken.height())
                                                        .arg(alan.width())
                                                        .arg(alan.height())));
        // A bar that grew must not be pushed out of the window. bottom() is the last row of pixels
        // inside, so in a window 600 high a bar ending at 599 still passes and one ending at 600
        // does not.
        QVERIFY(cubuk->geometry().bottom() < cubuk->window()->height());
    }

    // A message that fits one line looks as it did in Qt's own status bar, at the same height.
    void kisa_mesaj_eskisi_gibi_cizilir() {
        // A plain QStatusBar serves as the pattern, so the test follows the style and font of the
        // machine it runs on and needs no stored picture.
        QStatusBar eski;
        DurumCubugu yeni;
        // The cast gives both entries of the list one type, which the loop needs. Each bar gets
        // the height of its own size hint, so a difference in height is not evened out here.
        for (QStatusBar *c : {&eski, static_cast<QStatusBar *>(&yeni)}) {
            c->resize(800, c->sizeHint().height());
            c->showMessage(QStringLiteral("Ayarlar kaydedildi: Çeyrek Geçe"));
        }
        QCOMPARE(yeni.minimumHeight(), eski.layout()->totalMinimumSize().height());
        // Compared pixel by pixel. Images of different sizes are unequal too, so this also holds
        // the two size hints to the same height. grab() draws widgets that were never shown, so no
        // window has to open.
        QCOMPARE(yeni.grab().toImage(), eski.grab().toImage());
    }
};

// Supplies main() with an application object, which has to exist before any widget is made. The
// .moc file is included after it because the class with Q_OBJECT is defined in this source and not
// in a header.
QTEST_MAIN(TstPencereErisimi)
#include "tst_pencere_erisimi.moc"
