// "Bölümler:" in the workbench as the teacher uses it: each step a click or a control set as she
// would, then the lines of the list, the section shown, the buttons offered and each section's
// question; the limits refused with their message; a stored sheet of sections applied.

#include "bildirim.h"
#include "birlikte_turler.h"
#include "bolum_listesi.h"
#include "bolumler.h"
#include "durum_metinleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "tezgah_penceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocument>
#include <QtTest>

// Drives a real TezgahPenceresi through steps written as short strings and compares what its
// controls then show with expected strings. adim turns one string into a click or a control
// change; satirlar, dugmeler and gorunen read the widgets back, while kagit and sorular read the
// sheet the window would hand over. Most cases are data rows run by one test body, each on a fresh
// window. The message boxes all go to one shared list, emptied before each run. A test that checks
// the first section's question must give the field its main document before the first step.
Q_DECLARE_METATYPE(UygulanmayanDegerler)

namespace {

// The expected questions come from the same function that supplies the defaults, so rewording a
// default question does not break the rows.
const QString Oku = etkinlik::varsayilan_soru_koku(etkinlik::SaatiOku);
const QString Goster = etkinlik::varsayilan_soru_koku(etkinlik::SaatiGoster);
const QString Sure = etkinlik::varsayilan_soru_koku(etkinlik::GecenSureyiBul);

// One step: "ekle", "sil", "yukari", "asagi", "sec:2" (the third line), "etkinlik:…", "sayi:6",
// "+Yarım" (its box in "Birlikte Sorulacak Türler"), "kaynak:…", "saatler:…", "soru:…".
void adim(TezgahPenceresi &t, const QString &a) {
    // click() does nothing on a disabled button, so a step on one passes silently and shows only
    // in the comparisons that follow. An unknown step fails the test, but QFAIL returns from this
    // function alone.
    BolumListesi *l = t.bolum_listesi;
    // Takes everything after the first colon, so "saatler:08:30 09:15 10:00" keeps the colons of
    // its times. A step without a colon gives an empty string, which its branch does not use.
    const QString deger = a.section(u':', 1);
    if (a == u"ekle")
        l->btn_ekle->click();
    else if (a == u"sil")
        l->btn_sil->click();
    else if (a == u"yukari")
        l->btn_yukari->click();
    else if (a == u"asagi")
        l->btn_asagi->click();
    else if (a.startsWith(u"sec:"))
        l->liste->setCurrentRow(deger.toInt());
    else if (a.startsWith(u"etkinlik:"))
        t.combo_etkinlik->setCurrentText(deger);
    else if (a.startsWith(u"sayi:"))
        t.spin_saat_sayisi->setValue(deger.toInt());
    else if (a.startsWith(u'+'))
        t.birlikte_turler->kutular().at(saat::turler().indexOf(a.mid(1)))->click();
    else if (a.startsWith(u"kaynak:"))
        t.combo_saat_kaynagi->setCurrentText(deger);
    else if (a.startsWith(u"saatler:"))
        t.saatlerim_input->setPlainText(deger);
    else if (a.startsWith(u"soru:"))
        t.soru_alani->metin->setPlainText(deger);
    else
        QFAIL(qPrintable(a));
}

// The number at the head of each line is part of the item's text, so comparing these lines also
// checks the renumbering after a move or a removal.
QStringList satirlar(const TezgahPenceresi &t) {
    QStringList s;
    for (int i = 0; i < t.bolum_listesi->liste->count(); ++i)
        s << t.bolum_listesi->liste->item(i)->text();
    return s;
}

// Names the enabled buttons only, in a fixed order whatever was clicked. "ekle sil asagi" thus
// describes the first of several sections: nothing above it to move past, something below.
QString dugmeler(const TezgahPenceresi &t) {
    QStringList s;
    const BolumListesi *l = t.bolum_listesi;
    for (const auto &[ad, b] :
         {std::pair(u"ekle", l->btn_ekle), std::pair(u"sil", l->btn_sil),
          std::pair(u"yukari", l->btn_yukari), std::pair(u"asagi", l->btn_asagi)})
        if (b->isEnabled())
            s << QString::fromUtf16(ad);
    return s.join(u' ');
}

// The section the controls show: exercise, count, types, where its times come from.
QString gorunen(const TezgahPenceresi &t) {
    // The source of the times must stay the last part: adimlar tests the end of this string to
    // know whether the field for her own times should be enabled.
    return QStringList{
        t.combo_etkinlik->currentText(), t.spin_saat_sayisi->text(),
        saat::sorulacak_turler(t.combo_tur->currentText(), t.birlikte_turler->birlikte())
            .join(u','),
        t.combo_saat_kaynagi->currentText()}
        .join(u'/');
}

// The sheet the workbench holds with `ana` as the main window's question.
CalismaAyarlari kagit(const TezgahPenceresi &t, const QTextDocument &ana) {
    // Starts from an empty CalmaAyarlari, not from the defaults, and takes the question from
    // `ana`, because the first section's question lives in the main window's document.
    CalismaAyarlari a;
    a.soru_koku = ana.toPlainText();
    t.tasarimi_oku(a);
    return a;
}

// bolum::hepsi gives the first section together with the added ones, so an index here is also a
// row of the list; adimlar relies on that when it looks up the selected question.
QStringList sorular(const CalismaAyarlari &a) {
    QStringList s;
    for (const CalismaAyarlari &b : bolum::hepsi(a))
        s << b.soru_koku;
    return s;
}

} // namespace

// QtTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data. `kutular` holds the message boxes asked for during the current run.
class TestBolumListesi : public QObject {
    Q_OBJECT

    QStringList kutular;

  private Q_SLOTS:
    // Runs once, before the first test. The replacement only records a box as "title:text", so no
    // test waits for someone to close one, and sinirlar can compare title and text together.
    void initTestCase() {
        mesaj_kutusu_degistir([this](const QString &baslik, const QString &metin) {
            kutular << baslik + u':' + metin;
        });
    }
    // Runs before every data row as well as every plain test, so a box from one row cannot fail
    // the next.
    void init() { kutular.clear(); }

    // Each row must give its values in the order of these columns, and QFETCH finds them by name
    // and type. `secili` counts from zero, while the numbers in the lines start at one.
    void adimlar_data() {
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("secili");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<QString>("dugmeler");
        QTest::addColumn<QStringList>("sorular");

        // With a single section there is nothing to move and the last one may not be removed, so
        // only "ekle" is offered.
        QTest::newRow("a fresh sheet is one section")
            << QStringList{} << QStringList{"1. Saati Oku – 10 saat – Tam Saat"} << 0
            << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle" << QStringList{Oku};
        // The copy lands below the selected section and becomes the selected one, hence row 1 with
        // "yukari" offered and "asagi" not.
        QTest::newRow("a new section copies the exercise, count and types, after the selected")
            << QStringList{"sayi:6", "+Yarım", "ekle"}
            << QStringList{"1. Saati Oku – 6 saat – Tam Saat, Yarım",
                           "2. Saati Oku – 6 saat – Tam Saat, Yarım"}
            << 1 << "Saati Oku/6/Tam Saat,Yarım/Rastgele"
            << "ekle sil yukari" << QStringList{Oku, Oku};
        // Since "ekle" selects the new section, the steps after it change that one alone. The
        // types are copied along twice, and the last line counts in "soru" instead of "saat".
        QTest::newRow("three sections, each with its exercise's question")
            << QStringList{"sayi:6",
                           "+Yarım",
                           "ekle",
                           "etkinlik:Saati Göster",
                           "sayi:3",
                           "ekle",
                           "etkinlik:Geçen Süreyi Bul",
                           "sayi:2"}
            << QStringList{"1. Saati Oku – 6 saat – Tam Saat, Yarım",
                           "2. Saati Göster – 3 saat – Tam Saat, Yarım",
                           "3. Geçen Süreyi Bul – 2 soru – Tam Saat, Yarım"}
            << 2 << "Geçen Süreyi Bul/2/Tam Saat,Yarım/Rastgele"
            << "ekle sil yukari" << QStringList{Oku, Goster, Sure};
        // Yarım is ticked while the second section is selected, so going back to row 0 must show 6
        // and Tam Saat alone again.
        QTest::newRow("selecting shows the section")
            << QStringList{"sayi:6", "ekle", "etkinlik:Saati Göster", "sayi:3", "+Yarım", "sec:0"}
            << QStringList{"1. Saati Oku – 6 saat – Tam Saat",
                           "2. Saati Göster – 3 saat – Tam Saat, Yarım"}
            << 0 << "Saati Oku/6/Tam Saat/Rastgele"
            << "ekle sil asagi" << QStringList{Oku, Goster};
        // Added with row 0 selected, the copy goes in at row 1 and pushes Saati Göster from second
        // to third. Only a middle section has all four buttons enabled.
        QTest::newRow("a section added in the middle")
            << QStringList{"ekle", "etkinlik:Saati Göster", "sec:0", "ekle"}
            << QStringList{"1. Saati Oku – 10 saat – Tam Saat", "2. Saati Oku – 10 saat – Tam Saat",
                           "3. Saati Göster – 10 saat – Tam Saat"}
            << 1 << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle sil yukari asagi" << QStringList{Oku, Oku, Goster};
        // The question is typed before the exercise changes, so the change must not replace it.
        // After "sec:0" the same field edits the first section and must leave the second's text
        // alone.
        QTest::newRow("her question stays with its section")
            << QStringList{"ekle", "soru:İkinci bölümün sorusu", "etkinlik:Saati Göster", "sec:0",
                           "soru:İlk soru"}
            << QStringList{"1. Saati Oku – 10 saat – Tam Saat",
                           "2. Saati Göster – 10 saat – Tam Saat"}
            << 0 << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle sil asagi" << QStringList{"İlk soru", "İkinci bölümün sorusu"};
        // The selection goes with the moved section to row 1, while the main document must now
        // hold the question of Saati Göster, which has become the first.
        QTest::newRow("moved down, the first section's question is the next one's")
            << QStringList{"ekle", "etkinlik:Saati Göster", "sec:0", "asagi"}
            << QStringList{"1. Saati Göster – 10 saat – Tam Saat",
                           "2. Saati Oku – 10 saat – Tam Saat"}
            << 1 << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle sil yukari" << QStringList{Goster, Oku};
        QTest::newRow("moved up to the top")
            << QStringList{"ekle", "etkinlik:Saati Göster", "sayi:3", "yukari"}
            << QStringList{"1. Saati Göster – 3 saat – Tam Saat",
                           "2. Saati Oku – 10 saat – Tam Saat"}
            << 0 << "Saati Göster/3/Tam Saat/Rastgele"
            << "ekle sil asagi" << QStringList{Goster, Oku};
        // Row 0 stays selected but now stands for the former second section, whose question has to
        // pass into the main document.
        QTest::newRow("the first removed, the second is first")
            << QStringList{"ekle", "etkinlik:Saati Göster", "sec:0", "sil"}
            << QStringList{"1. Saati Göster – 10 saat – Tam Saat"} << 0
            << "Saati Göster/10/Tam Saat/Rastgele"
            << "ekle" << QStringList{Goster};
        QTest::newRow("the last removed, the one before is selected")
            << QStringList{"ekle", "etkinlik:Saati Göster", "sil"}
            << QStringList{"1. Saati Oku – 10 saat – Tam Saat"} << 0
            << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle" << QStringList{Oku};
        // Three typed times make the count 3 instead of the copied 10, and the line names the
        // source in place of the types.
        QTest::newRow("her own times in the second section only")
            << QStringList{"ekle", "kaynak:Benim Yazdıklarım", "saatler:08:30 09:15 10:00", "sec:0"}
            << QStringList{"1. Saati Oku – 10 saat – Tam Saat",
                           "2. Saati Oku – 3 saat – Benim Yazdıklarım"}
            << 0 << "Saati Oku/10/Tam Saat/Rastgele"
            << "ekle sil asagi" << QStringList{Oku, Oku};
        // Coming back to the section, the controls still show Tam Saat as the type, though its
        // line shows only the source.
        QTest::newRow("her own times shown again with their count")
            << QStringList{"ekle", "kaynak:Benim Yazdıklarım", "saatler:08:30 09:15 10:00", "sec:0",
                           "sec:1"}
            << QStringList{"1. Saati Oku – 10 saat – Tam Saat",
                           "2. Saati Oku – 3 saat – Benim Yazdıklarım"}
            << 1 << "Saati Oku/3/Tam Saat/Benim Yazdıklarım"
            << "ekle sil yukari" << QStringList{Oku, Oku};
    }

