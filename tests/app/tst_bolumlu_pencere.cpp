// A sheet of sections made through the real windows as the teacher makes it: clicked together in
// the workbench, written by "PDF Yaz" and read back from the files; her questions printed where
// she typed them; a wrong time of a later section named; saved, and back the same after a
// restart, a restore and a recall.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "birimler.h"
#include "birlikte_turler.h"
#include "bolum_listesi.h"
#include "bolumler.h"
#include "cikti_adlari.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "pencere_ortami.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "saatlerim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr quint32 Tohum = 20250307;
const QString IkinciSoru = QStringLiteral("Saatleri kurunuz ve çiziniz.");

struct Kadran {
    int sayfa;
    QRectF kutu; // the ring, points, origin top left
};

// Every dial of the document in reading order, page by page.
QList<Kadran> kadranlari(const YazilanKagit &k) {
    QList<Kadran> liste;
    for (int s = 0; s < k.sayfa_sayisi(); ++s) {
        QList<QRectF> sayfadaki = sayfa_cizimi(*k.sayfa(s)).kadranlar;
        std::sort(sayfadaki.begin(), sayfadaki.end(), [](const QRectF &a, const QRectF &b) {
            const int sa = qRound(a.top() / 10), sb = qRound(b.top() / 10);
            return sa != sb ? sa < sb : a.left() < b.left();
        });
        for (const QRectF &d : sayfadaki)
            liste << Kadran{s, d};
    }
    return liste;
}

OkunanSaat okunan(const YazilanKagit &k, const Kadran &d) {
    const QImage resim = k.sayfa(d.sayfa)->renderToImage(Dpi, Dpi);
    const double r = d.kutu.width() / 2 / (1 + 1.5 / (2.2 * cm));
    return saati_oku(resim, {d.kutu.center().x(), 842.0 - d.kutu.center().y()}, r, false);
}

// The heading of section `no`: "n." at the left margin with the first words of its question on
// its line; nullopt when the page has none.
std::optional<QRectF> baslik(const YazilanKagit &k, int sayfa, int no, const QString &soru) {
    const QList<Kelime> sozcukler = kelimeler(*k.sayfa(sayfa));
    const std::optional<QRectF> soru_kutusu =
        ifade_kutusu(sozcukler, soru.split(u' ').mid(0, 3).join(u' '));
    for (const Kelime &w : sozcukler)
        if (w.metin == QString::number(no) + u'.' && qAbs(w.kutu.left() - 1 * cm) < 0.5 &&
            soru_kutusu && qAbs(soru_kutusu->bottom() - w.kutu.bottom()) < 1)
            return w.kutu;
    return std::nullopt;
}

void dokunmaz(const YazilanKagit &k) {
    const QStringList cakisan = belgede_cakisanlar(k);
    QVERIFY2(cakisan.isEmpty(), qPrintable(cakisan.join(", ")));
}

YazilanKagit dosyadan(const QString &yol) {
    KagitSonucu sonuc;
    sonuc.dosya_yolu = yol;
    sonuc.durum = KagitDurumu::Yazildi;
    return yukle(sonuc);
}

QString anahtar_yolu(QString kagit) {
    return kagit.replace(cikti_adi::Uzanti, cikti_adi::AnahtarEki + cikti_adi::Uzanti);
}

QByteArray baytlar(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? tarihsiz(f.readAll()) : QByteArray();
}

// Six "Saati Oku" clocks of whole and half hours, three "Saati Göster" clocks with the question
// she types for them, two "Geçen Süreyi Bul" questions; red and blue hands, to be read back.
void uc_bolum_kur(TezgahPenceresi &t) {
    t.renk_diyalogu = [] { return Kirmizi; };
    t.btn_akrep_renk->click();
    t.renk_diyalogu = [] { return Mavi; };
    t.btn_yelkovan_renk->click();
    t.spin_saat_sayisi->setValue(6);
    t.birlikte_turler->kutular().at(saat::turler().indexOf(saat::Yarim))->click();
    t.bolum_listesi->btn_ekle->click();
    t.combo_etkinlik->setCurrentText(etkinlik::SaatiGoster);
    t.spin_saat_sayisi->setValue(3);
    // Typed over the exercise's question, as a keyboard with Turkish letters types it.
    t.soru_alani->metin->selectAll();
    t.soru_alani->metin->insertPlainText(IkinciSoru);
    t.bolum_listesi->btn_ekle->click();
    t.combo_etkinlik->setCurrentText(etkinlik::GecenSureyiBul);
    t.spin_saat_sayisi->setValue(2);
}

} // namespace

