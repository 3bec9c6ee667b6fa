// The workbench dialog built headless: its column of settings, the count's label, defaults, colour
// picking, the repaints it asks for, the status line at its foot, and the recall of a clock
// type's latest stored design.

#include "ayar_deposu.h"
#include "bildirim.h"
#include "birlikte_turler.h"
#include "bolum_listesi.h"
#include "cikti_secenekleri.h"
#include "cikti_yakalayici.h"
#include "etkinlikler.h"
#include "gri_resim.h"
#include "renk.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "tezgah_penceresi.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Builds the workbench dialog with no user at it, drives its widgets as a teacher would, and
// checks what they then hold, show and announce. Most checks read the whole design back into a
// CalismaAyarlari and compare it with an expected one, so a setting changed by accident fails as
// surely as one not applied. Repaints are counted by an event filter on the preview, and change
// notices by a spy on tasarim_degisti. Each test starts in an empty directory of its own, so
// stored rows must be saved before the recall button is clicked. UygulanmayanDegerler is
// registered as a metatype because a table column carries it.
Q_DECLARE_METATYPE(UygulanmayanDegerler)

namespace {

// Counts the paint events of one widget.
class BoyamaSayaci : public QObject {
  public:
    // The counter watches the widget without owning it, so the widget must be alive here. The
    // tests declare the counter after the dialog and it is therefore destroyed first; QObject
    // drops a destroyed filter by itself, so nothing has to be uninstalled.
    explicit BoyamaSayaci(QWidget *hedef) { hedef->installEventFilter(this); }
    int sayi = 0;

  protected:
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint)
            ++sayi;
        // False passes the event on, so the watched widget still paints. True would swallow the
        // paint event and leave the preview blank.
        return false;
    }
};

// Shows the dialog (not modally) and waits for the preview's first paint, so that later counts
// see only the repaints an action asked for.
bool gosterildi(TezgahPenceresi &t, BoyamaSayaci &boyama) {
    t.show();
    // Both waits run the event loop and give up after Qt's default timeout. Exposure alone is not
    // enough: the window can be exposed before the preview has been painted, and that late first
    // paint would then be counted as one the action caused.
    if (!QTest::qWaitForWindowExposed(&t) || !QTest::qWaitFor([&] { return boyama.sayi > 0; }))
        return false;
    // From here on the counter holds just the paints that follow the call. A test that causes a
    // paint itself, for example by grabbing the preview, must set it to zero again.
    boyama.sayi = 0;
    return true;
}

// One message box the program wanted to show, kept as its title and text in place of a window.
struct Bildirim {
    QString baslik;
    QString metin;
};

// A stored row whose values differ from a fresh dialog's wherever these tests check that default:
// 37 clocks against 10, 3 groups against 1, 6 clocks a page against 9, Roman numerals against
// normal ones. A setting that is silently not applied thus shows up in the comparison. Fields not
// set here, such as the source of the times, keep the struct's own initial values.
CalismaAyarlari kayitli_ayarlar(const QString &tur) {
    CalismaAyarlari a;
    a.soru_koku = QStringLiteral("Kayıtlı soru");
    a.meb_not = QStringLiteral("Kayıtlı not");
    a.ogretmen = QStringLiteral("Kayıtlı Öğretmen");
    a.akrep_renk = QStringLiteral("#112233");
    a.yelkovan_renk = QStringLiteral("#445566");
    a.cerceve_renk = QStringLiteral("#778899");
    a.dakika_renk = QStringLiteral("#aabbcc");
    a.saat_turu = tur;
    a.rakam_stili = saat::RomenRakami;
    a.saat_sayisi = 37;
    a.etkinlik = etkinlik::OkunusundanGoster;
    a.grup_sayisi = 3;
    a.sayfadaki_saat = 6;
    a.saat_sirasi = QStringLiteral("Karışık");
    a.sinif_listesi = QStringLiteral("Yok");
    a.baski = QStringLiteral("Siyah-Beyaz");
    // The types asked together must not include the row's own type, since the workbench reads them
    // back without the chosen one. The callers pass Yarım or Tam Saat, so neither of these two
    // clashes. They also stand in the order in which the boxes are read back.
    a.birlikte_turler = {saat::CeyrekGece, saat::CeyrekKala};
    a.rakamlar_onde = true;
    return a;
}

// Everything the workbench holds, to show that an operation changed nothing.
CalismaAyarlari tasarim(const TezgahPenceresi &t) {
    // Starts from a fresh struct, so whatever tasarimi_oku does not fill keeps its initial value.
    // The question, the note and the teacher are such fields, which is why expected designs built
    // from a stored row clear those three first.
    CalismaAyarlari a;
    t.tasarimi_oku(a);
    return a;
}

QStringList ogeler(const QComboBox *kutu) {
    QStringList liste;
    for (int i = 0; i < kutu->count(); ++i)
        liste << kutu->itemText(i);
    return liste;
}

// The widgets the Tab key reaches from the dialog on, in order, as QWidget::focusNextPrevChild
// walks them: a spin box's own line edit hands its focus to the spin box.
QList<QWidget *> tab_sirasi(QWidget *pencere) {
    QList<QWidget *> sira;
    // The focus chain is a ring that includes the window, so the walk ends when it comes round to
    // its start.
    for (QWidget *w = pencere->nextInFocusChain(); w != pencere; w = w->nextInFocusChain()) {
        // Each condition drops something Tab would skip: widgets that take focus by click alone,
        // those that pass it on to a proxy, and disabled ones such as the chosen type's fixed box.
        // isVisibleTo asks whether the widget would show if the window did, so the walk also works
        // on a dialog that was never shown; isVisible would be false for every widget there.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
            w->isVisibleTo(pencere))
            sira << w;
    }
    return sira;
}

// The widget a screen reader finds under `kok` with this role and name.
QWidget *erisilen(QAccessibleInterface *kok, QAccessible::Role rol, const QString &ad) {
    // Searches depth first and returns the first match, a child being tested before its own
    // descendants. Where two widgets share a role and a name, the one met first hides the other.
    for (int i = 0; i < kok->childCount(); ++i) {
        QAccessibleInterface *cocuk = kok->child(i);
        if (cocuk->role() == rol && cocuk->text(QAccessible::Name) == ad)
            return qobject_cast<QWidget *>(cocuk->object());
        if (QWidget *bulunan = erisilen(cocuk, rol, ad))
            return bulunan;
    }
    // Null means that neither the children nor anything below them matched. The recursion relies
    // on it to go on with the next sibling.
    return nullptr;
}

QWidget *birlikte_grubu(TezgahPenceresi &t) {
    // The name searched for has no colon, while the visible title of the same group ends with one.
    // The accessible name is therefore checked apart from the title, and changing either one alone
    // is noticed.
    return erisilen(QAccessible::queryAccessibleInterface(&t), QAccessible::Grouping,
                    QStringLiteral("Birlikte Sorulacak Türler"));
}

// Gives null both when the group is missing and when it has no box of that name, so callers check
// the result before using it. The box is found by its accessible name, which must equal the type's
// text exactly.
QCheckBox *tur_kutusu(TezgahPenceresi &t, const QString &tur) {
    QWidget *grup = birlikte_grubu(t);
    return grup ? qobject_cast<QCheckBox *>(erisilen(QAccessible::queryAccessibleInterface(grup),
                                                     QAccessible::CheckBox, tur))
                : nullptr;
}

// Where the box of a check box is drawn, for a click on it.
QPoint kutucuk(QCheckBox *kutu) {
    // A check box can be wider than its mark and text, and a click beyond them does nothing. QTest
    // would otherwise click the middle of the widget, so the centre of the indicator is worked out
    // from the style. The option must be filled from the box first, as the style places the
    // indicator within that rectangle.
    QStyleOptionButton secenek;
    secenek.initFrom(kutu);
    return kutu->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &secenek, kutu).center();
}

// The types whose boxes are checked, in the order of the list.
QStringList isaretliler(TezgahPenceresi &t) {
    QStringList liste;
    // Goes through the list of types and not through the boxes, so the result has the list's order
    // whatever order the boxes were clicked in. A missing box counts as unchecked here.
    for (const QString &tur : saat::turler())
        if (QCheckBox *kutu = tur_kutusu(t, tur); kutu && kutu->isChecked())
            liste << tur;
    return liste;
}