    void adimlar() {
        QFETCH(QStringList, adimlar);
        QFETCH(QStringList, satirlar);
        QFETCH(int, secili);
        QFETCH(QString, gorunen);
        QFETCH(QString, dugmeler);
        QFETCH(QStringList, sorular);

        TezgahPenceresi t;
        // The document is attached before any step, so a question typed for the first section
        // reaches it, as it would in the main window.
        QTextDocument ana(varsayilan_ayarlar().soru_koku);
        t.soru_alani->kaynagi_ayarla(&ana);
        for (const QString &a : adimlar)
            adim(t, a);
        // The fetched variables and the test's own slots hide the helpers of the same names; the
        // leading :: reaches the helpers.
        QCOMPARE(::satirlar(t), satirlar);
        QCOMPARE(t.bolum_listesi->liste->currentRow(), secili);
        QCOMPARE(::gorunen(t), gorunen);
        QCOMPARE(::dugmeler(t), dugmeler);
        const CalismaAyarlari a = kagit(t, ana);
        QCOMPARE(::sorular(a), sorular);
        // The field edits the selected section's question; the first's is the main window's.
        QCOMPARE(t.soru_alani->metin->toPlainText(), sorular.at(secili));
        // Holds whichever section is selected: after a move or a removal the document must have
        // the new first section's question.
        QCOMPARE(ana.toPlainText(), sorular.first());
        QCOMPARE(t.saatlerim_input->isEnabled(), gorunen.endsWith(saatlerim::BenimYazdiklarim));
        QVERIFY(kutular.isEmpty());
    }