class TestBolumluPencere : public QObject, PencereOrtami {
    Q_OBJECT

    std::unique_ptr<AnalogSaatSistemi> pencere_kur() {
        auto p = std::make_unique<AnalogSaatSistemi>([] { return sabit_an(); });
        p->dosya_ac = kaydeden_goruntuleyici();
        p->siradaki_takim->uretec_ayarla(QRandomGenerator(Tohum));
        return p;
    }

    // "PDF Yaz" with the generator seeded afresh: the sheet it wrote, or empty.
    QString yaz(AnalogSaatSistemi &p) {
        p.siradaki_takim->uretec_ayarla(QRandomGenerator(Tohum));
        const qsizetype once = acilanlar.size();
        p.btn_pdf->click();
        return acilanlar.size() > once ? acilanlar.last() : QString();
    }

  private Q_SLOTS:
    void initTestCase() { mesajlari_kaydet(); }

    void init() { QVERIFY(yeni_ev()); }

    // Each section's number and question over its own clocks, of its own types, nothing touching;
    // the key the same pages with the answers; the band counting the eleven questions.
    void uc_bolum_yazilir() {
        const auto p = pencere_kur();
        uc_bolum_kur(*p->mutfak);
        // The first section's question, typed in the workbench, is the main window's.
        p->mutfak->bolum_listesi->liste->setCurrentRow(0);
        p->mutfak->soru_alani->metin->moveCursor(QTextCursor::End);
        p->mutfak->soru_alani->metin->insertPlainText(QStringLiteral(" Yazınız."));
        const QString ilk_soru = varsayilan_ayarlar().soru_koku + QStringLiteral(" Yazınız.");
        QCOMPARE(p->soru_koku_input->toPlainText(), ilk_soru);

        const QString yol = yaz(*p);
        QVERIFY2(!yol.isEmpty(), qPrintable(bildirimler.join(u'\n')));
        QVERIFY2(bildirimler.isEmpty(), qPrintable(bildirimler.join(u'\n')));
        const YazilanKagit kagit = dosyadan(yol);
        const YazilanKagit anahtar = dosyadan(anahtar_yolu(yol));
        QVERIFY(kagit.belge && anahtar.belge);
        dokunmaz(kagit);
        dokunmaz(anahtar);

        const QList<Kadran> k_kadran = kadranlari(kagit);
        const QList<Kadran> a_kadran = kadranlari(anahtar);
        QCOMPARE(k_kadran.size(), 6 + 3 + 2 * 2);
        QCOMPARE(a_kadran.size(), k_kadran.size());
        const QStringList sorular{ilk_soru, IkinciSoru,
                                  etkinlik::varsayilan_soru_koku(etkinlik::GecenSureyiBul)};
        const int ilk_kadran[] = {0, 6, 9};
        for (const YazilanKagit *belge : {&kagit, &anahtar}) {
            const QList<Kadran> &d = belge == &kagit ? k_kadran : a_kadran;
            for (int b = 0; b < 3; ++b) {
                const Kadran &ilk = d[ilk_kadran[b]];
                const std::optional<QRectF> kutu = baslik(*belge, ilk.sayfa, b + 1, sorular[b]);
                QVERIFY2(kutu, qPrintable(QStringLiteral("section %1").arg(b + 1)));
                QVERIFY(kutu->bottom() < ilk.kutu.top());
                if (b > 0 && d[ilk_kadran[b] - 1].sayfa == ilk.sayfa)
                    QVERIFY(kutu->top() > d[ilk_kadran[b] - 1].kutu.bottom());
            }
        }
        // The key mirrors the sheet, dial for dial.
        for (qsizetype i = 0; i < k_kadran.size(); ++i) {
            QCOMPARE(a_kadran[i].sayfa, k_kadran[i].sayfa);
            QVERIFY(QLineF(a_kadran[i].kutu.center(), k_kadran[i].kutu.center()).length() < 1);
        }
        // Whole and half hours, the six of the first section shared out evenly between them; the
        // start clocks of the elapsed times too.
        QList<int> ilk_bolum;
        for (qsizetype i = 0; i < a_kadran.size(); ++i) {
            const OkunanSaat s = okunan(anahtar, a_kadran[i]);
            QVERIFY2(s.akrep_yelkovan, qPrintable(QString::number(i)));
            if (i < 6)
                ilk_bolum << s.dakika;
            if (i < 9 || i % 2 == 1)
                QVERIFY2(s.dakika == 0 || s.dakika == 30, qPrintable(QString::number(i)));
        }
        std::sort(ilk_bolum.begin(), ilk_bolum.end());
        QCOMPARE(ilk_bolum, (QList<int>{0, 0, 0, 30, 30, 30}));

        const QString son = sayfa_metni(*kagit.sayfa(a_kadran.last().sayfa));
        QVERIFY2(son.contains(QStringLiteral("10-11 Doğru (Çok İyi)")), qPrintable(son));
    }

