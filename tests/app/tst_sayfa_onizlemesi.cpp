// The pages of the next write through the real main window: the panel's strip and the
// "Kâğıt Önizleme" window follow every change (the question typed in either window too), and the
// clocks they show are those the next "PDF Yaz" writes, read off the hands of the drawn pages and
// of the written files.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "birimler.h"
#include "birlikte_turler.h"
#include "cikti_adlari.h"
#include "kagit_takimi.h"
#include "pencere_ortami.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_resimleri.h"
#include "soru_koku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace kagit_okuma;

// What draws from the generator between two looks at the pages.
enum class Cekilis { AyniTur, BaskaTur, BaskaSaatler, PdfYaz, TezgahtanPdf };
Q_DECLARE_METATYPE(Cekilis)

namespace {

QImage rgb(const QImage &resim) {
    return resim.convertToFormat(QImage::Format_RGB32);
}

QImage gorunen(const QLabel *etiket) {
    return rgb(etiket->pixmap().toImage());
}

// The panel's pages as shown, in order.
QList<QImage> paneldeki_sayfalar(const AnalogSaatSistemi &p) {
    QList<QImage> resimler;
    for (const QLabel *etiket : p.sayfa_seridi->sayfa_etiketleri)
        resimler << gorunen(etiket);
    return resimler;
}

// Every page of the strip's documents as the worksheet draws them, at the panel's height.
QList<QImage> cizilmesi_gereken(const AnalogSaatSistemi &p, int yukseklik) {
    QList<QImage> resimler;
    for (const BelgeTanimi &b : p.sayfa_seridi->belgeler())
        for (const QImage &r : sayfa_resimleri(b, yukseklik))
            resimler << rgb(r);
    return resimler;
}

// The panel shows, whole and up to date, the pages of the documents it was given.
bool panel_guncel(const AnalogSaatSistemi &p) {
    if (!p.sayfa_seridi)
        return false;
    const QList<QImage> gorunenler = paneldeki_sayfalar(p);
    return !gorunenler.isEmpty() && gorunenler == cizilmesi_gereken(p, gorunenler.first().height());
}

// Group A's sheet and key of `takim`, page by page at `yukseklik`, as the worksheet draws them.
QList<QImage> ilk_grubun_sayfalari(const std::vector<BelgeTanimi> &takim, int yukseklik) {
    QList<QImage> resimler;
    for (const BelgeTanimi &b : {takim.at(0), takim.at(1)})
        for (const QImage &r : sayfa_resimleri(b, yukseklik))
            resimler << rgb(r);
    return resimler;
}

// The first seed from which "Random Oluştur" draws the clock type `tur` (`ayni`) or another one:
// it draws one of the types, in their order, with bounded().
quint32 rastgele_tur_tohumu(const QString &tur, bool ayni) {
    const qsizetype sira = saat::turler().indexOf(tur);
    quint32 tohum = 1;
    while ((QRandomGenerator(tohum).bounded(int(saat::turler().size())) == sira) != ayni)
        ++tohum;
    return tohum;
}

using Saatler = QList<std::pair<int, int>>;

// Hour and minute of the nine clocks of a first page drawn as a 144 dpi image.
Saatler saatleri(const QImage &sayfa) {
    Saatler okunan;
    for (int yuva = 0; yuva < 9; ++yuva) {
        const OkunanSaat s = saati_oku(sayfa, saat_merkezi(yuva));
        okunan.append({s.akrep_yelkovan ? s.saat : -1, s.dakika});
    }
    return okunan;
}

// The clocks of the first page of the panel's sheet and key, drawn large enough to read.
std::pair<Saatler, Saatler> paneldeki_saatler(const AnalogSaatSistemi &p) {
    const int yukseklik = qRound(birim::a4_yukseklik * Dpi / 72.0);
    const std::vector<BelgeTanimi> &b = p.sayfa_seridi->belgeler();
    return {saatleri(sayfa_resmi(b.at(0), 0, yukseklik)),
            saatleri(sayfa_resmi(b.at(1), 0, yukseklik))};
}

Saatler dosyadaki_saatler(const QString &yol) {
    KagitSonucu sonuc;
    sonuc.dosya_yolu = yol;
    sonuc.durum = KagitDurumu::Yazildi;
    const YazilanKagit k = yukle(sonuc);
    Saatler okunan;
    if (!k.belge)
        return okunan;
    for (const OkunanSaat &s : saatleri_oku(k, 9))
        okunan.append({s.akrep_yelkovan ? s.saat : -1, s.dakika});
    return okunan;
}

QString anahtar_yolu(QString kagit) {
    return kagit.replace(cikti_adi::Uzanti, cikti_adi::AnahtarEki + cikti_adi::Uzanti);
}

} // namespace

