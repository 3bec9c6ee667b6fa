// "Tasarımlarım" through the real windows: designs saved under a name she gives, back whole after
// a restart with the very sheet they describe; replacing and deleting ask; the ready designs open
// and write; a later program's design, a damaged row and a database that cannot be written are
// told to her, and nothing is lost.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "bolum_listesi.h"
#include "bolumler.h"
#include "cikti_adlari.h"
#include "cikti_secenekleri.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "ham_veritabani.h"
#include "hazir_tasarimlar.h"
#include "kagit_okuma.h"
#include "pencere_ortami.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"
#include "soru_koku.h"
#include "tasarim_deposu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace kagit_okuma;

namespace {

constexpr quint32 Tohum = 20250307;

// Takes the path by value because replace edits it in place. Every occurrence of the extension is
// replaced, so it may stand only at the end of the path.
QString anahtar_yolu(QString kagit) {
    return kagit.replace(cikti_adi::Uzanti, cikti_adi::AnahtarEki + cikti_adi::Uzanti);
}

// Every sheet and key a write made, without their dates, in the order they were opened.
QList<QByteArray> belgeler(const QStringList &kagitlar) {
    // Each sheet gives two entries, itself and then its key: two sheets make a list of four. Dates
    // are stripped so that writes made at different moments can be compared byte for byte.
    QList<QByteArray> liste;
    for (const QString &yol : kagitlar)
        liste << tarihsiz(baytlar(yol)) << tarihsiz(baytlar(anahtar_yolu(yol)));
    return liste;
}

// The names of her rows as listed, a damaged one marked; the ready designs left out.
QStringList kendi_satirlari(const TasarimlarPenceresi &w) {
    QStringList adlar;
    for (int i = 0; i < w.liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *o = w.liste->topLevelItem(i);
        // Rows are told apart by item type, not by text; the heading and the ready designs have
        // other types and fall through.
        if (o->type() == TasarimlarPenceresi::Kendi)
            adlar << o->text(0);
        else if (o->type() == TasarimlarPenceresi::Bozuk)
            adlar << o->text(0) + QStringLiteral(" (bozuk)");
    }
    return adlar;
}

// Makes the row named ad current, as a click on it would. It returns false unless exactly one row
// matches, so a missing or doubled name fails the caller's check instead of acting on the wrong
// design. A damaged row is found by its bare name, since "(bozuk)" is added only by
// kendi_satirlari.
bool sec(TasarimlarPenceresi &w, const QString &ad) {
    const QList<QTreeWidgetItem *> bulunan = w.liste->findItems(ad, Qt::MatchExactly, 0);
    if (bulunan.size() != 1)
        return false;
    w.liste->setCurrentItem(bulunan.first());
    return true;
}

// A design away from a fresh start in every part both windows hold: texts, numerals, groups,
// page, order, print, and a second section of her own times.
void ilk_tasarimi_kur(AnalogSaatSistemi &p) {
    TezgahPenceresi &t = *p.mutfak;
    p.soru_koku_input->setPlainText(QStringLiteral("Saatleri okuyup yazınız."));
    p.meb_not_input->setPlainText(QStringLiteral("Her doğru cevap 2 puandır."));
    p.ogretmen_ad_input->setText(QStringLiteral("Ayşe Çağlar Öğretmen"));
    t.combo_rakam->setCurrentText(saat::RomenRakami);
    // click() toggles the box, so the result depends on how a new window starts; call this on a
    // fresh window only.
    t.chk_rakamlar_onde->click();
    t.spin_saat_sayisi->setValue(7);
    t.spin_grup_sayisi->setValue(2);
    t.combo_sayfadaki_saat->setCurrentIndex(1);
    t.combo_saat_sirasi->setCurrentText(duzen::Karisik);
    t.combo_baski->setCurrentText(baski::SiyahBeyaz);
    // The order matters from here: the activity, the clock source and the times that follow are
    // meant for the added section. Set before this click, they would change the first section
    // instead.
    t.bolum_listesi->btn_ekle->click();
    t.combo_etkinlik->setCurrentText(etkinlik::SaatiGoster);
    t.combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
    t.saatlerim_input->setPlainText(QStringLiteral("08:30 14:15"));
}

} // namespace

// Drives the windows with the two modal boxes replaced by callbacks that record what was asked and
// reply from the fields below. The database at ayar_dosyasi is what links one window to the next:
// destroying a main window and building another within a test stands for closing and reopening the
// program.
class TestTasarimlarim : public QObject, PencereOrtami {
    Q_OBJECT