    // "PDF Yaz" refuses a wrong time of the second section, naming the section, and writes
    // nothing.
    void ikinci_bolumun_yanlis_saati_adlanir() {
        const auto p = pencere_kur();
        TezgahPenceresi &t = *p->mutfak;
        t.bolum_listesi->btn_ekle->click();
        t.combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
        t.saatlerim_input->setPlainText(QStringLiteral("08:30 25:70"));
        QVERIFY(yaz(*p).isEmpty());
        const QString mesaj =
            QStringLiteral("2. bölüm: Saatlerim, 2. saat '25:70': saat 0–23, dakika 0–59 olmalı");
        QCOMPARE(bildirimler, QStringList{QStringLiteral("Saatlerim okunamadı:") + mesaj});
        QCOMPARE(p->durum_cubugu->currentMessage(), mesaj);
        QVERIFY(!QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar"))).exists() ||
                QDir(ev->filePath(QStringLiteral("Desktop/Çıktılar")))
                    .entryList(QDir::Files)
                    .isEmpty());
    }

    // Saved, the program closed and opened again on the same database: "DB Geri Yükle" brings
    // back the very sheet, file for file, and the recall by type its sections.
    void kaydedilen_bolumler_geri_gelir() {
        CalismaAyarlari kaydedilen;
        QByteArray ilk_kagit;
        QByteArray ilk_anahtar;
        {
            const auto p = pencere_kur();
            uc_bolum_kur(*p->mutfak);
            TezgahPenceresi &t = *p->mutfak;
            t.combo_saat_kaynagi->setCurrentText(saatlerim::BenimYazdiklarim);
            t.saatlerim_input->setPlainText(QStringLiteral("08:30-09:10 13:00-13:45"));
            p->btn_db_save->click();
            kaydedilen = p->ayarlari_topla();
            QCOMPARE(bolum::sayisi(kaydedilen), 3);
            const QString yol = yaz(*p);
            QVERIFY2(!yol.isEmpty(), qPrintable(bildirimler.join(u'\n')));
            ilk_kagit = baytlar(yol);
            ilk_anahtar = baytlar(anahtar_yolu(yol));
        }
        {
            const auto p = pencere_kur();
            QCOMPARE(bolum::sayisi(p->ayarlari_topla()), 1);
            p->btn_db_load->click();
            QCOMPARE(p->ayarlari_topla(), kaydedilen);
            QCOMPARE(p->mutfak->bolum_listesi->liste->count(), 3);
            QCOMPARE(p->mutfak->bolum_listesi->liste->item(2)->text(),
                     QStringLiteral("3. Geçen Süreyi Bul – 2 soru – Benim Yazdıklarım"));
            const QString yol = yaz(*p);
            QVERIFY(!yol.isEmpty());
            QVERIFY(!ilk_kagit.isEmpty());
            QCOMPARE(baytlar(yol), ilk_kagit);
            QCOMPARE(baytlar(anahtar_yolu(yol)), ilk_anahtar);
        }
        {
            const auto p = pencere_kur();
            p->mutfak->btn_son_ayarlar->click();
            const CalismaAyarlari getirilen = p->ayarlari_topla();
            QCOMPARE(getirilen.ek_bolumler, kaydedilen.ek_bolumler);
            QCOMPARE(bolum::al(getirilen, 0).birlikte_turler,
                     bolum::al(kaydedilen, 0).birlikte_turler);
        }
        QVERIFY2(bildirimler.isEmpty(), qPrintable(bildirimler.join(u'\n')));
    }
};

QTEST_MAIN(TestBolumluPencere)
#include "tst_bolumlu_pencere.moc"