class TestSayfaOnizlemesi : public QObject, PencereOrtami {
    Q_OBJECT

    // A shown window on the fixed clock whose viewer only records what it was asked to open.
    std::unique_ptr<AnalogSaatSistemi> pencere_kur() {
        auto p = std::make_unique<AnalogSaatSistemi>([] { return sabit_an(); });
        p->dosya_ac = kaydeden_goruntuleyici();
        p->siradaki_takim->uretec_ayarla(QRandomGenerator(20250307));
        p->show();
        return p;
    }

    // The documents a write with the window's settings and a copy of its generator makes.
    static std::vector<BelgeTanimi> siradaki_takim(const AnalogSaatSistemi &p) {
        return takim(p.ayarlari_topla(), p.siradaki_takim->uretec());
    }

    // The panel shows, whole, group A's pages of the set the next write makes.
    static bool panel_siradakini_gosterir(const AnalogSaatSistemi &p) {
        if (!p.sayfa_seridi)
            return false;
        const QList<QImage> gorunenler = paneldeki_sayfalar(p);
        return !gorunenler.isEmpty() &&
               gorunenler == ilk_grubun_sayfalari(siradaki_takim(p), gorunenler.first().height());
    }

  private Q_SLOTS:
    void initTestCase() { mesajlari_kaydet(); }

    void init() { QVERIFY(yeni_ev()); }

    // The constructor draws nothing, nor builds the strip; the default sheet and its key come
    // right after.
    void acilista_cizilmez_sonra_varsayilan_kagit_gelir() {
        const auto p = pencere_kur();
        QVERIFY(!p->sayfa_seridi);
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);