    // Selecting changes nothing of the sheet, so nothing asks for new pages; a button that
    // changes the sheet asks once.
    void secmek_kagidi_degistirmez() {
        TezgahPenceresi t;
        QTextDocument ana(varsayilan_ayarlar().soru_koku);
        t.soru_alani->kaynagi_ayarla(&ana);
        // Builds three sections with different exercises and sources, so that each selection below
        // really changes what the controls show.
        for (const QString &a :
             QStringList{"ekle", "etkinlik:Geçen Süreyi Bul", "kaynak:Benim Yazdıklarım",
                         "saatler:08:30-09:10", "ekle", "etkinlik:Saati Göster"})
            adim(t, a);
        // The sheet is read and the spies are made after the building steps, so only the
        // selections are counted.
        const CalismaAyarlari once = kagit(t, ana);
        QSignalSpy degisti(&t, &TezgahPenceresi::tasarim_degisti);
        QSignalSpy ana_degisti(&ana, &QTextDocument::contentsChanged);
        // The third section is current at the start, so each of the five values is a real change
        // of row. Ending on row 0 leaves "asagi" enabled for the click below.
        for (const int sira : {0, 1, 2, 1, 0})
            t.bolum_listesi->liste->setCurrentRow(sira);
        QCOMPARE(degisti.count(), 0);
        QCOMPARE(ana_degisti.count(), 0);
        QCOMPARE(kagit(t, ana), once);
        t.bolum_listesi->btn_asagi->click();
        // Moving the first section also swaps the main window's question, yet the whole move must
        // be announced once, not once for each control or text it touches.
        QCOMPARE(degisti.count(), 1);
    }