    QStringList sorulanlar;
    // The reply to every yes/no question; init sets it back to no, so a test that wants a yes sets
    // it just before the click.
    bool cevap = false;
    QStringList onerilenler;
    // The name typed into the name box, or nothing when she cancels. init does not reset it, so it
    // has to be set before each save.
    std::optional<QString> verilecek_ad;

    // The clock is fixed, and files that would be opened are recorded in acilanlar instead of
    // reaching a viewer.
    std::unique_ptr<AnalogSaatSistemi> pencere_kur() {
        auto p = std::make_unique<AnalogSaatSistemi>([] { return sabit_an(); });
        p->dosya_ac = kaydeden_goruntuleyici();
        return p;
    }

    // The designs window as the main window's button (or the workbench's) opens it.
    TasarimlarPenceresi *tasarimlar(AnalogSaatSistemi &p, bool tezgahtan = false) {
        (tezgahtan ? p.mutfak->btn_tasarimlarim : p.btn_tasarimlarim)->click();
        return p.tasarimlar;
    }

    void kaydet(TasarimlarPenceresi &w, const QString &ad) {
        // Set before the click, because the name box asks for it while the click is being handled.
        verilecek_ad = ad;
        w.btn_kaydet->click();
    }

    // "PDF Yaz" with the generator seeded afresh: the sheets it wrote, with their keys.
    QList<QByteArray> yaz(AnalogSaatSistemi &p) {
        // Seeding before every write makes the questions depend on the settings alone; without it
        // a second write would go on from where the generator stood, and the byte comparison would
        // fail.
        p.siradaki_takim->uretec_ayarla(QRandomGenerator(Tohum));
        // Only the paths added by this click are read: with two already recorded, the list is
        // taken from index 2 on.
        const qsizetype once = acilanlar.size();
        p.btn_pdf->click();
        return belgeler(acilanlar.mid(once));
    }

  private Q_SLOTS:
    // The boxes are replaced once for the whole run. The callbacks hold this and read cevap and
    // verilecek_ad when called, so each test steers them by setting the fields.
    void initTestCase() {
        mesajlari_kaydet();
        soru_kutusu_degistir([this](const QString &, const QString &metin) {
            sorulanlar << metin;
            return cevap;
        });
        ad_kutusu_degistir([this](const QString &, const QString &, const QString &onerilen) {
            onerilenler << onerilen;
            return verilecek_ad;
        });
    }

    void init() {
        // Runs before every data row as well as every test, so no row sees the designs saved by
        // another.
        QVERIFY(yeni_ev());
        sorulanlar.clear();
        onerilenler.clear();
        cevap = false;
    }