        const std::vector<BelgeTanimi> beklenen = siradaki_takim(*p);
        const int yukseklik = p->sayfa_seridi->sayfa_etiketleri.first()->pixmap().height();
        QCOMPARE(paneldeki_sayfalar(*p), ilk_grubun_sayfalari(beklenen, yukseklik));
        QCOMPARE(p->sayfa_seridi->baslik_etiketleri.first()->text(), QStringLiteral("Sayfa 1"));
        QCOMPARE(p->sayfa_seridi->baslik_etiketleri.last()->text(),
                 QStringLiteral("Cevap Anahtarı %1").arg(sayfa_sayisi(beklenen.at(1))));
        // The panel keeps its frame; the strip sits inside it.
        QCOMPARE(p->sayfa_seridi->parentWidget(), p->saat_paneli);
        QCOMPARE(p->saat_paneli->layout()->indexOf(p->sayfa_seridi), 0);
        QCOMPARE(p->saat_paneli->layout()->count(), 2);
        QCOMPARE(p->btn_baska_saatler->parentWidget(), p->saat_paneli);
        QCOMPARE(p->btn_baska_saatler->text(), QStringLiteral("Başka Saatler"));
    }

    // A typed question reaches the large window: its page is the worksheet's drawing of a sheet
    // with that question, pixel for pixel.
    void yazilan_soru_kagit_onizlemede_gorunur() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        QTest::mouseClick(p->sayfa_seridi->sayfa_etiketleri.first(), Qt::LeftButton);
        KagitOnizleme *w = p->kagit_onizleme;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(!w->resim_etiketi->pixmap().isNull(), 10000);
        const QImage onceki = gorunen(w->resim_etiketi);

        p->soru_koku_input->setFocus();
        p->soru_koku_input->moveCursor(QTextCursor::End);
        QTest::keyClicks(p->soru_koku_input, QStringLiteral(" Hangi saat?"));
        QVERIFY(p->ayarlari_topla().soru_koku.endsWith(QStringLiteral(" Hangi saat?")));
        const std::vector<BelgeTanimi> beklenen = siradaki_takim(*p);
        const QImage dogru = rgb(sayfa_resmi(beklenen.front(), 0, onceki.height()));
        QVERIFY(dogru != onceki);
        QTRY_COMPARE_WITH_TIMEOUT(gorunen(w->resim_etiketi), dogru, 10000);
        QCOMPARE(w->baslik_etiketi->text(), QStringLiteral("Sayfa 1"));
    }

    // Typed in the workbench, the question is the main window's, the panel's and the written
    // sheet's; the cursors of both fields stay with the text around them.
    void tezgahta_yazilan_soru_yazilir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        p->soru_koku_input->moveCursor(QTextCursor::End);
        const int ana_imlec = p->soru_koku_input->textCursor().position();

        QPlainTextEdit *alan = p->mutfak->soru_alani->metin;
        alan->moveCursor(QTextCursor::Start);
        QTest::keyClicks(alan, QStringLiteral("Dikkat! "));
        QCOMPARE(alan->textCursor().position(), 8);
        QCOMPARE(p->soru_koku_input->textCursor().position(), ana_imlec + 8);
        const QString soru = QStringLiteral("Dikkat! ") + varsayilan_ayarlar().soru_koku;
        QCOMPARE(alan->toPlainText(), soru);
        QCOMPARE(p->soru_koku_input->toPlainText(), soru);
        QTRY_VERIFY_WITH_TIMEOUT(p->sayfa_seridi->belgeler().front().ayarlar.soru_koku == soru &&
                                     panel_guncel(*p),
                                 10000);

        p->mutfak->btn_hizli_pdf->click();
        QCOMPARE(acilanlar.size(), 1);
        const std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(acilanlar.first());
        QVERIFY(belge);
        const QString ilk_sayfa = sayfa_metni(*belge->page(0));
        QVERIFY2(ilk_sayfa.contains(soru), qPrintable(ilk_sayfa));
        QVERIFY(bildirimler.isEmpty());
    }

    void sayfadaki_saat_paneli_degistirir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        const QList<QImage> dokuzlu = paneldeki_sayfalar(*p);
        QCOMPARE(p->mutfak->combo_sayfadaki_saat->currentText(), QStringLiteral("9 (3 × 3)"));

        p->mutfak->combo_sayfadaki_saat->setCurrentText(QStringLiteral("4 (2 × 2)"));
        QTRY_VERIFY_WITH_TIMEOUT(paneldeki_sayfalar(*p) != dokuzlu && panel_guncel(*p), 10000);
        QCOMPARE(p->sayfa_seridi->belgeler().front().ayarlar.sayfadaki_saat, 4);
        // Ten clocks four to a page take more pages than nine to a page.
        QVERIFY(paneldeki_sayfalar(*p).size() > dokuzlu.size());
        QVERIFY(paneldeki_sayfalar(*p).first() != dokuzlu.first());
    }

    // With a red hour hand and a blue minute hand: the panel's first sheet and key pages show
    // the times the next click writes into both files; after a click, and after "Başka Saatler",
    // other times, which are then the ones written.
    void paneldeki_saatler_yazilacak_saatlerdir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->mutfak->tasarimi_uygula(renkli_ayarlar(saat::Karisik, 10),
                                   TezgahPenceresi::TurDahil::Evet);
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p) && p->sayfa_seridi->belgeler().size() == 2 &&
                                     p->sayfa_seridi->belgeler().front().ayarlar.akrep_renk ==
                                         "#ff0000",
                                 10000);

        const auto ilk = paneldeki_saatler(*p);
        QCOMPARE(ilk.first.size(), 9);
        QVERIFY(!ilk.first.contains(std::pair(-1, 0)));
        p->btn_pdf->click();
        QCOMPARE(acilanlar.size(), 1);
        QCOMPARE(dosyadaki_saatler(acilanlar.last()), ilk.first);
        QCOMPARE(dosyadaki_saatler(anahtar_yolu(acilanlar.last())), ilk.second);

        // The write moved the generator on: the panel now shows the next set.
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p) && paneldeki_saatler(*p) != ilk, 10000);
        const auto ikinci = paneldeki_saatler(*p);

        p->btn_baska_saatler->click();
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p) && paneldeki_saatler(*p) != ikinci, 10000);
        const auto ucuncu = paneldeki_saatler(*p);
        QVERIFY(ucuncu != ilk);

        p->btn_pdf->click();
        QCOMPARE(acilanlar.size(), 2);
        QCOMPARE(dosyadaki_saatler(acilanlar.last()), ucuncu.first);
        QCOMPARE(dosyadaki_saatler(anahtar_yolu(acilanlar.last())), ucuncu.second);
        QVERIFY(bildirimler.isEmpty());
    }

    void her_cekilis_onizlemeyi_yeniler_data() {
        QTest::addColumn<Cekilis>("cekilis");
        QTest::newRow("'Random Oluştur' draws the type already chosen") << Cekilis::AyniTur;
        QTest::newRow("'Random Oluştur' draws another type") << Cekilis::BaskaTur;
        QTest::newRow("'Başka Saatler'") << Cekilis::BaskaSaatler;
        QTest::newRow("'PDF Yaz'") << Cekilis::PdfYaz;
        QTest::newRow("the workbench's PDF button") << Cekilis::TezgahtanPdf;
    }

    // Whatever draws from the generator, the panel and the large window then show, pixel for
    // pixel, the pages of the set the next write makes, and the next "PDF Yaz" writes the times
    // they show.
    void her_cekilis_onizlemeyi_yeniler() {
        QFETCH(Cekilis, cekilis);
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->mutfak->tasarimi_uygula(renkli_ayarlar(saat::Karisik, 10),
                                   TezgahPenceresi::TurDahil::Evet);
        const bool rastgele = cekilis == Cekilis::AyniTur || cekilis == Cekilis::BaskaTur;
        if (rastgele)
            p->siradaki_takim->uretec_ayarla(
                QRandomGenerator(rastgele_tur_tohumu(saat::Karisik, cekilis == Cekilis::AyniTur)));
        QTRY_VERIFY_WITH_TIMEOUT(panel_siradakini_gosterir(*p), 10000);
        p->sayfa_seridi->sayfa_secildi(0);
        KagitOnizleme *w = p->kagit_onizleme;
        QTRY_VERIFY_WITH_TIMEOUT(!w->resim_etiketi->pixmap().isNull(), 10000);
        const int yukseklik = w->resim_etiketi->pixmap().height();
        const auto onceki = paneldeki_saatler(*p);

        switch (cekilis) {
        case Cekilis::AyniTur:
        case Cekilis::BaskaTur:
            p->btn_random->click();
            QCOMPARE(p->mutfak->combo_tur->currentText() == saat::Karisik,
                     cekilis == Cekilis::AyniTur);
            break;
        case Cekilis::BaskaSaatler:
            p->btn_baska_saatler->click();
            break;
        case Cekilis::PdfYaz:
            p->btn_pdf->click();
            break;
        case Cekilis::TezgahtanPdf:
            p->mutfak->btn_hizli_pdf->click();
            break;
        }
        const qsizetype yazilan = acilanlar.size();
        QTRY_VERIFY_WITH_TIMEOUT(panel_siradakini_gosterir(*p) && paneldeki_saatler(*p) != onceki,
                                 10000);
        const auto gosterilen = paneldeki_saatler(*p);
        QTRY_COMPARE_WITH_TIMEOUT(gorunen(w->resim_etiketi),
                                  rgb(sayfa_resmi(siradaki_takim(*p).front(), 0, yukseklik)),
                                  10000);

        p->btn_pdf->click();
        QCOMPARE(acilanlar.size(), yazilan + 1);
        QCOMPARE(dosyadaki_saatler(acilanlar.last()), gosterilen.first);
        QCOMPARE(dosyadaki_saatler(anahtar_yolu(acilanlar.last())), gosterilen.second);
        QVERIFY(bildirimler.isEmpty());
    }

    // A type checked to be asked with the chosen one: the panel shows whole and half hours in turn,
    // and the next click writes those very clocks.
    void birlikte_turler_panelde_ve_dosyada() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->mutfak->tasarimi_uygula(renkli_ayarlar(saat::TamSaat, 10),
                                   TezgahPenceresi::TurDahil::Evet);
        p->mutfak->birlikte_turler->kutular().at(saat::turler().indexOf(saat::Yarim))->click();
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p) &&
                                     p->sayfa_seridi->belgeler().front().ayarlar.birlikte_turler ==
                                         QStringList{saat::Yarim},
                                 10000);

        const auto panel = paneldeki_saatler(*p);
        QCOMPARE(panel.first.size(), 9);
        for (int i = 0; i < panel.first.size(); ++i)
            QCOMPARE(panel.first[i].second, i % 2 == 0 ? 0 : 30);
        p->btn_pdf->click();
        QCOMPARE(acilanlar.size(), 1);
        QCOMPARE(dosyadaki_saatler(acilanlar.last()), panel.first);
        QCOMPARE(dosyadaki_saatler(anahtar_yolu(acilanlar.last())), panel.second);
        QVERIFY(bildirimler.isEmpty());
    }

    // A click on the panel's first key page opens the window there; the workbench's button opens
    // the same window.
    void pencere_paneldeki_sayfada_ve_tezgahtan_acilir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        const QList<QLabel *> basliklar = p->sayfa_seridi->baslik_etiketleri;
        const auto anahtar = std::find_if(basliklar.cbegin(), basliklar.cend(), [](QLabel *b) {
            return b->text() == QStringLiteral("Cevap Anahtarı 1");
        });
        QVERIFY(anahtar != basliklar.cend());
        const int sira = int(anahtar - basliklar.cbegin());
        QTest::mouseClick(p->sayfa_seridi->sayfa_etiketleri[sira], Qt::LeftButton);
        KagitOnizleme *w = p->kagit_onizleme;
        QVERIFY(w->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w->baslik_etiketi->text(), QStringLiteral("Cevap Anahtarı 1"),
                                  10000);
        QCOMPARE(w->sayfa(), sira);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());

        p->mutfak->show();
        p->mutfak->btn_kagidi_onizle->click();
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), p->mutfak.get());
        QTRY_COMPARE_WITH_TIMEOUT(w->baslik_etiketi->text(), QStringLiteral("Cevap Anahtarı 1"),
                                  10000);
        // While the window is open, a workbench setting reaches it too.
        const QImage onceki = gorunen(w->resim_etiketi);
        p->mutfak->combo_rakam->setCurrentText(saat::RomenRakami);
        QTRY_VERIFY_WITH_TIMEOUT(gorunen(w->resim_etiketi) != onceki, 10000);
        const std::vector<BelgeTanimi> beklenen = siradaki_takim(*p);
        QCOMPARE(gorunen(w->resim_etiketi), rgb(sayfa_resmi(beklenen.at(1), 0, onceki.height())));
    }

    // A question too long to write shows, in the panel and the large window, what "PDF Yaz" would
    // say instead of pages it would not write; shortened again, the pages come back.
    void sigmayan_soru_sayfa_yerine_uyari_gosterir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        p->sayfa_seridi->sayfa_secildi(0);
        KagitOnizleme *w = p->kagit_onizleme;
        QTRY_VERIFY_WITH_TIMEOUT(!w->resim_etiketi->pixmap().isNull(), 10000);

        const QString kisa = p->soru_koku_input->toPlainText();
        p->soru_koku_input->setPlainText(QStringLiteral("Saat kaç? ").repeated(60));
        const std::optional<QString> uyari = soru::sigmiyor(p->ayarlari_topla().soru_koku);
        QVERIFY(uyari);
        QTRY_VERIFY_WITH_TIMEOUT(p->sayfa_seridi->uyari_etiketi->isVisible(), 10000);
        QCOMPARE(p->sayfa_seridi->uyari_etiketi->text(), *uyari);
        QTRY_VERIFY_WITH_TIMEOUT(p->sayfa_seridi->sayfa_etiketleri.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->resim_etiketi->text(), *uyari, 10000);
        QVERIFY(w->resim_etiketi->pixmap().isNull());
        QVERIFY(w->baslik_etiketi->text().isEmpty());

        p->soru_koku_input->setPlainText(kisa);
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        QVERIFY(!p->sayfa_seridi->uyari_etiketi->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w->resim_etiketi->pixmap().isNull(), 10000);
        QCOMPARE(w->baslik_etiketi->text(), QStringLiteral("Sayfa 1"));
    }

    // A wrong entry of her own times shows, in the panel and the large window, what "PDF Yaz"
    // would say; mended, the pages come back with exactly her times, which the write then writes.
    void yanlis_saatlerim_sayfa_yerine_uyari_gosterir() {
        const auto p = pencere_kur();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        p->mutfak->tasarimi_uygula(renkli_ayarlar(saat::Karisik, 10),
                                   TezgahPenceresi::TurDahil::Evet);
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p), 10000);
        p->sayfa_seridi->sayfa_secildi(0);
        KagitOnizleme *w = p->kagit_onizleme;

        p->mutfak->combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
        p->mutfak->saatlerim_input->setPlainText(QStringLiteral("08:30 12:10 25:70"));
        const QString uyari = QStringLiteral("Saatlerim, 3. saat '25:70': saat 0–23, dakika 0–59 "
                                             "olmalı");
        QTRY_VERIFY_WITH_TIMEOUT(p->sayfa_seridi->uyari_etiketi->isVisible(), 10000);
        QCOMPARE(p->sayfa_seridi->uyari_etiketi->text(), uyari);
        QTRY_VERIFY_WITH_TIMEOUT(p->sayfa_seridi->sayfa_etiketleri.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w->resim_etiketi->text(), uyari, 10000);
        QVERIFY(w->resim_etiketi->pixmap().isNull());

        p->mutfak->saatlerim_input->setPlainText(QStringLiteral("08:30 12:10 15:20"));
        QTRY_VERIFY_WITH_TIMEOUT(panel_guncel(*p) && !p->sayfa_seridi->uyari_etiketi->isVisible(),
                                 10000);
        const Saatler beklenen{{8, 30}, {12, 10}, {3, 20}, {-1, 0}, {-1, 0},
                               {-1, 0}, {-1, 0},  {-1, 0}, {-1, 0}};
        QCOMPARE(paneldeki_saatler(*p).first, beklenen);
        QCOMPARE(paneldeki_saatler(*p).second, beklenen);
        p->btn_pdf->click();
        QCOMPARE(acilanlar.size(), 1);
        QCOMPARE(dosyadaki_saatler(acilanlar.last()), beklenen);
        QVERIFY(bildirimler.isEmpty());
    }
};

QTEST_MAIN(TestSayfaOnizlemesi)
#include "tst_sayfa_onizlemesi.moc"