    // The exercise of a section changed under her own question keeps it, and says so.
    void kendi_sorusu_kalir_ve_soylenir() {
        TezgahPenceresi t;
        adim(t, QStringLiteral("ekle"));
        adim(t, QStringLiteral("soru:Benim sorum"));
        adim(t, QStringLiteral("etkinlik:Saati Göster"));
        QCOMPARE(t.soru_alani->metin->toPlainText(), QStringLiteral("Benim sorum"));
        QCOMPARE(t.durum_cubugu->currentMessage(), durum_metni::soru_birakildi().kisa);
    }

    // An empty `mesaj` means the steps must go through without any box.
    void sinirlar_data() {
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("satirlar");
        // Five of the six additions succeed, making six sections; the last is refused. One
        // question each keeps the total far below fifty, so only the limit on sections can be met.
        QTest::newRow("a seventh section")
            << QStringList{"sayi:1", "ekle", "ekle", "ekle", "ekle", "ekle", "ekle"}
            << bolum::bolum_siniri_metni()
            << QStringList{"1. Saati Oku – 1 saat – Tam Saat", "2. Saati Oku – 1 saat – Tam Saat",
                           "3. Saati Oku – 1 saat – Tam Saat", "4. Saati Oku – 1 saat – Tam Saat",
                           "5. Saati Oku – 1 saat – Tam Saat", "6. Saati Oku – 1 saat – Tam Saat"};
        // The copy would ask for 30 more, but 50 - 30 leaves 20, so it is added with 20 and no
        // message.
        QTest::newRow("a section added takes what is left")
            << QStringList{"sayi:30", "ekle"} << QString()
            << QStringList{"1. Saati Oku – 30 saat – Tam Saat",
                           "2. Saati Oku – 20 saat – Tam Saat"};
        // 30 + 20 already fills the sheet, so nothing is left for a third section and the message
        // is given the total of 50.
        QTest::newRow("no section added past fifty")
            << QStringList{"sayi:30", "ekle", "sec:0", "ekle"} << bolum::soru_siniri_metni(50)
            << QStringList{"1. Saati Oku – 30 saat – Tam Saat",
                           "2. Saati Oku – 20 saat – Tam Saat"};
        // The second section holds 15, so 45 in the first would make 60, the number the message is
        // given. The first is lowered to 50 - 15 = 35.
        QTest::newRow("a count raised past fifty is lowered")
            << QStringList{"sayi:30", "ekle", "sayi:15", "sec:0", "sayi:45"}
            << bolum::soru_siniri_metni(60)
            << QStringList{"1. Saati Oku – 35 saat – Tam Saat",
                           "2. Saati Oku – 15 saat – Tam Saat"};
    }

    // What a sheet cannot hold is refused in the status line and a message box, saying the limit.
    void sinirlar() {
        QFETCH(QStringList, adimlar);
        QFETCH(QString, mesaj);
        QFETCH(QStringList, satirlar);
        TezgahPenceresi t;
        for (const QString &a : adimlar)
            adim(t, a);
        QCOMPARE(::satirlar(t), satirlar);
        if (mesaj.isEmpty()) {
            QVERIFY(kutular.isEmpty());
            return;
        }
        QCOMPARE(t.durum_cubugu->currentMessage(), mesaj);
        // Comparing the whole list also proves that the refusal was shown in exactly one box.
        QCOMPARE(kutular, QStringList{QStringLiteral("Kâğıda sığmıyor:") + mesaj});
    }