    // Two designs saved, one from each window; the program closed and opened again: each opens
    // whole and "PDF Yaz" writes, byte for byte, the sheets it wrote before.
    void iki_tasarim_yeniden_acilista_geri_gelir() {
        // Declared outside the block because they must outlive the first window and be compared
        // with what the second one reads back.
        CalismaAyarlari birinci, ikinci;
        QList<QByteArray> birinci_belgeler, ikinci_belgeler;
        {
            const auto p = pencere_kur();
            ilk_tasarimi_kur(*p);
            TasarimlarPenceresi *w = tasarimlar(*p);
            QVERIFY(w && w->isVisible());
            // The spaces around the name are there to be trimmed: the message below, and later the
            // list, show it without them.
            kaydet(*w, QStringLiteral("  Romen Rakamlı Okuma  "));
            QCOMPARE(onerilenler, QStringList{QStringLiteral("Saati Oku – Tam Saat")});
            QCOMPARE(p->durum_cubugu->currentMessage(),
                     QStringLiteral("Tasarım kaydedildi: Romen Rakamlı Okuma"));
            // Read after the save and before anything else is changed, so it is exactly what the
            // stored design should hold.
            birinci = p->ayarlari_topla();
            birinci_belgeler = yaz(*p);

            TezgahPenceresi &t = *p->mutfak;
            // Replaces the colour dialog with a fixed answer; the click on the next line would
            // otherwise wait for a person.
            t.renk_diyalogu = [] { return QColor(0xaa, 0x11, 0x22); };
            t.btn_akrep_renk->click();
            // Back to the first section, so the new clock type goes there and the second section
            // keeps its own times.
            t.bolum_listesi->liste->setCurrentRow(0);
            t.combo_tur->setCurrentText(saat::Yarim);
            t.spin_grup_sayisi->setValue(1);
            p->ogretmen_ad_input->setText(QStringLiteral("Zeynep Öğretmen"));
            w = tasarimlar(*p, true);
            kaydet(*w, QStringLiteral("Yarım Saatler"));
            QCOMPARE(t.durum_cubugu->currentMessage(),
                     QStringLiteral("Tasarım kaydedildi: Yarım Saatler"));
            ikinci = p->ayarlari_topla();
            ikinci_belgeler = yaz(*p);
        }
        // Guards the comparisons further down: if the two designs were equal, or the first equal
        // to a fresh start, opening one could do nothing and still pass.
        QVERIFY(birinci != ikinci && birinci != varsayilan_ayarlar());
        QCOMPARE(bolum::sayisi(birinci), 2);
        // Two groups give two sheets with their keys, hence four documents; the second design has
        // one group, hence two.
        QCOMPARE(birinci_belgeler.size(), 4);
        QCOMPARE(ikinci_belgeler.size(), 2);

        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        // The design saved last is listed first.
        QCOMPARE(kendi_satirlari(*w), (QStringList{QStringLiteral("Yarım Saatler"),
                                                   QStringLiteral("Romen Rakamlı Okuma")}));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(w->liste->topLevelItem(0)->text(1))
                    .hasMatch());
        // Opened one after the other in the same window, so the second must replace every setting
        // the first left behind, such as the two groups that have to become one. Pointers are kept
        // so that the loop can tell by address which documents to expect.
        const std::pair<QString, const CalismaAyarlari *> sira[] = {
            {QStringLiteral("Romen Rakamlı Okuma"), &birinci},
            {QStringLiteral("Yarım Saatler"), &ikinci}};
        for (const auto &[ad, tasarim] : sira) {
            QVERIFY(sec(*w, ad));
            w->btn_ac->click();
            QCOMPARE(p->durum_cubugu->currentMessage(), QStringLiteral("Tasarım açıldı: ") + ad);
            QCOMPARE(p->ayarlari_topla(), *tasarim);
            QCOMPARE(yaz(*p), tasarim == &birinci ? birinci_belgeler : ikinci_belgeler);
        }
        QVERIFY2(bildirimler.isEmpty(), qPrintable(bildirimler.join(u'\n')));
    }

    void ayni_ad_sorar_data() {
        QTest::addColumn<bool>("evet");
        QTest::newRow("yes: the new design replaces it") << true;
        QTest::newRow("no: nothing changes") << false;
    }

    // A name in use asks first; yes replaces the design, no leaves it as it was.
    void ayni_ad_sorar() {
        QFETCH(bool, evet);
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        const QString ad = QStringLiteral("Sınav");
        kaydet(*w, ad);
        // Kept before the clock count changes: this is what must still be stored if the answer is
        // no.
        const CalismaAyarlari ilk = p->ayarlari_topla();
        p->mutfak->spin_saat_sayisi->setValue(20);
        cevap = evet;
        kaydet(*w, ad);
        // Exactly one question for two saves: the first, under a name not yet used, asks nothing.
        QCOMPARE(sorulanlar,
                 QStringList{QStringLiteral("'Sınav' adlı bir tasarım var. Yerine yazılsın mı?")});
        QCOMPARE(p->durum_cubugu->currentMessage(),
                 evet ? QStringLiteral("Tasarım yerine yazıldı: Sınav")
                      : QStringLiteral("Tasarım kaydedilmedi; 'Sınav' olduğu gibi kaldı"));
        // Reads the database through a store of its own, so the check does not rest on what the
        // window shows.
        TasarimDeposu depo(ayar_dosyasi);
        const std::optional<tasarim_bicimi::Okuma> kayitli = depo.ac(ad);
        QVERIFY(kayitli);
        QCOMPARE(kayitli->ayarlar, evet ? p->ayarlari_topla() : ilk);
        QCOMPARE(kendi_satirlari(*w), QStringList{ad});
        QVERIFY(bildirimler.isEmpty());
    }

    void silmeden_once_sorar_data() {
        QTest::addColumn<bool>("evet");
        QTest::newRow("yes: deleted") << true;
        QTest::newRow("no: kept") << false;
    }

    void silmeden_once_sorar() {
        QFETCH(bool, evet);
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        kaydet(*w, QStringLiteral("Kalacak"));
        // Saved last, so it stands first in the list; the orders expected below follow from that.
        kaydet(*w, QStringLiteral("Silinecek"));
        QVERIFY(sec(*w, QStringLiteral("Silinecek")));
        cevap = evet;
        w->btn_sil->click();
        QCOMPARE(sorulanlar, QStringList{QStringLiteral("'Silinecek' adlı tasarım silinsin mi?")});
        QCOMPARE(p->durum_cubugu->currentMessage(), (evet ? QStringLiteral("Tasarım silindi: ")
                                                          : QStringLiteral("Tasarım silinmedi: ")) +
                                                        QStringLiteral("Silinecek"));
        const QStringList kalan =
            evet ? QStringList{QStringLiteral("Kalacak")}
                 : QStringList{QStringLiteral("Silinecek"), QStringLiteral("Kalacak")};
        QCOMPARE(kendi_satirlari(*w), kalan);
        QStringList kayitli;
        // The same names in the same order must come from the database, so a row that vanished
        // only from the window would be caught.
        const std::optional<QList<TasarimOzeti>> ozetler = TasarimDeposu(ayar_dosyasi).listele();
        QVERIFY(ozetler);
        for (const TasarimOzeti &o : *ozetler)
            kayitli << o.ad;
        QCOMPARE(kayitli, kalan);
    }

    void hazir_tasarim_acilir_ve_yazilir_data() {
        QTest::addColumn<QString>("ad");
        // The rows come from the list itself, so a ready design added there is tested without a
        // change here.
        for (const HazirTasarim &h : hazir_tasarim::hepsi())
            QTest::newRow(qPrintable(h.ad)) << h.ad;
    }

    // Each ready design opens whole (the teacher's name kept), within every limit, and writes its
    // sheet and key with each section's question, nothing drawn over anything; it cannot be
    // deleted.
    void hazir_tasarim_acilir_ve_yazilir() {
        QFETCH(QString, ad);
        const HazirTasarim *hazir = hazir_tasarim::bul(ad);
        QVERIFY(hazir);
        const CalismaAyarlari &a = hazir->ayarlar;
        // Rules each ready design has to keep: black and white print, mixed order of clocks,
        // numerals in front, no limit exceeded and no question text too long to fit. They are
        // checked on the data first, so a bad design fails here and not in the written file.
        QCOMPARE(a.baski, baski::SiyahBeyaz);
        QCOMPARE(a.saat_sirasi, duzen::Karisik);
        QVERIFY(a.rakamlar_onde);
        QVERIFY(!bolum::sinir_asimi(a));
        QVERIFY(!soru::sigmiyor(a));

        const auto p = pencere_kur();
        // Typed before the design is opened: opening replaces all the other settings but must
        // leave this name.
        p->ogretmen_ad_input->setText(QStringLiteral("Elif Öğretmen"));
        TasarimlarPenceresi *w = tasarimlar(*p);
        QVERIFY(sec(*w, ad));
        QVERIFY(!w->btn_sil->isEnabled());
        QCOMPARE(w->aciklama->text(), hazir->amac);
        w->btn_ac->click();
        QCOMPARE(p->durum_cubugu->currentMessage(), QStringLiteral("Tasarım açıldı: ") + ad);
        CalismaAyarlari beklenen = a;
        beklenen.ogretmen = QStringLiteral("Elif Öğretmen");
        QCOMPARE(p->ayarlari_topla(), beklenen);

        const qsizetype once = acilanlar.size();
        p->btn_pdf->click();
        QVERIFY2(bildirimler.isEmpty(), qPrintable(bildirimler.join(u'\n')));
        // One sheet from one click, so a ready design may not ask for several groups.
        QCOMPARE(acilanlar.size(), once + 1);
        // yukle takes the result of a write, so one is filled in by hand for the sheet and then,
        // with only the path changed, for its key.
        KagitSonucu sonuc;
        sonuc.durum = KagitDurumu::Yazildi;
        for (const QString &yol : {acilanlar.last(), anahtar_yolu(acilanlar.last())}) {
            sonuc.dosya_yolu = yol;
            const YazilanKagit kagit = yukle(sonuc);
            QVERIFY2(kagit.belge, qPrintable(yol));
            const QStringList cakisan = belgede_cakisanlar(kagit);
            QVERIFY2(cakisan.isEmpty(), qPrintable(cakisan.join(u',')));
            QString metin;
            for (int s = 0; s < kagit.sayfa_sayisi(); ++s)
                metin += sayfa_metni(*kagit.sayfa(s)) + u' ';
            // Line breaks and runs of spaces become single spaces, so a question that wraps on the
            // page can still be found.
            metin = metin.simplified();
            // Only the first three words of each section's question are looked for, in the key as
            // well as in the sheet; a shorter question is matched whole.
            for (const Bolum &b : bolum::listesi(a))
                QVERIFY2(metin.contains(b.soru_koku.split(u' ').mid(0, 3).join(u' ')),
                         qPrintable(b.soru_koku));
        }
    }

    // A ready design's name is not taken, and nothing is stored.
    void hazir_tasarimin_adi_verilemez() {
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        const QString ad = hazir_tasarim::hepsi().first().ad;
        // The added space shows that the name is trimmed before it is compared with the ready
        // ones.
        kaydet(*w, ad + u' ');
        const QString mesaj =
            u'\'' + ad + QStringLiteral("' hazır bir tasarım; başka bir ad verin.");
        QCOMPARE(bildirimler, QStringList{QStringLiteral("Tasarım kaydedilmedi:") + mesaj});
        QCOMPARE(p->durum_cubugu->currentMessage(), mesaj);
        // The file does not even exist: neither opening the window nor a refused name creates the
        // database.
        QVERIFY(!QFileInfo::exists(ayar_dosyasi));
    }

    // Cancelling the name saves nothing, and says so.
    void ad_verilmezse_kaydedilmez() {
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        // Clicks the button directly, because kaydet would always supply a name.
        verilecek_ad.reset();
        w->btn_kaydet->click();
        QCOMPARE(p->durum_cubugu->currentMessage(), QStringLiteral("Tasarım kaydedilmedi"));
        QVERIFY(!QFileInfo::exists(ayar_dosyasi));
    }

    // A design saved here, its stored value given a field this program does not know and a later
    // version, still opens with all it knows and says what was left out.
    void bilinmeyen_alan_ve_yeni_surum_soylenir() {
        CalismaAyarlari kaydedilen;
        {
            // The block closes the window before the stored row is edited behind the program's
            // back.
            const auto p = pencere_kur();
            ilk_tasarimi_kur(*p);
            kaydet(*tasarimlar(*p), QStringLiteral("Gelecekten"));
            kaydedilen = p->ayarlari_topla();
        }
        {
            // This block too ends before the next window is built, so the raw connection is closed
            // by the time the design is read.
            Ham h(ayar_dosyasi);
            const QStringList deger =
                h.satirlar(QStringLiteral("SELECT deger FROM tasarimlar WHERE ad = 'Gelecekten'"));
            QCOMPARE(deger.size(), 1);
            QJsonObject nesne = QJsonDocument::fromJson(deger.first().toUtf8()).object();
            // Makes sure that version 1 is what gets written today, so that the 2 put in its place
            // really is a later one. When the written version goes up, both numbers must go up
            // with it.
            QCOMPARE(nesne.value(QStringLiteral("surum")).toInt(), 1);
            nesne.insert(QStringLiteral("surum"), 2);
            nesne.insert(QStringLiteral("kagit_kenari"), QStringLiteral("dar"));
            // No WHERE is needed: the home is new and only one design was saved.
            QVERIFY(h.calistir(QStringLiteral("UPDATE tasarimlar SET deger = ?1"),
                               {QString::fromUtf8(QJsonDocument(nesne).toJson())}));
        }
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        QVERIFY(sec(*w, QStringLiteral("Gelecekten")));
        w->btn_ac->click();
        QCOMPARE(p->durum_cubugu->currentMessage(),
                 QStringLiteral("Tasarım açıldı: Gelecekten; bu programın bilmediği alanlar "
                                "atlandı: kagit_kenari; daha yeni bir Morvane ile kaydedilmiş"));
        // The unknown field costs nothing else: every setting that was saved comes back.
        QCOMPARE(p->ayarlari_topla(), kaydedilen);
        QVERIFY(bildirimler.isEmpty());
    }

    // A row whose value is no design is listed as damaged and named; the others still open.
    void bozuk_satir_adlanir_digerleri_acilir() {
        CalismaAyarlari saglam;
        {
            const auto p = pencere_kur();
            ilk_tasarimi_kur(*p);
            TasarimlarPenceresi *w = tasarimlar(*p);
            kaydet(*w, QStringLiteral("Sağlam"));
            saglam = p->ayarlari_topla();
            // The same settings under a second name; this row is the one damaged below, and being
            // the later save it is listed first.
            kaydet(*w, QStringLiteral("Yarım kalmış"));
        }
        // The new value is JSON cut off after its first field, so it cannot be parsed. The
        // temporary connection closes at the end of the statement, before the window reads the
        // table.
        QVERIFY(Ham(ayar_dosyasi)
                    .calistir(QStringLiteral("UPDATE tasarimlar SET deger = '{\"surum\":1,' "
                                             "WHERE ad = 'Yarım kalmış'")));
        const auto p = pencere_kur();
        // Opened from the workbench this time, so the messages are expected in its status bar and
        // not in the main window's.
        TasarimlarPenceresi *w = tasarimlar(*p, true);
        QCOMPARE(p->mutfak->durum_cubugu->currentMessage(),
                 QStringLiteral("'Yarım kalmış' adlı tasarım bozuk, açılamadı"));
        QCOMPARE(kendi_satirlari(*w),
                 (QStringList{QStringLiteral("Yarım kalmış (bozuk)"), QStringLiteral("Sağlam")}));
        QVERIFY(sec(*w, QStringLiteral("Yarım kalmış")));
        QCOMPARE(w->liste->currentItem()->text(1), QStringLiteral("bozuk, açılamaz"));
        // A damaged design cannot be opened but can still be deleted, so she is able to clear it
        // away.
        QVERIFY(!w->btn_ac->isEnabled());
        QVERIFY(w->btn_sil->isEnabled());
        QVERIFY(sec(*w, QStringLiteral("Sağlam")));
        w->btn_ac->click();
        QCOMPARE(p->mutfak->durum_cubugu->currentMessage(),
                 QStringLiteral("Tasarım açıldı: Sağlam"));
        QCOMPARE(p->ayarlari_topla(), saglam);
        // Damage to a single row is told in the status bar only; no message box appears.
        QVERIFY(bildirimler.isEmpty());
    }

    void yazilamayan_veritabani_soylenir_data() {
        QTest::addColumn<bool>("klasor");
        QTest::newRow("a folder where the file should be") << true;
        QTest::newRow("a file that is no database") << false;
    }

    // Saving into a database that cannot be written tells her why and leaves what was there, and
    // the windows, as they were.
    void yazilamayan_veritabani_soylenir() {
        QFETCH(bool, klasor);
        const QByteArray bozuk("Bu bir veritabanı değil.\n");
        // The obstacle is put in place before the window exists, so the first read already meets
        // it. The :: picks the free function that writes a file; plain yaz would be the member
        // that writes the sheets.
        if (klasor)
            QVERIFY(QDir().mkdir(ayar_dosyasi));
        else
            QVERIFY(::yaz(ayar_dosyasi, bozuk));
        const auto p = pencere_kur();
        TasarimlarPenceresi *w = tasarimlar(*p);
        // Opening the list already fails and reports once. That message is cleared below so that
        // the save's own can be counted by itself.
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY2(bildirimler.first().startsWith(QStringLiteral("Tasarımlar okunamadı:")),
                 qPrintable(bildirimler.first()));
        QCOMPARE(kendi_satirlari(*w), QStringList());
        bildirimler.clear();
        const CalismaAyarlari once = p->ayarlari_topla();
        kaydet(*w, QStringLiteral("Deneme"));
        QCOMPARE(bildirimler.size(), 1);
        QVERIFY2(bildirimler.first().startsWith(QStringLiteral("Tasarım kaydedilemedi:")) &&
                     bildirimler.first().contains(QStringLiteral("Veritabanı")),
                 qPrintable(bildirimler.first()));
        QCOMPARE(p->durum_cubugu->currentMessage(), QStringLiteral("Tasarım kaydedilemedi"));
        QCOMPARE(p->ayarlari_topla(), once);
        // The folder must still be a folder with nothing in it, hidden files included, so a
        // leftover of the failed save would be noticed. The other file must keep its bytes
        // exactly.
        if (klasor) {
            QVERIFY(QFileInfo(ayar_dosyasi).isDir());
            QVERIFY(
                QDir(ayar_dosyasi).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        } else {
            QCOMPARE(baytlar(ayar_dosyasi), bozuk);
        }
    }
};

QTEST_MAIN(TestTasarimlarim)
#include "tst_tasarimlarim.moc"