QMap<QString, QString> renkler(const TezgahPenceresi &t) {
    // The four colours are keyed by the part they belong to, so a test can replace one entry and
    // require the other three to stay as they were.
    return {{QStringLiteral("akrep"), renk_adi(t.renk_akrep)},
            {QStringLiteral("yelkovan"), renk_adi(t.renk_yelkovan)},
            {QStringLiteral("cerceve"), renk_adi(t.renk_cerceve)},
            {QStringLiteral("dakika"), renk_adi(t.renk_dakika)}};
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init before each
// run. Nothing but the directory and the caught messages is shared between tests, and init renews
// both; every test builds its own dialog.
class TestTezgahPenceresi : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> calisma_dizini;
    // Messages caught since the last init, in the order they came. An empty list at the end of a
    // test proves that no message box was asked for.
    QList<Bildirim> bildirimler;

  private Q_SLOTS:
    void initTestCase() {
        // Replaced once for the whole run. A real message box would wait for a click that never
        // comes. The handler keeps a pointer to this test object and appends to its list, so the
        // object has to outlive every dialog that may report something, as it does here.
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            bildirimler.append({baslik, metin});
        });
    }

    void init() {
        // The assignment creates the new directory before it destroys the old one, whose files are
        // deleted with it. Rows saved by one test or table row are thus gone before the next
        // begins.
        calisma_dizini = std::make_unique<QTemporaryDir>();
        QVERIFY(calisma_dizini->isValid());
        // HOME and the current directory both point into the new directory, so a settings file is
        // kept out of the user's own files whether its path is built on the one or on the other.
        qputenv("HOME", calisma_dizini->path().toUtf8());
        QVERIFY(QDir::setCurrent(calisma_dizini->path()));
        bildirimler.clear();
    }

    void varsayilanlar() {
        // The state of an untouched dialog, which later tests build on. When an unknown stored
        // value leaves the selection alone, Tam Saat, Normal Rakam and the like are what they
        // expect to find.
        TezgahPenceresi t;
        QCOMPARE(t.windowTitle(), QStringLiteral("Saat Üretim Tezgahı | Mutfak"));
        QCOMPARE(t.minimumSize(), QSize(700, 550));
        QCOMPARE(renk_adi(t.renk_akrep), QStringLiteral("#000000"));
        QCOMPARE(renk_adi(t.renk_yelkovan), QStringLiteral("#000000"));
        QCOMPARE(renk_adi(t.renk_cerceve), QStringLiteral("#099369"));
        QCOMPARE(renk_adi(t.renk_dakika), QStringLiteral("#808080"));

        QCOMPARE(ogeler(t.combo_tur), saat::turler());
        QCOMPARE(t.combo_tur->currentText(), QStringLiteral("Tam Saat"));

        QCOMPARE(ogeler(t.combo_rakam), saat::rakam_stilleri());
        QCOMPARE(t.combo_rakam->currentText(), QStringLiteral("Normal Rakam"));

        QCOMPARE(t.spin_saat_sayisi->minimum(), 1);
        QCOMPARE(t.spin_saat_sayisi->maximum(), 50);
        QCOMPARE(t.spin_saat_sayisi->value(), 10);
    }

    void etkinlik_ve_grup_sayisi_varsayilanlari() {
        TezgahPenceresi t;
        // The texts are written out instead of taken from the list in the program. A design stores
        // its exercise as this very text and is matched by it when applied, so a changed wording
        // would leave older rows unrecognised, and it fails here first.
        const QStringList etkinlikler{QStringLiteral("Saati Oku"),
                                      QStringLiteral("Saati Göster"),
                                      QStringLiteral("Okunuşunu Yaz"),
                                      QStringLiteral("Okunuşundan Göster"),
                                      QStringLiteral("Geçen Süreyi Bul"),
                                      QStringLiteral("Bitiş Saatini Göster"),
                                      QStringLiteral("Başlangıç Saatini Göster"),
                                      QStringLiteral("Öğleden Önce ve Sonra Yaz"),
                                      QStringLiteral("24 Saate Göre Göster"),
                                      QStringLiteral("Saatleri Eşleştir"),
                                      QStringLiteral("Okunuşlarıyla Eşleştir")};
        QCOMPARE(ogeler(t.combo_etkinlik), etkinlikler);
        QCOMPARE(t.combo_etkinlik->currentText(), QStringLiteral("Saati Oku"));
        QCOMPARE(t.spin_grup_sayisi->minimum(), 1);
        QCOMPARE(t.spin_grup_sayisi->maximum(), 4);
        QCOMPARE(t.spin_grup_sayisi->value(), 1);

        CalismaAyarlari okunan;
        t.tasarimi_oku(okunan);
        QCOMPARE(okunan.etkinlik, QStringLiteral("Saati Oku"));
        QCOMPARE(okunan.grup_sayisi, 1);
    }

    void sayfa_duzeni_varsayilanlari() {
        TezgahPenceresi t;
        QCOMPARE(ogeler(t.combo_sayfadaki_saat),
                 (QStringList{QStringLiteral("9 (3 × 3)"), QStringLiteral("6 (3 × 2)"),
                              QStringLiteral("4 (2 × 2)")}));
        QCOMPARE(ogeler(t.combo_saat_sirasi),
                 (QStringList{QStringLiteral("Sırayla"), QStringLiteral("Karışık")}));
        QCOMPARE(ogeler(t.combo_rakam),
                 (QStringList{QStringLiteral("Normal Rakam"), QStringLiteral("Romen Rakamı"),
                              QStringLiteral("Rakamsız"), QStringLiteral("Dakikalı Rakam")}));
        CalismaAyarlari okunan;
        t.tasarimi_oku(okunan);
        QCOMPARE(okunan.sayfadaki_saat, 9);
        QCOMPARE(okunan.saat_sirasi, QStringLiteral("Sırayla"));
        QCOMPARE(okunan.rakam_stili, QStringLiteral("Normal Rakam"));

        // The page combo shows a text but the design stores the number of clocks: index 2 is "4 (2
        // × 2)" and is read back as 4. The hour order is stored as its text.
        t.combo_sayfadaki_saat->setCurrentIndex(2);
        t.combo_saat_sirasi->setCurrentIndex(1);
        // The same struct is read into a second time, so the values of the first reading have to
        // be overwritten and not merely filled in where empty.
        t.tasarimi_oku(okunan);
        QCOMPARE(okunan.sayfadaki_saat, 4);
        QCOMPARE(okunan.saat_sirasi, QStringLiteral("Karışık"));
    }

    void sinif_listesi_ve_baski_secenekleri() {
        TezgahPenceresi t;
        QCOMPARE(ogeler(t.combo_sinif_listesi),
                 (QStringList{QStringLiteral("Kâğıdın Sonunda"), QStringLiteral("Ayrı Dosyada"),
                              QStringLiteral("Yok")}));
        QCOMPARE(ogeler(t.combo_baski),
                 (QStringList{QStringLiteral("Renkli"), QStringLiteral("Siyah-Beyaz")}));
        CalismaAyarlari okunan;
        t.tasarimi_oku(okunan);
        // Compared with varsayilan_ayarlar and not with a fixed text, so the dialog's first
        // selection and the program's defaults cannot drift apart.
        QCOMPARE(okunan.sinif_listesi, varsayilan_ayarlar().sinif_listesi);
        QCOMPARE(okunan.baski, varsayilan_ayarlar().baski);

        t.combo_sinif_listesi->setCurrentIndex(1);
        t.combo_baski->setCurrentIndex(1);
        t.tasarimi_oku(okunan);
        QCOMPARE(okunan.sinif_listesi, QStringLiteral("Ayrı Dosyada"));
        QCOMPARE(okunan.baski, QStringLiteral("Siyah-Beyaz"));
    }

    // With "Siyah-Beyaz" the preview shows the coloured design in the paper's greys.
    void siyah_beyaz_onizlemesi_gri() {
        TezgahPenceresi t;
        // The colours are set on the members directly and no repaint is asked for. None is needed,
        // since each grab paints the preview anew with the values of that moment.
        t.renk_cerceve = QColor(QStringLiteral("#099369"));
        t.renk_akrep = QColor(QStringLiteral("#ff0000"));
        const auto renkli_piksel_var = [&t] {
            return renkli_piksel(t.onizleme_alani->grab().toImage()).has_value();
        };
        // The green border is the widget's own, around the face; only the face is looked at.
        t.onizleme_alani->setStyleSheet(QStringLiteral("background-color: white; border: none;"));
        // Colour must be found before the print is switched. Without this check a preview that
        // painted nothing at all would pass the second one.
        QVERIFY(renkli_piksel_var());
        t.combo_baski->setCurrentText(QStringLiteral("Siyah-Beyaz"));
        QVERIFY(t.onizleme_tasarimi().siyah_beyaz);
        QVERIFY(!renkli_piksel_var());
    }

    // What applying cannot select is handed back, named by its setting and stored text, and the
    // selection stays; everything else of the row is applied.
    void tasarimi_uygula_tanimadigini_dondurur_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("tur_dahil");
        QTest::addColumn<UygulanmayanDegerler>("beklenen");

        using A = AyarAlani;
        // One table row for each setting spoiled: the row's label, the key the test spoils it by,
        // whether the clock type is applied too, and the values that must be handed back. An empty
        // key spoils nothing and expects an empty list.
        const auto satir = [](const char *ad, const QString &alan, bool tur_dahil,
                              const UygulanmayanDegerler &beklenen) {
            QTest::newRow(ad) << alan << tur_dahil << beklenen;
        };
        satir("all known", QString(), true, {});
        satir("clock type", "tur", true, {{A::SaatTuru, "Çeyrek Saat"}});
        // With the type left out it is never looked up, so an unknown one is not reported. A type
        // asked together is reported in both modes, because a recall applies those too.
        satir("clock type, not applied by a recall", "tur", false, {});
        satir("numeral style", "rakam", true, {{A::RakamStili, "Çivi Yazısı"}});
        satir("exercise", "etkinlik", true, {{A::Etkinlik, "Saati Çiz"}});
        // The grid is stored as a number, so the unknown value is handed back as its digits, "7".
        satir("page grid", "izgara", true, {{A::SayfadakiSaat, "7"}});
        satir("hour order", "sira", true, {{A::SaatSirasi, "Rastgele"}});
        satir("class list", "liste", true, {{A::SinifListesi, "Arkada"}});
        satir("print", "baski", true, {{A::Baski, "Sepya"}});
        satir("a type asked together", "birlikte", true, {{A::BirlikteTur, "Çeyrek Saat"}});
        satir("a type asked together, by a recall", "birlikte", false,
              {{A::BirlikteTur, "Çeyrek Saat"}});
        // The result is compared as a list, so its order counts as well as its content.
        satir("all of them, in the column's order", "hepsi", true,
              {{A::SaatTuru, "Çeyrek Saat"},
               {A::RakamStili, "Çivi Yazısı"},
               {A::Etkinlik, "Saati Çiz"},
               {A::SayfadakiSaat, "7"},
               {A::SaatSirasi, "Rastgele"},
               {A::SinifListesi, "Arkada"},
               {A::Baski, "Sepya"},
               {A::BirlikteTur, "Çeyrek Saat"}});
    }

    void tasarimi_uygula_tanimadigini_dondurur() {
        QFETCH(QString, alan);
        QFETCH(bool, tur_dahil);
        QFETCH(UygulanmayanDegerler, beklenen);

        CalismaAyarlari a = kayitli_ayarlar(saat::Yarim);
        const bool hepsi = alan == QLatin1String("hepsi");
        // True for the one setting the row names, or for every setting when the row says "hepsi".
        // The same test decides below both what is spoiled in the stored row and what the expected
        // result takes back from the dialog, so the two cannot disagree.
        const auto bozulur = [&](const char *ad) { return hepsi || alan == QLatin1String(ad); };
        if (bozulur("tur"))
            a.saat_turu = QStringLiteral("Çeyrek Saat");
        if (bozulur("rakam"))
            a.rakam_stili = QStringLiteral("Çivi Yazısı");
        if (bozulur("etkinlik"))
            a.etkinlik = QStringLiteral("Saati Çiz");
        if (bozulur("izgara"))
            a.sayfadaki_saat = 7;
        if (bozulur("sira"))
            a.saat_sirasi = QStringLiteral("Rastgele");
        if (bozulur("liste"))
            a.sinif_listesi = QStringLiteral("Arkada");
        if (bozulur("baski"))
            a.baski = QStringLiteral("Sepya");
        // The unknown type goes between two known ones, giving Çeyrek Geçe, Çeyrek Saat, Çeyrek
        // Kala. The last of them must still be applied, which shows that an unknown entry does not
        // end the reading of the list. Removing index 1 from the expected list further down undoes
        // exactly this.
        if (bozulur("birlikte"))
            a.birlikte_turler.insert(1, QStringLiteral("Çeyrek Saat"));

        TezgahPenceresi t;
        // Read before anything is applied, as it supplies the values that must survive wherever
        // the row has an unknown one.
        const CalismaAyarlari once = tasarim(t);
        QCOMPARE(t.tasarimi_uygula(a, tur_dahil ? TezgahPenceresi::TurDahil::Evet
                                                : TezgahPenceresi::TurDahil::Hayir),
                 beklenen);

        // Each unknown value kept the default selection; the rest is the row's.
        CalismaAyarlari sonra = a;
        // The question, the note and the teacher are not among what the workbench reads back, so
        // they are emptied in the expected design. The same is done for the recall further down.
        sonra.soru_koku.clear();
        sonra.meb_not.clear();
        sonra.ogretmen.clear();
        // The type stays as it was for two reasons: the stored one is unknown, or applying it was
        // not asked for. In the second case even the known type Yarım must leave Tam Saat
        // selected.
        if (bozulur("tur") || !tur_dahil)
            sonra.saat_turu = once.saat_turu;
        if (bozulur("rakam"))
            sonra.rakam_stili = once.rakam_stili;
        if (bozulur("etkinlik"))
            sonra.etkinlik = once.etkinlik;
        if (bozulur("izgara"))
            sonra.sayfadaki_saat = once.sayfadaki_saat;
        if (bozulur("sira"))
            sonra.saat_sirasi = once.saat_sirasi;
        if (bozulur("liste"))
            sonra.sinif_listesi = once.sinif_listesi;
        if (bozulur("baski"))
            sonra.baski = once.baski;
        if (bozulur("birlikte"))
            sonra.birlikte_turler.removeAt(1);
        QCOMPARE(tasarim(t), sonra);
    }

    // Elapsed-time and matching questions have pages of their own: the grid is offered for
    // one-clock ones only.
    void sayfadaki_saat_yalniz_tek_saatli_etkinliklerde() {
        TezgahPenceresi t;
        for (const QString &e : etkinlik::etkinlikler()) {
            // Each exercise is chosen in the same dialog one after another, so the page combo has
            // to be switched on again as well as off. What is expected comes from the exercise's
            // own definition, so a newly added exercise is covered without touching this test.
            t.combo_etkinlik->setCurrentText(e);
            QCOMPARE(t.combo_sayfadaki_saat->isEnabled(), etkinlik::tanimi(e).izgarali());
        }
    }

    void sayfa_duzeni_uygulanir_data() {
        QTest::addColumn<int>("sayfadaki");
        QTest::addColumn<QString>("sira");
        QTest::addColumn<QString>("beklenen_metin");
        QTest::addColumn<QString>("beklenen_sira");
        QTest::newRow("as saved") << 6 << "Karışık"
                                  << "6 (3 × 2)"
                                  << "Karışık";
        QTest::newRow("four") << 4 << "Sırayla"
                              << "4 (2 × 2)"
                              << "Sırayla";
        // Neither 7 clocks a page nor "Rastgele" is offered. Each combo must keep what a new
        // dialog shows and must not end up with an empty selection.
        QTest::newRow("unknown grid and order keep the selection") << 7 << "Rastgele"
                                                                   << "9 (3 × 3)"
                                                                   << "Sırayla";
    }

    void sayfa_duzeni_uygulanir() {
        QFETCH(int, sayfadaki);
        QFETCH(QString, sira);
        QFETCH(QString, beklenen_metin);
        QFETCH(QString, beklenen_sira);
        TezgahPenceresi t;
        // Starts from the defaults so that the grid and the order are the two settings that can
        // differ from the dialog.
        CalismaAyarlari a = varsayilan_ayarlar();
        a.sayfadaki_saat = sayfadaki;
        a.saat_sirasi = sira;
        t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Evet);
        QCOMPARE(t.combo_sayfadaki_saat->currentText(), beklenen_metin);
        QCOMPARE(t.combo_saat_sirasi->currentText(), beklenen_sira);
    }

    // "Rakamlar Önde", off at first, in the numeral style's row: read, applied and shown in the
    // preview.
    void rakamlar_onde_okunur_ve_uygulanir() {
        TezgahPenceresi t;
        QCOMPARE(t.chk_rakamlar_onde->text(), QStringLiteral("Rakamlar Önde"));
        QVERIFY(!t.chk_rakamlar_onde->isChecked());
        QVERIFY(!tasarim(t).rakamlar_onde);
        QVERIFY(!t.onizleme_tasarimi().rakamlar_onde);
        // The layout places the widgets when the window is shown, so positions mean something only
        // after this. The two centres are mapped to the dialog because the widgets' own
        // coordinates cannot be compared with each other.
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(t.chk_rakamlar_onde->mapTo(&t, t.chk_rakamlar_onde->rect().center()).y(),
                 t.combo_rakam->mapTo(&t, t.combo_rakam->rect().center()).y());

        t.chk_rakamlar_onde->click();
        QVERIFY(tasarim(t).rakamlar_onde);
        QVERIFY(t.onizleme_tasarimi().rakamlar_onde);

        // The click has left the box checked, so applying false must clear it and applying true
        // must set it again. Each step therefore changes something. The second one leaves the
        // clock type out, which shows that the setting belongs to a recall too.
        CalismaAyarlari a = kayitli_ayarlar(saat::Yarim);
        a.rakamlar_onde = false;
        QVERIFY(t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Evet).isEmpty());
        QVERIFY(!t.chk_rakamlar_onde->isChecked());
        a.rakamlar_onde = true;
        t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Hayir);
        QVERIFY(t.chk_rakamlar_onde->isChecked());
    }

    // The new rows may make the dialog taller, but it still fits a 1366 x 768 screen.
    void pencere_kucuk_ekrana_sigar() {
        TezgahPenceresi t;
        QCOMPARE(t.minimumSize(), QSize(700, 550));
        // minimumSize is the value set on the dialog, while minimumSizeHint is what the layout
        // needs for all its rows, and this is the one that grows when a row is added. A limit of
        // 680 leaves 88 of 768 pixels for whatever the desktop puts around the dialog.
        QVERIFY2(t.minimumSizeHint().height() <= 680,
                 qPrintable(QString::number(t.minimumSizeHint().height())));
        QVERIFY(t.minimumSizeHint().width() <= 1366);
    }

    // Beside the type, a box for each type; the chosen one checked and fixed, no other checked.
    void birlikte_turler_varsayilani() {
        TezgahPenceresi t;
        QWidget *grup = birlikte_grubu(t);
        QVERIFY(grup);
        QCOMPARE(qobject_cast<QGroupBox *>(grup)->title(),
                 QStringLiteral("Birlikte Sorulacak Türler:"));
        // Counting every check box under the group catches a box too many or a repeated one, which
        // the search by name below would miss since it stops at the first match.
        QCOMPARE(grup->findChildren<QCheckBox *>().size(), saat::turler().size());
        for (const QString &tur : saat::turler()) {
            QCheckBox *kutu = tur_kutusu(t, tur);
            QVERIFY2(kutu, qPrintable(tur));
            QCOMPARE(kutu->isChecked(), tur == saat::TamSaat);
            QCOMPARE(kutu->isEnabled(), tur != saat::TamSaat);
        }
        QCOMPARE(tasarim(t).birlikte_turler, varsayilan_ayarlar().birlikte_turler);
        // The chosen type's box is checked, yet it is not stored among the types asked together. A
        // sheet with one type therefore has an empty list here and not a list holding that type.
        QCOMPARE(tasarim(t).birlikte_turler, QStringList());
    }

    // Each step clicks a type's box ("+Yarım") or chooses a type in "Saat Türü" ("=Yarım").
    void birlikte_turler_tiklanir_data() {
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QStringList>("isaretli");
        QTest::addColumn<QString>("secili");
        QTest::addColumn<int>("bildirim"); // tasarim_degisti, one a step that changed something

        using namespace saat;
        QTest::newRow("one more") << QStringList{"+Yarım"} << QStringList{TamSaat, Yarim} << TamSaat
                                  << 1;
        QTest::newRow("checked and unchecked again")
            << QStringList{"+Yarım", "+Yarım"} << QStringList{TamSaat} << TamSaat << 2;
        // The chosen type's box is disabled, so the click has no effect: it stays checked and no
        // change is announced.
        QTest::newRow("the chosen one cannot be unchecked")
            << QStringList{"+Tam Saat"} << QStringList{TamSaat} << TamSaat << 0;
        // Five clicks make six checked boxes because Tam Saat is checked from the start. The boxes
        // are read in the order of the list, so the order of the clicks does not reach the design.
        QTest::newRow("all six") << QStringList{"+Saatler Karışık", "+Çeyrek Geçe", "+Yarım",
                                                "+Çeyrek Kala", "+Saatler 5'in Katları"}
                                 << turler() << TamSaat << 5;
        // With nothing mixed in, the new type takes the old one's place: Tam Saat is unchecked by
        // the same step, and the whole step is announced once.
        QTest::newRow("another type alone stays alone")
            << QStringList{"=Yarım"} << QStringList{Yarim} << Yarim << 1;
        // Two types are checked when the new one is chosen, so the mix is kept and Yarım is added
        // to it. Tam Saat stays checked but becomes an ordinary box.
        QTest::newRow("another type while mixing joins the mix")
            << QStringList{"+Çeyrek Geçe", "=Yarım"} << QStringList{TamSaat, CeyrekGece, Yarim}
            << Yarim << 2;
        QTest::newRow("a checked type chosen")
            << QStringList{"+Yarım", "=Yarım"} << QStringList{TamSaat, Yarim} << Yarim << 2;
        // Choosing Yarım frees the box of Tam Saat, so the last click can uncheck it and Yarım is
        // left alone. All three steps change something, hence three notices.
        QTest::newRow("the type chosen before can be unchecked then")
            << QStringList{"+Yarım", "=Yarım", "+Tam Saat"} << QStringList{Yarim} << Yarim << 3;
    }

    void birlikte_turler_tiklanir() {
        QFETCH(QStringList, adimlar);
        QFETCH(QStringList, isaretli);
        QFETCH(QString, secili);
        QFETCH(int, bildirim);

        TezgahPenceresi t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        // Attached after the dialog is built and shown, so notices sent while it sets itself up
        // are not counted as steps.
        QSignalSpy degisiklikler(&t, &TezgahPenceresi::tasarim_degisti);
        for (const QString &adim : adimlar) {
            // The first character is the kind of step and the rest is the type's text, exactly as
            // it stands in the combo and on the box.
            const QString tur = adim.mid(1);
            if (adim.startsWith(QLatin1Char('='))) {
                t.combo_tur->setCurrentText(tur);
                continue;
            }
            QCheckBox *kutu = tur_kutusu(t, tur);
            QVERIFY(kutu);
            QTest::mouseClick(kutu, Qt::LeftButton, {}, kutucuk(kutu));
        }
        QCOMPARE(isaretliler(t), isaretli);
        QCOMPARE(t.combo_tur->currentText(), secili);
        QVERIFY(tur_kutusu(t, secili)->isChecked());
        QVERIFY(!tur_kutusu(t, secili)->isEnabled());
        // What is stored is the checked types without the chosen one. With Tam Saat, Çeyrek Geçe
        // and Yarım checked and Yarım chosen, the design holds Tam Saat and Çeyrek Geçe.
        QStringList birlikte = isaretli;
        birlikte.removeOne(secili);
        QCOMPARE(tasarim(t).birlikte_turler, birlikte);
        QCOMPARE(degisiklikler.size(), bildirim);
    }

    // The question's field and button are named for a screen reader as they are labelled.
    void soru_alani_adlari() {
        TezgahPenceresi t;
        QCOMPARE(t.soru_alani->metin->accessibleName(), QStringLiteral("Soru"));
        QCOMPARE(t.soru_alani->btn_etkinligin_sorusu->text(), QStringLiteral("Etkinliğin Sorusu"));
        QCOMPARE(t.soru_alani->findChild<QLabel *>()->text(), QStringLiteral("<b>Soru:</b>"));
        // The buddy ties the label to the text field, so a mnemonic in the label and assistive
        // tools lead to the field itself and not to the widget around it.
        QCOMPARE(t.soru_alani->findChild<QLabel *>()->buddy(), t.soru_alani->metin);
        QCOMPARE(t.soru_alani->metin->toPlainText(), varsayilan_ayarlar().soru_koku);
    }

    void tab_sirasi_saat_sayisindan_yeni_satirlara_gecer() {
        TezgahPenceresi t;
        // The dialog is not shown here. The walk follows the focus chain, which exists as soon as
        // the widgets do, so a widget added to the dialog without a place in the tab order changes
        // the list and fails the comparison.
        const QList<QWidget *> sira = tab_sirasi(&t);
        QList<QWidget *> beklenen{
            t.btn_akrep_renk,      t.btn_yelkovan_renk, t.btn_cerceve_renk,     t.btn_dakika_renk,
            t.combo_tur,           t.combo_rakam,       t.chk_rakamlar_onde,    t.spin_saat_sayisi,
            t.combo_etkinlik,      t.spin_grup_sayisi,  t.combo_sayfadaki_saat, t.combo_saat_sirasi,
            t.combo_sinif_listesi, t.combo_baski,       t.btn_son_ayarlar,      t.btn_hizli_pdf,
            t.btn_tezgah_save,     t.btn_tezgah_load};
        // Then the middle column: the sections with the one button that can act on a single
        // section, the question, the types that may be asked with the chosen one (whose own box
        // is fixed) and where the times come from; last the page preview.
        beklenen << t.bolum_listesi->liste << t.bolum_listesi->btn_ekle;
        beklenen << t.soru_alani->metin << t.soru_alani->btn_etkinligin_sorusu;
        // The chosen type's box is left out because it is disabled, and the walk skips disabled
        // widgets. Which box that is follows from the combo, so the expected list stays right if
        // the default type changes.
        for (QCheckBox *kutu : t.birlikte_turler->kutular())
            if (kutu->text() != t.combo_tur->currentText())
                beklenen << kutu;
        // Her own times' field would follow the source combo but is missing here: random times are
        // the default, and the field is disabled while they are chosen.
        beklenen << t.combo_saat_kaynagi << t.btn_kagidi_onizle << t.btn_tahtada_goster
                 << t.btn_tasarimlarim;
        QCOMPARE(sira, beklenen);
    }

    void ayar_sutunu_data() {
        // sira is the index in the layout and counts from 0, while the number at the start of a
        // row's name counts from 1: "18 quick PDF" is index 17. Numbers left out belong to input
        // widgets, to a nested layout or to the stretch, which the next test checks.
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QString>("stil");

        const QString renk =
            QStringLiteral("background-color: #ecf0f1; border: 1px solid #bdc3c7; padding: 5px;");
        QTest::newRow("1 colour heading") << 0 << "<b>Renk Ayarları:</b>" << QString();
        QTest::newRow("2 hour hand") << 1 << "Akrep Rengi" << renk;
        QTest::newRow("3 minute hand") << 2 << "Yelkovan Rengi" << renk;
        QTest::newRow("4 frame") << 3 << "Çerçeve Rengi" << renk;
        QTest::newRow("5 ticks") << 4 << "Dakika Çizgileri Rengi" << renk;
        QTest::newRow("6 type heading") << 5 << "<b>Saat Türü:</b>" << QString();
        QTest::newRow("8 style heading") << 7 << "<b>Rakam Stili:</b>" << QString();
        QTest::newRow("10 count heading") << 9 << "<b>PDF'deki Saat Sayısı:</b>" << QString();
        QTest::newRow("12 exercise heading") << 11 << "<b>Etkinlik:</b>" << QString();
        QTest::newRow("14 group count heading") << 13 << "<b>Grup Sayısı:</b>" << QString();
        QTest::newRow("17 recall")
            << 16 << "🔄 Seçili Türün Son Ayarlarını Getir"
            << "background-color: #16a085; color: white; font-weight: bold; padding: 5px; "
               "margin-top: 5px;";
        QTest::newRow("18 quick PDF")
            << 17 << "🖨️ Bu Ayarlarla PDF Oluştur"
            << "background-color: #2980b9; color: white; font-weight: bold; padding: 10px; "
               "margin-top: 10px;";
        QTest::newRow("20 save") << 19 << "💾 DB'ye Kaydet"
                                 << "background-color: #e67e22; color: white; font-weight: bold; "
                                    "padding: 8px;";
        QTest::newRow("21 restore") << 20 << "📂 DB'den Geri Yükle"
                                    << "background-color: #34495e; color: white; "
                                       "font-weight: bold; padding: 8px;";
    }

    void ayar_sutunu() {
        QFETCH(int, sira);
        QFETCH(QString, yazi);
        QFETCH(QString, stil);

        TezgahPenceresi t;
        // With the total fixed, an item added to the column fails here even when it stands at the
        // end and moves none of the items listed in the table.
        QCOMPARE(t.ayarlar_layout->count(), 21);
        QWidget *oge = t.ayarlar_layout->itemAt(sira)->widget();
        QVERIFY(oge);
        // Whatever is not a label is taken to be a push button, so the table may list just these
        // two kinds. An index that holds a nested layout has no widget and is stopped by the check
        // above.
        if (auto *etiket = qobject_cast<QLabel *>(oge))
            QCOMPARE(etiket->text(), yazi);
        else
            QCOMPARE(qobject_cast<QPushButton *>(oge)->text(), yazi);
        QCOMPARE(oge->styleSheet(), stil);
    }

    void ayar_sutunu_uyeleri_sirasinda() {
        TezgahPenceresi t;
        const QList<QWidget *> beklenen{
            t.btn_akrep_renk,   t.btn_yelkovan_renk,    t.btn_cerceve_renk,  t.btn_dakika_renk,
            t.combo_tur,        t.combo_rakam,          t.spin_saat_sayisi,  t.combo_etkinlik,
            t.spin_grup_sayisi, t.combo_sayfadaki_saat, t.combo_saat_sirasi, t.btn_son_ayarlar,
            t.btn_hizli_pdf,    t.btn_tezgah_save,      t.btn_tezgah_load};
        // The page grid and the hour order share item 15, a grid with their headings above them;
        // the numeral style shares item 8 with "Rakamlar Önde" beside it.
        const QList<int> siralar{1, 2, 3, 4, 6, -1, 10, 12, 14, -1, -1, 16, 17, 19, 20};
        // The two lists run side by side and must have the same length. An index of -1 marks a
        // widget that is not an item of the column itself but lies in a nested layout, and those
        // are looked up one by one below.
        for (int i = 0; i < siralar.size(); ++i)
            if (siralar[i] >= 0)
                QCOMPARE(t.ayarlar_layout->itemAt(siralar[i])->widget(), beklenen[i]);
        QLayout *rakam_satiri = t.ayarlar_layout->itemAt(8)->layout();
        QVERIFY(rakam_satiri);
        QCOMPARE(rakam_satiri->count(), 2);
        QCOMPARE(rakam_satiri->itemAt(0)->widget(), t.combo_rakam);
        QCOMPARE(rakam_satiri->itemAt(1)->widget(), t.chk_rakamlar_onde);
        QCOMPARE(t.ayarlar_layout->itemAt(15)->layout(), t.sayfa_duzeni_layout);
        const QList<std::pair<QWidget *, QString>> izgarada{
            {t.sayfa_duzeni_layout->itemAtPosition(0, 0)->widget(), "<b>Sayfadaki Saat:</b>"},
            {t.sayfa_duzeni_layout->itemAtPosition(0, 1)->widget(), "<b>Saat Sırası:</b>"}};
        for (const auto &[etiket, yazi] : izgarada)
            QCOMPARE(qobject_cast<QLabel *>(etiket)->text(), yazi);
        QCOMPARE(t.sayfa_duzeni_layout->itemAtPosition(1, 0)->widget(), t.combo_sayfadaki_saat);
        QCOMPARE(t.sayfa_duzeni_layout->itemAtPosition(1, 1)->widget(), t.combo_saat_sirasi);
        // The class list and the print form a second row of two under them.
        QCOMPARE(
            qobject_cast<QLabel *>(t.sayfa_duzeni_layout->itemAtPosition(2, 0)->widget())->text(),
            QStringLiteral("<b>Sınıf Listesi:</b>"));
        QCOMPARE(
            qobject_cast<QLabel *>(t.sayfa_duzeni_layout->itemAtPosition(2, 1)->widget())->text(),
            QStringLiteral("<b>Baskı:</b>"));
        QCOMPARE(t.sayfa_duzeni_layout->itemAtPosition(3, 0)->widget(), t.combo_sinif_listesi);
        QCOMPARE(t.sayfa_duzeni_layout->itemAtPosition(3, 1)->widget(), t.combo_baski);
        QCOMPARE(t.sayfa_duzeni_layout->rowCount(), 4);
        // Item 18 is empty space with a stretch factor. It takes up spare height between the PDF
        // button and the two database buttons, which keeps these at the foot of the column.
        QLayoutItem *esneme = t.ayarlar_layout->itemAt(18);
        QVERIFY(esneme->spacerItem());
        QCOMPARE(t.ayarlar_layout->stretch(18), 1);
    }

    // The preview sits centred on the right with the button that shows the whole page under it;
    // between it and the settings, the sections, the question, the types asked together and her
    // own times.
    void onizleme_cercevesi_sagda() {
        TezgahPenceresi t;
        QCOMPARE(t.layout->count(), 3);
        QCOMPARE(t.layout->itemAt(0)->layout(), t.ayarlar_layout);
        // The stretch factors of the three columns are 1, 1 and 2, so as far as the widgets' size
        // limits allow, the preview's side gets half of the width and the other two a quarter
        // each.
        QCOMPARE(t.layout->stretch(0), 1);
        QCOMPARE(t.layout->itemAt(1)->layout(), t.bolum_layout);
        QCOMPARE(t.layout->stretch(1), 1);
        QCOMPARE(t.layout->itemAt(2)->layout(), t.onizleme_layout);
        QCOMPARE(t.layout->stretch(2), 2);
        QVBoxLayout *orta = t.bolum_layout;
        QCOMPARE(orta->count(), 5);
        QCOMPARE(orta->itemAt(0)->widget(), t.bolum_listesi);
        QCOMPARE(orta->itemAt(1)->widget(), t.soru_alani);
        QCOMPARE(orta->itemAt(2)->widget(), t.birlikte_turler);
        QVERIFY(orta->itemAt(3)->layout()->indexOf(t.saatlerim_input) >= 0);
        QVERIFY(orta->itemAt(4)->spacerItem());
        QVBoxLayout *sag = t.onizleme_layout;
        QCOMPARE(sag->count(), 4);
        QVERIFY(sag->itemAt(0)->spacerItem());
        QCOMPARE(sag->itemAt(1)->widget(), t.onizleme_alani);
        QCOMPARE(sag->itemAt(1)->alignment(), Qt::AlignHCenter);
        // The page preview's button with the board's and the designs' beside it, centred together.
        QLayout *dugmeler = sag->itemAt(2)->layout();
        QCOMPARE(dugmeler->count(), 3);
        QCOMPARE(dugmeler->itemAt(0)->widget(), t.btn_kagidi_onizle);
        QCOMPARE(dugmeler->itemAt(1)->widget(), t.btn_tahtada_goster);
        QCOMPARE(dugmeler->itemAt(2)->widget(), t.btn_tasarimlarim);
        QCOMPARE(sag->itemAt(2)->alignment(), Qt::AlignHCenter);
        QCOMPARE(t.btn_tahtada_goster->text(), QStringLiteral("Tahtada Göster"));
        QCOMPARE(t.btn_tasarimlarim->text(), QStringLiteral("Tasarımlarım"));
        QVERIFY(sag->itemAt(3)->spacerItem());
        // The spaces above and below have equal stretch, which centres the preview and its buttons
        // vertically at any window height.
        QCOMPARE(sag->stretch(0), sag->stretch(3));
        QCOMPARE(t.btn_kagidi_onizle->text(), QStringLiteral("Kâğıdı Önizle"));
        // Equal smallest and largest sizes fix the preview at 350 by 350. The pixel checks in
        // these tests count on it, with the centre of the face at (175, 175).
        QCOMPARE(t.onizleme_alani->minimumSize(), QSize(350, 350));
        QCOMPARE(t.onizleme_alani->maximumSize(), QSize(350, 350));
        QCOMPARE(t.onizleme_alani->styleSheet(),
                 QStringLiteral("background-color: white; border: 3px solid #099369;"));
    }

    // The frame's own border never shows: the face covers it, in the workbench's current design.
    // The status line sits at the foot, under the settings and the preview, and starts empty.
    void durum_cubugu_altta() {
        TezgahPenceresi t;
        // The dialog has a member called layout that hides QWidget's function of the same name, so
        // the function has to be called through the base class. It returns the outermost layout,
        // which holds that member as its first item.
        auto *pencere_duzeni = qobject_cast<QVBoxLayout *>(t.QDialog::layout());
        QVERIFY(pencere_duzeni);
        QCOMPARE(pencere_duzeni->count(), 2);
        QCOMPARE(pencere_duzeni->itemAt(0)->layout(), t.layout);
        QCOMPARE(pencere_duzeni->itemAt(1)->widget(), t.durum_cubugu);
        // The recall reports in this line, so an empty start shows that whatever a later test
        // reads there was put there by its click.
        QCOMPARE(t.durum_cubugu->currentMessage(), QString());
    }

    // The count is of questions when each question has two clocks; the label follows the exercise
    // picked, and back.
    void sayi_etiketi_etkinligi_izler_data() {
        QTest::addColumn<QString>("etkinlik");
        QTest::addColumn<QString>("etiket");
        const QString saat = QStringLiteral("<b>PDF'deki Saat Sayısı:</b>");
        const QString soru = QStringLiteral("<b>PDF'deki Soru Sayısı:</b>");
        using namespace etkinlik;
        // The exercises are split by how many clocks a question has: these four have one and count
        // clocks, the three below have two and count questions.
        for (const QString &e : {SaatiOku, SaatiGoster, OkunusunuYaz, OkunusundanGoster})
            QTest::newRow(qPrintable(e)) << e << saat;
        for (const QString &e : {GecenSureyiBul, BitisSaatiniGoster, BaslangicSaatiniGoster})
            QTest::newRow(qPrintable(e)) << e << soru;
    }

    void sayi_etiketi_etkinligi_izler() {
        QFETCH(QString, etkinlik);
        QFETCH(QString, etiket);
        TezgahPenceresi t;
        QCOMPARE(t.ayarlar_layout->itemAt(9)->widget(), t.etiket_saat_sayisi);
        t.combo_etkinlik->setCurrentText(etkinlik);
        QCOMPARE(t.etiket_saat_sayisi->text(), etiket);
        // Going back shows that the label follows in both directions. In the row for Saati Oku
        // itself this is no change, and the text the dialog started with is checked.
        t.combo_etkinlik->setCurrentText(etkinlik::SaatiOku);
        QCOMPARE(t.etiket_saat_sayisi->text(), QStringLiteral("<b>PDF'deki Saat Sayısı:</b>"));
        // A design brought back sets it as well.
        CalismaAyarlari a = tasarim(t);
        // The dialog shows Saati Oku again at this point, so for every other row the design really
        // changes the exercise. This proves that the label follows a design applied in code as
        // well as a choice made by hand.
        a.etkinlik = etkinlik;
        t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Hayir);
        QCOMPARE(t.etiket_saat_sayisi->text(), etiket);
    }

    void onizleme_guncel_tasarimi_gosterir() {
        TezgahPenceresi t;
        t.renk_akrep = QColor(QStringLiteral("#00ffff"));
        t.renk_yelkovan = QColor(QStringLiteral("#ff0000"));
        t.combo_tur->setCurrentText(saat::CeyrekKala);
        t.combo_rakam->setCurrentText(saat::Rakamsiz);
        // Grabbing paints the widget at once, without a visible window. The size checked next is
        // in device pixels, so the positions below hold for a pixel ratio of 1.
        const QImage resim = t.onizleme_alani->grab().toImage();
        QCOMPARE(resim.size(), QSize(350, 350));
        QCOMPARE(QColor(resim.pixel(1, 1)).name(), QStringLiteral("#ffffff"));
        QCOMPARE(QColor(resim.pixel(348, 348)).name(), QStringLiteral("#ffffff"));
        // "Çeyrek Kala": minute hand to 9 o'clock, hour hand a little left of 12.
        QCOMPARE(QColor(resim.pixel(100, 175)).name(), QStringLiteral("#ff0000"));
        // The hour hand leans 15 degrees to the left of 12. At y = 130, 45 pixels above the
        // centre, its middle is 45 × tan 15° ≈ 12 pixels to the left, at x ≈ 163, and its width of
        // 10 covers 165.
        QCOMPARE(QColor(resim.pixel(165, 130)).name(), QStringLiteral("#00ffff"));
        // An upright hour hand would cover this point. At y = 100 the leaning one is about 20
        // pixels to the left, near x = 155, so the paper has to show.
        QCOMPARE(QColor(resim.pixel(175, 100)).name(), QStringLiteral("#ffffff"));
    }

    void renk_dugmesi_secilen_rengi_saklar_data() {
        QTest::addColumn<QString>("hedef");
        QTest::newRow("hour hand") << "akrep";
        QTest::newRow("minute hand") << "yelkovan";
        QTest::newRow("frame") << "cerceve";
        QTest::newRow("ticks") << "dakika";
    }

    void renk_dugmesi_secilen_rengi_saklar() {
        QFETCH(QString, hedef);

        TezgahPenceresi t;
        const QMap<QString, QPushButton *> dugmeler{
            {QStringLiteral("akrep"), t.btn_akrep_renk},
            {QStringLiteral("yelkovan"), t.btn_yelkovan_renk},
            {QStringLiteral("cerceve"), t.btn_cerceve_renk},
            {QStringLiteral("dakika"), t.btn_dakika_renk}};
        QMap<QString, QString> beklenen = renkler(t);
        // One entry is changed in a copy of the starting colours. The comparison then proves two
        // things at once: the button stored the colour in its own part, and it touched none of the
        // others.
        beklenen[hedef] = QStringLiteral("#123456");

        int acilis = 0;
        // Stands in for the colour dialog and answers at once, so no window opens that someone
        // would have to close. The count shows that the click really asked for a colour.
        t.renk_diyalogu = [&] {
            ++acilis;
            return QColor(QStringLiteral("#123456"));
        };
        BoyamaSayaci boyama(t.onizleme_alani);
        QVERIFY(gosterildi(t, boyama));

        dugmeler.value(hedef)->click();
        QCOMPARE(acilis, 1);
        QCOMPARE(renkler(t), beklenen);
        // A repaint is queued and not carried out inside the click, so the count is polled until
        // the event loop gets to it.
        QTRY_VERIFY(boyama.sayi > 0);
    }

    void iptal_edilen_renk_hicbir_seyi_degistirmez() {
        TezgahPenceresi t;
        int acilis = 0;
        t.renk_diyalogu = [&acilis] {
            ++acilis;
            // An invalid colour is what Qt's colour dialog returns when it is cancelled, so it
            // must be told apart from a real choice and not stored.
            return QColor();
        };
        BoyamaSayaci boyama(t.onizleme_alani);
        QVERIFY(gosterildi(t, boyama));
        const QImage once = t.onizleme_alani->grab().toImage();
        const QMap<QString, QString> oncekiler = renkler(t);
        // The grab just above sent a paint event of its own, which the filter counted, so the
        // count starts again here.
        boyama.sayi = 0;

        for (QPushButton *dugme :
             {t.btn_akrep_renk, t.btn_yelkovan_renk, t.btn_cerceve_renk, t.btn_dakika_renk})
            dugme->click();
        // A repaint that must not come cannot be waited for, so the event loop gets 50 ms in which
        // a queued one would arrive. Checking straight after the clicks would pass even if a
        // repaint was pending.
        QTest::qWait(50);
        // Four openings show that every button did ask, so the unchanged colours and preview come
        // from the cancelling and not from clicks that went nowhere.
        QCOMPARE(acilis, 4);
        QCOMPARE(renkler(t), oncekiler);
        QCOMPARE(boyama.sayi, 0);
        QCOMPARE(t.onizleme_alani->grab().toImage(), once);
    }

    // Type and numeral style show in the preview, the count, the exercise and the group count do
    // not; re-selecting the current text is no change.
    void onizleme_yenileme_istekleri_data() {
        QTest::addColumn<QString>("degisim");
        QTest::addColumn<bool>("yenilenir");
        QTest::newRow("clock type") << "tur" << true;
        QTest::newRow("numeral style") << "rakam" << true;
        // Tam Saat is selected from the start, so choosing it again leaves the combo as it is, and
        // Qt sends no change signal for that.
        QTest::newRow("same clock type again") << "ayni_tur" << false;
        QTest::newRow("clock count") << "sayi" << false;
        QTest::newRow("exercise") << "etkinlik" << false;
        QTest::newRow("group count") << "grup" << false;
        QTest::newRow("print") << "baski" << true;
        QTest::newRow("class list") << "sinif_listesi" << false;
        QTest::newRow("numerals in front") << "rakamlar_onde" << true;
    }

    void onizleme_yenileme_istekleri() {
        QFETCH(QString, degisim);
        QFETCH(bool, yenilenir);

        TezgahPenceresi t;
        BoyamaSayaci boyama(t.onizleme_alani);
        QVERIFY(gosterildi(t, boyama));

        // The last branch takes whatever no other one names, which in this table is the clock
        // count. A new table row therefore needs its own branch, or it would quietly test the
        // count again.
        if (degisim == QLatin1String("tur"))
            t.combo_tur->setCurrentText(saat::Yarim);
        else if (degisim == QLatin1String("rakam"))
            t.combo_rakam->setCurrentText(saat::RomenRakami);
        else if (degisim == QLatin1String("ayni_tur"))
            t.combo_tur->setCurrentText(saat::TamSaat);
        else if (degisim == QLatin1String("etkinlik"))
            t.combo_etkinlik->setCurrentText(etkinlik::SaatiGoster);
        else if (degisim == QLatin1String("grup"))
            t.spin_grup_sayisi->setValue(3);
        else if (degisim == QLatin1String("baski"))
            t.combo_baski->setCurrentText(baski::SiyahBeyaz);
        else if (degisim == QLatin1String("sinif_listesi"))
            t.combo_sinif_listesi->setCurrentText(sinif_listesi::Yok);
        else if (degisim == QLatin1String("rakamlar_onde"))
            t.chk_rakamlar_onde->click();
        else
            t.spin_saat_sayisi->setValue(33);

        // The two outcomes are awaited differently: an expected repaint is polled for and ends the
        // wait as soon as it comes, while an unwanted one gets a fixed time to appear.
        if (yenilenir) {
            QTRY_VERIFY(boyama.sayi > 0);
        } else {
            QTest::qWait(50);
            QCOMPARE(boyama.sayi, 0);
        }
    }

    // Every control whose value the sheet shows says so, once a change; re-selecting the same
    // text is no change.
    void tasarim_degisikligi_bildirilir_data() {
        QTest::addColumn<QString>("degisim");
        QTest::addColumn<int>("bildirim");
        for (const char *d : {"tur", "rakam", "sayi", "etkinlik", "grup", "sayfadaki_saat",
                              "saat_sirasi", "sinif_listesi", "baski", "renk", "rakamlar_onde"})
            QTest::newRow(d) << QString::fromLatin1(d) << 1;
        QTest::newRow("same clock type again") << "ayni_tur" << 0;
        QTest::newRow("cancelled colour") << "iptal" << 0;
    }

    void tasarim_degisikligi_bildirilir() {
        QFETCH(QString, degisim);
        QFETCH(int, bildirim);

        TezgahPenceresi t;
        // The table row decides the answer: an invalid colour for "iptal", red otherwise. Both
        // colour rows end in the last branch below and click the same button, so the answer alone
        // makes the difference between one notice and none.
        t.renk_diyalogu = [&degisim] {
            return degisim == QLatin1String("iptal") ? QColor() : QColor(Qt::red);
        };
        QSignalSpy degisiklikler(&t, &TezgahPenceresi::tasarim_degisti);
        // A new dialog has the first entry of these combos selected, so index 1 is sure to be a
        // change, and a single one.
        const auto ikinciyi_sec = [](QComboBox *kutu) { kutu->setCurrentIndex(1); };
        if (degisim == QLatin1String("tur"))
            t.combo_tur->setCurrentText(saat::Yarim);
        else if (degisim == QLatin1String("ayni_tur"))
            t.combo_tur->setCurrentText(saat::TamSaat);
        else if (degisim == QLatin1String("rakam"))
            t.combo_rakam->setCurrentText(saat::RomenRakami);
        else if (degisim == QLatin1String("sayi"))
            t.spin_saat_sayisi->setValue(33);
        else if (degisim == QLatin1String("etkinlik"))
            t.combo_etkinlik->setCurrentText(etkinlik::SaatiGoster);
        else if (degisim == QLatin1String("grup"))
            t.spin_grup_sayisi->setValue(3);
        else if (degisim == QLatin1String("sayfadaki_saat"))
            ikinciyi_sec(t.combo_sayfadaki_saat);
        else if (degisim == QLatin1String("saat_sirasi"))
            ikinciyi_sec(t.combo_saat_sirasi);
        else if (degisim == QLatin1String("sinif_listesi"))
            ikinciyi_sec(t.combo_sinif_listesi);
        else if (degisim == QLatin1String("baski"))
            t.combo_baski->setCurrentText(baski::SiyahBeyaz);
        else if (degisim == QLatin1String("rakamlar_onde"))
            t.chk_rakamlar_onde->click();
        else
            t.btn_yelkovan_renk->click();
        // The number must match exactly. A control wired to the notice twice would make whoever
        // listens do the work twice, and it fails here with a count of 2.
        QCOMPARE(degisiklikler.size(), bildirim);
    }

    // A stored design applied at once (restore, recall) says so too, its colours included.
    void uygulanan_tasarim_bildirilir() {
        TezgahPenceresi t;
        QSignalSpy degisiklikler(&t, &TezgahPenceresi::tasarim_degisti);
        // The design is read from the dialog itself and differs in one colour alone. No widget
        // changes when it is applied, so none of them can announce it, and the single notice has
        // to come from applying the design.
        CalismaAyarlari a = tasarim(t);
        a.akrep_renk = QStringLiteral("#112233");
        t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Evet);
        QCOMPARE(degisiklikler.size(), 1);
    }

    // Nothing on standard output, as ever; the status line says there is nothing to bring back.
    void tur_bazli_yukleme_dosya_yokken_ciktiya_yazmaz() {
        TezgahPenceresi t;
        const CalismaAyarlari once = tasarim(t);
        CiktiYakalayici cikti;
        t.btn_son_ayarlar->click();
        QCOMPARE(cikti.metin(), QString());
        QCOMPARE(t.durum_cubugu->currentMessage(),
                 QStringLiteral("Bu saat türü için kayıtlı ayar yok: Tam Saat"));
        // Looking for a row must not leave a file behind. Opening a database that does not exist
        // would normally create an empty one, so the missing file has to be noticed before that.
        QVERIFY(!QFile::exists(ayar_dosyasi));
        QCOMPARE(tasarim(t), once);
        QVERIFY(bildirimler.isEmpty());
    }

    // The stored design comes back through the widgets' own setters; the clock type stays.
    void tur_bazli_yukleme_tasarimi_getirir_data() {
        QTest::addColumn<QString>("kayitli_rakam");
        QTest::addColumn<int>("kayitli_sayi");
        QTest::addColumn<QString>("kayitli_renk");
        QTest::addColumn<QString>("beklenen_rakam");
        QTest::addColumn<int>("beklenen_sayi");
        QTest::addColumn<QString>("beklenen_renk");
        QTest::addColumn<QString>("durum");

        // The row number in the status line is 1 because every table row starts without a settings
        // file and the Yarım design is the first one saved.
        const QString getirildi = QStringLiteral("Son ayarlar getirildi: Yarım (kayıt 1)");
        QTest::newRow("as saved") << saat::RomenRakami << 37 << "#aabbcc" << saat::RomenRakami << 37
                                  << "#aabbcc" << getirildi;
        QTest::newRow("unknown style keeps the selection and is named")
            << "Çivi Yazısı" << 37 << "#aabbcc" << saat::NormalRakam << 37 << "#aabbcc"
            << getirildi + QStringLiteral("; tanınmayan rakam stili 'Çivi Yazısı' için seçim "
                                          "değişmedi");
        // The count box accepts 1 to 50 and pulls a stored value into that range: 99 becomes 50
        // and 0 becomes 1. This is not reported as an unknown value, so the status line is the
        // plain one.
        QTest::newRow("count above 50 is clamped")
            << saat::Rakamsiz << 99 << "#aabbcc" << saat::Rakamsiz << 50 << "#aabbcc" << getirildi;
        QTest::newRow("count below 1 is clamped")
            << saat::Rakamsiz << 0 << "#aabbcc" << saat::Rakamsiz << 1 << "#aabbcc" << getirildi;
        // A colour may be stored by name. It is read back in its hexadecimal form, so "red" comes
        // out as #ff0000.
        QTest::newRow("named colour")
            << saat::RomenRakami << 5 << "red" << saat::RomenRakami << 5 << "#ff0000" << getirildi;
    }

    void tur_bazli_yukleme_tasarimi_getirir() {
        QFETCH(QString, kayitli_rakam);
        QFETCH(int, kayitli_sayi);
        QFETCH(QString, kayitli_renk);
        QFETCH(QString, beklenen_rakam);
        QFETCH(int, beklenen_sayi);
        QFETCH(QString, beklenen_renk);
        QFETCH(QString, durum);

        // This row is saved before the one for Tam Saat. A recall that took the latest row of all,
        // and not the latest of the selected type, would bring back 37 clocks and #aabbcc for the
        // ticks from the wrong row, which the rows with other values reveal.
        CalismaAyarlari yarim = kayitli_ayarlar(saat::Yarim);
        yarim.dakika_renk = kayitli_renk;
        yarim.rakam_stili = kayitli_rakam;
        yarim.saat_sayisi = kayitli_sayi;
        AyarDeposu depo(ayar_dosyasi);
        QVERIFY2(depo.kaydet(yarim), qPrintable(depo.hata()));
        // A newer row of another type must not be taken.
        QVERIFY2(depo.kaydet(kayitli_ayarlar(saat::TamSaat)), qPrintable(depo.hata()));

        TezgahPenceresi t;
        // The recall looks for the type shown in this combo, so it is chosen before the click. The
        // dialog starts with Tam Saat, which has a row as well.
        t.combo_tur->setCurrentText(saat::Yarim);
        CiktiYakalayici cikti;
        t.btn_son_ayarlar->click();

        QCOMPARE(cikti.metin(), QStringLiteral("Yarım için son ayarlar başarıyla yüklendi.\n"));
        // The first row saved.
        QCOMPARE(t.durum_cubugu->currentMessage(), durum);
        // The expected design is the saved row without the texts the workbench does not hold, and
        // with the three values that may change on their way through the widgets: the colour's
        // spelling, an unknown style and a count out of range.
        CalismaAyarlari beklenen = yarim;
        beklenen.soru_koku.clear();
        beklenen.meb_not.clear();
        beklenen.ogretmen.clear();
        beklenen.dakika_renk = beklenen_renk;
        beklenen.rakam_stili = beklenen_rakam;
        beklenen.saat_sayisi = beklenen_sayi;
        QCOMPARE(tasarim(t), beklenen);
        QVERIFY(bildirimler.isEmpty());
    }

    void tur_bazli_yukleme_kaydi_olmayan_turde_bir_sey_degistirmez() {
        AyarDeposu depo(ayar_dosyasi);
        QVERIFY2(depo.kaydet(kayitli_ayarlar(saat::TamSaat)), qPrintable(depo.hata()));

        TezgahPenceresi t;
        // The file exists and holds a row, just not for this type. This is a different path from
        // the missing file: a line is written to standard output here, while nothing is written
        // there.
        t.combo_tur->setCurrentText(saat::CeyrekKala);
        const CalismaAyarlari once = tasarim(t);
        CiktiYakalayici cikti;
        t.btn_son_ayarlar->click();

        QCOMPARE(cikti.metin(),
                 QStringLiteral("Çeyrek Kala için daha önce kaydedilmiş bir ayar bulunamadı.\n"));
        QCOMPARE(t.durum_cubugu->currentMessage(),
                 QStringLiteral("Bu saat türü için kayıtlı ayar yok: Çeyrek Kala"));
        QCOMPARE(tasarim(t), once);
    }

    void tur_bazli_yukleme_okunamayan_dosyayi_bildirir() {
        QFile dosya(ayar_dosyasi);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        const QByteArray cop("Bu bir veritabanı değil, yalnızca bir metin dosyası.\n");
        dosya.write(cop);
        // Closed so that the text is on the disk before the dialog reads the file, and so that the
        // same object can be opened again for reading at the end.
        dosya.close();

        TezgahPenceresi t;
        const CalismaAyarlari once = tasarim(t);
        CiktiYakalayici cikti;
        t.btn_son_ayarlar->click();
        const QString yazilan = cikti.metin();

        // A file that cannot be read is reported in a message box, unlike a type with no stored
        // row, which is mentioned in the status line and on the output alone.
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY(!bildirimler[0].metin.isEmpty());
        QVERIFY(!yazilan.contains(QStringLiteral("başarıyla")));
        QCOMPARE(yazilan.count(QLatin1Char('\n')), 1); // the one status line of the report
        QCOMPARE(t.durum_cubugu->currentMessage(), QStringLiteral("Ayarlar getirilemedi"));
        QCOMPARE(tasarim(t), once);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        // Compared byte for byte: a failed recall must neither repair, replace nor add to a file
        // that it does not recognise.
        QCOMPARE(dosya.readAll(), cop);
    }

    // "Saatler:" offers random times first; her own make the count show how many she typed, not
    // to be changed, and "Rastgele" gives the count its own value back.
    void saatlerim_sayiyi_gosterir_ve_geri_verir() {
        TezgahPenceresi t;
        QCOMPARE(ogeler(t.combo_saat_kaynagi), saatlerim::kaynaklar());
        QCOMPARE(t.combo_saat_kaynagi->currentText(), saatlerim::Rastgele);
        QCOMPARE(t.combo_saat_kaynagi->accessibleName(), QStringLiteral("Saatler"));
        QCOMPARE(t.saatlerim_input->accessibleName(), QStringLiteral("Saatlerim"));
        QVERIFY(!t.saatlerim_input->isEnabled());
        // A value that is neither the default 10 nor a number of times typed below, so the 23 that
        // comes back later can only be the remembered one.
        t.spin_saat_sayisi->setValue(23);

        QSignalSpy degisiklikler(&t, &TezgahPenceresi::tasarim_degisti);
        t.combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
        QVERIFY(t.saatlerim_input->isEnabled());
        QVERIFY(t.spin_saat_sayisi->isReadOnly());
        // Nothing is typed yet, so the box shows 0. That lies below the 1 it allows for random
        // times, so its range has to change along with the source.
        QCOMPARE(t.spin_saat_sayisi->value(), 0);
        // Commas, semicolons, line breaks and spaces all separate times. The text has four
        // entries, and 25:70 is counted although no clock shows it: the box tells how many were
        // typed, not how many are valid.
        t.saatlerim_input->setPlainText(QStringLiteral("08:30, 12:10;\n15:20 25:70"));
        QCOMPARE(t.spin_saat_sayisi->value(), 4);
        // Choosing the source and typing the text each count as a change. How many notices they
        // make together is left open, so just a lower limit is checked.
        QVERIFY(degisiklikler.size() >= 2);
        const CalismaAyarlari a = tasarim(t);
        QCOMPARE(a.saat_kaynagi, saatlerim::BenimYazdiklarim);
        QCOMPARE(a.saatlerim, QStringLiteral("08:30, 12:10;\n15:20 25:70"));
        // The design keeps the count's own value, 23, and not the 4 on display. Storing the
        // displayed number would lose her setting for random times.
        QCOMPARE(a.saat_sayisi, 23);

        t.combo_saat_kaynagi->setCurrentText(saatlerim::Rastgele);
        QVERIFY(!t.saatlerim_input->isEnabled());
        QVERIFY(!t.spin_saat_sayisi->isReadOnly());
        QCOMPARE(t.spin_saat_sayisi->value(), 23);
        // Going back to random times disables the field but keeps its text in the design, so she
        // can return to her times without typing them again.
        QCOMPARE(tasarim(t).saatlerim, a.saatlerim);
    }

    void saatlerim_uygulanir_data() {
        // once is what the workbench has selected before the row is applied. With the row's own
        // source it covers switching in both directions as well as staying with her times, where
        // the source combo itself does not change.
        QTest::addColumn<QString>("once"); // the workbench's choice before the row is applied
        QTest::addColumn<QString>("kaynak");
        QTest::addColumn<int>("gorunen"); // the count box shows
        QTest::newRow("random row over her times")
            << saatlerim::BenimYazdiklarim << saatlerim::Rastgele << 31;
        QTest::newRow("her row over random")
            << saatlerim::Rastgele << saatlerim::BenimYazdiklarim << 2;
        QTest::newRow("her row over her times")
            << saatlerim::BenimYazdiklarim << saatlerim::BenimYazdiklarim << 2;
    }

    // A stored row brings back her choice, her text and the count's own value, whatever the
    // workbench showed before.
    void saatlerim_uygulanir() {
        QFETCH(QString, once);
        QFETCH(QString, kaynak);
        QFETCH(int, gorunen);
        TezgahPenceresi t;
        t.combo_saat_kaynagi->setCurrentText(once);
        // Three times are in the field beforehand, so a count of 3 after applying would mean that
        // the old text was still being counted.
        t.saatlerim_input->setPlainText(QStringLiteral("7:00 8:00 9:00"));
        CalismaAyarlari a = tasarim(t);
        a.saat_kaynagi = kaynak;
        // A start and an end joined by a hyphen count as one entry, so this text makes the count
        // box show 2.
        a.saatlerim = QStringLiteral("10:00-10:40 11:00-12:00");
        a.saat_sayisi = 31;
        QCOMPARE(t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Evet), UygulanmayanDegerler());
        // The stored 31 must be read back in every row, even where the box shows 2 at that moment.
        QCOMPARE(tasarim(t), a);
        QCOMPARE(t.spin_saat_sayisi->value(), gorunen);
        // Where her times were applied, this brings out the count that was remembered behind the
        // 2. In the row with random times nothing changes, and the box shows 31 already.
        t.combo_saat_kaynagi->setCurrentText(saatlerim::Rastgele);
        QCOMPARE(t.spin_saat_sayisi->value(), 31);
    }
};

// Supplies main and the application object that widgets need. The .moc file has to be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTezgahPenceresi)
#include "tst_tezgah_penceresi.moc"