    // A stored sheet of sections comes back whole; a value of a section the workbench has no item
    // for keeps the first section's and is named with its section.
    void kayitli_bolumler_uygulanir() {
        CalismaAyarlari a = varsayilan_ayarlar();
        a.saat_sayisi = 6;
        a.birlikte_turler = {saat::Yarim};
        Bolum ikinci;
        ikinci.etkinlik = etkinlik::GecenSureyiBul;
        ikinci.saat_sayisi = 2;
        ikinci.saat_turu = saat::CeyrekGece;
        ikinci.soru_koku = QStringLiteral("Süre sorusu");
        ikinci.saat_kaynagi = saatlerim::BenimYazdiklarim;
        ikinci.saatlerim = QStringLiteral("08:30-09:10");
        // The third section has an exercise and a type the workbench has no item for, next to a
        // count and a question that must survive.
        Bolum ucuncu;
        ucuncu.etkinlik = QStringLiteral("Saati Çiz");
        ucuncu.saat_sayisi = 3;
        ucuncu.saat_turu = QStringLiteral("Çeyrek Saat");
        ucuncu.soru_koku = QStringLiteral("Üçüncü");
        a.ek_bolumler << ikinci << ucuncu;

        TezgahPenceresi t;
        QTextDocument ana(a.soru_koku);
        t.soru_alani->kaynagi_ayarla(&ana);
        // The window has two sections before the sheet is applied, so applying must replace them
        // rather than add to them.
        adim(t, QStringLiteral("ekle"));
        const UygulanmayanDegerler uygulanmayan =
            t.tasarimi_uygula(a, TezgahPenceresi::TurDahil::Evet);
        // The last value is the section's number counted from one, as the list shows it. The order
        // matters in this comparison: the type comes before the exercise.
        QCOMPARE(uygulanmayan, (UygulanmayanDegerler{{AyarAlani::SaatTuru, "Çeyrek Saat", 3},
                                                     {AyarAlani::Etkinlik, "Saati Çiz", 3}}));
        QVERIFY2(durum_metni::geri_yuklendi(saat::TamSaat, 1, uygulanmayan)
                     .kisa.startsWith(QStringLiteral("Geri yüklendi: Tam Saat")),
                 qPrintable(durum_metni::geri_yuklendi(saat::TamSaat, 1, uygulanmayan).kisa));
        QVERIFY(durum_metni::geri_yuklendi(saat::TamSaat, 1, uygulanmayan)
                    .kisa.endsWith(QStringLiteral("; tanınmayan saat türü 'Çeyrek Saat' (3. bölüm) "
                                                  "ve etkinlik 'Saati Çiz' (3. bölüm) için seçim "
                                                  "değişmedi")));
        QCOMPARE(t.bolum_listesi->liste->currentRow(), 0);
        CalismaAyarlari beklenen = a;
        // ek_bolumler leaves out the first section, so index 1 is the third. Only the two unknown
        // values fall back to the first section's; the rest stays as stored.
        beklenen.ek_bolumler[1].etkinlik = a.etkinlik;
        beklenen.ek_bolumler[1].saat_turu = a.saat_turu;
        // The main window's texts are not the workbench's.
        beklenen.meb_not.clear();
        beklenen.ogretmen.clear();
        QCOMPARE(kagit(t, ana), beklenen);
        // The second line says 1 because its own times are one range, 08:30-09:10, although the
        // stored count of 2 is kept in the sheet. The third does not take over Yarım from the
        // first.
        QCOMPARE(::satirlar(t), (QStringList{"1. Saati Oku – 6 saat – Tam Saat, Yarım",
                                             "2. Geçen Süreyi Bul – 1 soru – Benim Yazdıklarım",
                                             "3. Saati Oku – 3 saat – Tam Saat"}));

        // A stored sheet of one section makes the workbench one section again.
        t.tasarimi_uygula(varsayilan_ayarlar(), TezgahPenceresi::TurDahil::Evet);
        QCOMPARE(::satirlar(t), QStringList{"1. Saati Oku – 10 saat – Tam Saat"});
    }
};

QTEST_MAIN(TestBolumListesi)
#include "tst_bolum_listesi.moc"
