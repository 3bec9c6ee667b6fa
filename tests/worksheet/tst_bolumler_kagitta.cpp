// A sheet of sections read back from the files written: each section's number and question above
// its own clocks, nothing on a page touching anything else, the key mirroring the sheet, the band
// counting every question, a section that does not fit starting a page, each group's own times
// in every section, the topic naming the sheet's clock types, and the limits refusing to write.

#include "belge_cizimi.h"
#include "birimler.h"
#include "bolum_ornegi.h"
#include "bolumler.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_takimi.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "sayfa_resimleri.h"
#include "soru_koku.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
const QString Bant = QStringLiteral("SÜREÇ ODAKLI DEĞERLENDİRME ÖLÇEĞİ");

// Six "Saati Oku" clocks, three "Saati Göster" and two "Geçen Süreyi Bul" questions.
CalismaAyarlari uc_bolum() {
    CalismaAyarlari a = renkli_ayarlar(saat::TamSaat, 6);
    a.ek_bolumler << bolum_ornegi(etkinlik::SaatiGoster, 3, saat::Yarim)
                  << bolum_ornegi(etkinlik::GecenSureyiBul, 2, saat::CeyrekGece);
    return a;
}

// A heading or a dial, where the page shows it.
struct Gorulen {
    int sayfa;
    QString ne;  // "1.", "2.", ... or "o" for a dial
    QRectF kutu; // points, origin top left
    OkunanSaat saat;
    QString alti; // the words just below a dial
};

QString altindaki(const QList<Kelime> &kelimeler, const QRectF &kadran) {
    QStringList metin;
    for (const Kelime &k : kelimeler)
        if (qAbs(k.kutu.center().x() - kadran.center().x()) < kadran.width() / 2 &&
            k.kutu.top() > kadran.bottom() && k.kutu.top() < kadran.bottom() + 1.6 * cm)
            metin << k.metin;
    return metin.join(QLatin1Char(' '));
}

// The headings ("n." at the left margin, followed on its line by the first words of its question)
// and the dials of the clock pages, in reading order.
QList<Gorulen> gorulenler(const YazilanKagit &k, const CalismaAyarlari &ayarlar) {
    const QList<CalismaAyarlari> bolumler = bolum::hepsi(ayarlar);
    QList<Gorulen> liste;
    for (int s = 0; s < k.sayfa_sayisi(); ++s) {
        const std::unique_ptr<Poppler::Page> sayfa = k.sayfa(s);
        const QList<Kelime> sozcukler = kelimeler(*sayfa);
        const QImage resim = sayfa->renderToImage(Dpi, Dpi);
        QList<Gorulen> bu_sayfa;
        for (const QRectF &d : sayfa_cizimi(*sayfa).kadranlar) {
            const double r = d.width() / 2 / (1 + 1.5 / (2.2 * cm));
            bu_sayfa << Gorulen{
                s, QStringLiteral("o"), d,
                saati_oku(resim, {d.center().x(), 842.0 - d.center().y()}, r, false),
                altindaki(sozcukler, d)};
        }
        for (qsizetype b = 0; b < bolumler.size(); ++b) {
            const QString no = QString::number(b + 1) + QLatin1Char('.');
            const QStringList soru = soru::satirlari(bolumler[b].soru_koku).first().split(' ');
            const auto soru_kutusu = ifade_kutusu(sozcukler, soru.mid(0, 3).join(' '));
            for (const Kelime &w : sozcukler)
                if (w.metin == no && qAbs(w.kutu.left() - 1 * cm) < 0.5 && soru_kutusu &&
                    qAbs(soru_kutusu->bottom() - w.kutu.bottom()) < 1 &&
                    qAbs(soru_kutusu->left() - 2.8 * cm) < 0.5)
                    bu_sayfa << Gorulen{s, no, w.kutu, {}, {}};
        }
        std::sort(bu_sayfa.begin(), bu_sayfa.end(), [](const Gorulen &a, const Gorulen &b) {
            const int sa = qRound(a.kutu.top() / 10), sb = qRound(b.kutu.top() / 10);
            return sa != sb ? sa < sb : a.kutu.left() < b.kutu.left();
        });
        liste << bu_sayfa;
    }
    return liste;
}

QString sira(const QList<Gorulen> &liste) {
    QStringList s;
    for (const Gorulen &g : liste)
        s << g.ne;
    return s.join(QLatin1Char(' '));
}

QList<int> baslik_sayfalari(const QList<Gorulen> &liste) {
    QList<int> sayfalar;
    for (const Gorulen &g : liste)
        if (g.ne != QStringLiteral("o"))
            sayfalar << g.sayfa;
    return sayfalar;
}

QList<Gorulen> kadranlar(const QList<Gorulen> &liste) {
    QList<Gorulen> d;
    std::copy_if(liste.cbegin(), liste.cend(), std::back_inserter(d),
                 [](const Gorulen &g) { return g.ne == QStringLiteral("o"); });
    return d;
}

QString okunan(const OkunanSaat &s) {
    return s.akrep_yelkovan ? QStringLiteral("%1:%2").arg(s.saat).arg(s.dakika, 2, 10, QChar('0'))
                            : QStringLiteral("ibresiz");
}

// "01:30" as the dial shows it: "1:30".
QString kadranda(const QString &rakamla) {
    const QStringList p = rakamla.split(QLatin1Char(':'));
    const int saat = p.value(0).toInt() % 12;
    return QStringLiteral("%1:%2").arg(saat == 0 ? 12 : saat).arg(p.value(1));
}

void dokunmaz(const YazilanKagit &k) {
    const QStringList cakisan = belgede_cakisanlar(k);
    QVERIFY2(cakisan.isEmpty(), qPrintable(cakisan.join(", ")));
}

} // namespace

class BolumlerKagitta : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    // The three sections in order, the second below the first on page 1, the third on page 2
    // with the band counting all eleven questions; the key the same pages with the answers.
    void uc_bolum_kagit_ve_anahtar() {
        const CalismaAyarlari ayarlar = uc_bolum();
        const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev());
        QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.kagit.sonuc.hata));
        QCOMPARE(c.kagit.sayfa_sayisi(), 3); // two clock pages and the class list
        QCOMPARE(c.anahtar.sayfa_sayisi(), 2);

        const QList<Gorulen> kagit = gorulenler(c.kagit, ayarlar);
        const QList<Gorulen> anahtar = gorulenler(c.anahtar, ayarlar);
        QCOMPARE(sira(kagit), QStringLiteral("1. o o o o o o 2. o o o 3. o o o o"));
        QCOMPARE(baslik_sayfalari(kagit), (QList<int>{0, 0, 1}));
        QCOMPARE(sira(anahtar), sira(kagit));
        QCOMPARE(baslik_sayfalari(anahtar), baslik_sayfalari(kagit));
        dokunmaz(c.kagit);
        dokunmaz(c.anahtar);

        const QList<Gorulen> d_kagit = kadranlar(kagit);
        const QList<Gorulen> d_anahtar = kadranlar(anahtar);
        QCOMPARE(d_anahtar.size(), d_kagit.size());
        for (qsizetype i = 0; i < d_kagit.size(); ++i) {
            QCOMPARE(d_anahtar[i].sayfa, d_kagit[i].sayfa);
            QVERIFY(qAbs(d_anahtar[i].kutu.center().y() - d_kagit[i].kutu.center().y()) < 1);
            QVERIFY(qAbs(d_anahtar[i].kutu.center().x() - d_kagit[i].kutu.center().x()) < 1);
            // "Saati Göster" gives the time in digits; the key draws it.
            const bool gosterilen = i >= 6 && i < 9;
            const QString sorulan =
                gosterilen ? kadranda(d_kagit[i].alti) : okunan(d_kagit[i].saat);
            QCOMPARE(okunan(d_kagit[i].saat) == QStringLiteral("ibresiz"), gosterilen);
            QCOMPARE(okunan(d_anahtar[i].saat), sorulan);
        }
        // Each section's clock type: whole hours, half hours, and quarters past (the start clocks;
        // the end clocks a number of quarters later).
        for (qsizetype i = 0; i < d_anahtar.size(); ++i) {
            const int dakika = d_anahtar[i].saat.dakika;
            if (i < 9 || i % 2 == 1)
                QCOMPARE(dakika, i < 6 ? 0 : i < 9 ? 30 : 15);
            else
                QCOMPARE(dakika % 15, 0);
        }

        QVERIFY(!sayfa_metni(*c.kagit.sayfa(0)).contains(Bant));
        const QString son = sayfa_metni(*c.kagit.sayfa(1));
        QVERIFY(son.contains(Bant));
        QVERIFY2(son.contains(QStringLiteral("10-11 Doğru (Çok İyi)")), qPrintable(son));
        for (int s = 0; s < c.anahtar.sayfa_sayisi(); ++s)
            QVERIFY(!sayfa_metni(*c.anahtar.sayfa(s)).contains(Bant));
        QVERIFY(!sayfa_metni(*c.kagit.sayfa(0)).contains(QStringLiteral("SORU:")));

        // The screen shows the very pages written.
        const std::vector<BelgeTanimi> takim = kagit_okuma::takim(ayarlar, QRandomGenerator(7));
        QCOMPARE(sayfa_sayisi(takim.at(0)), c.kagit.sayfa_sayisi());
        QCOMPARE(sayfa_sayisi(takim.at(1)), c.anahtar.sayfa_sayisi());
    }

    // After two rows of clocks the next heading and its row would reach into the band's room on
    // what would be the last page: the section starts the next page at its top.
    void sigmayan_bolum_yeni_sayfada() {
        CalismaAyarlari ayarlar = renkli_ayarlar(saat::TamSaat, 6);
        ayarlar.ek_bolumler << bolum_ornegi(etkinlik::SaatiGoster, 3, saat::Yarim);
        const YazilanKagit k = yaz(ayarlar, evler.yeni_ev());
        QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
        const QList<Gorulen> g = gorulenler(k, ayarlar);
        QCOMPARE(sira(g), QStringLiteral("1. o o o o o o 2. o o o"));
        QCOMPARE(baslik_sayfalari(g), (QList<int>{0, 1}));
        const QList<Kelime> ikinci = kelimeler(*k.sayfa(1));
        const auto soru = ifade_kutusu(ikinci, QStringLiteral("Aşağıdaki saatlerin altında"));
        QVERIFY(soru);
        // Where "SORU: " stands on a sheet of one section.
        QVERIFY(qAbs(842.0 - soru->bottom() - (soru::IlkTaban - 0.212 * soru::Punto)) < 1);
        QVERIFY(sayfa_metni(*k.sayfa(1)).contains(QStringLiteral("9-9 Doğru (Çok İyi)")));
        dokunmaz(k);
    }

    // Every group has its own times in every section, and its sheet shows them.
    void gruplar_her_bolumde_kendi_saatleri() {
        CalismaAyarlari ayarlar = uc_bolum();
        ayarlar.grup_sayisi = 3;
        const std::vector<BelgeTanimi> takim = kagit_okuma::takim(ayarlar, QRandomGenerator(7));
        QList<QList<Soru>> gruplar;
        for (const BelgeTanimi &b : takim)
            if (b.tur == BelgeTuru::Kagit)
                gruplar << b.sorular;
        QCOMPARE(gruplar.size(), 3);
        for (const auto &[bas, adet] : {std::pair{0, 6}, {6, 3}, {9, 2}})
            for (int g = 1; g < 3; ++g)
                for (int h = 0; h < g; ++h)
                    QVERIFY(gruplar[g].mid(bas, adet) != gruplar[h].mid(bas, adet));

        QRandomGenerator rastgele(7);
        const QList<KagitVeAnahtar> yazilan =
            gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
        QCOMPARE(yazilan.size(), 3);
        for (int g = 0; g < 3; ++g) {
            const YazilanKagit k = yukle(yazilan[g].kagit);
            QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
            const QList<Gorulen> d = kadranlar(gorulenler(k, ayarlar));
            QCOMPARE(d.size(), 13);
            for (int i = 6; i < 9; ++i)
                QCOMPARE(d[i].alti, rakamla(gruplar[g][i].baslangic));
        }
    }

    // The topic names each clock type of the sheet once, in the order of its sections, and stays
    // clear of the name box, the group label and the key's teacher line.
    void konu_data() {
        QTest::addColumn<QStringList>("turler");
        QTest::addColumn<int>("grup_sayisi");
        QTest::addColumn<QString>("konu");
        QTest::newRow("three types") << QStringList{saat::TamSaat, saat::Yarim, saat::CeyrekGece}
                                     << 1 << QStringLiteral("KONU: TAM SAAT, YARIM, ÇEYREK GEÇE");
        QTest::newRow("a type twice is named once")
            << QStringList{saat::CeyrekKala, saat::TamSaat, saat::CeyrekKala} << 2
            << QStringLiteral("KONU: ÇEYREK KALA, TAM SAAT");
        QTest::newRow("all six, with groups") << saat::turler() << 2 << QStringLiteral("KONU:");
    }
    void konu() {
        QFETCH(QStringList, turler);
        QFETCH(int, grup_sayisi);
        QFETCH(QString, konu);
        CalismaAyarlari ayarlar = renkli_ayarlar(turler.first(), 1);
        for (const QString &t : turler.mid(1))
            ayarlar.ek_bolumler << bolum_ornegi(etkinlik::SaatiOku, 1, t);
        ayarlar.grup_sayisi = grup_sayisi;
        ayarlar.ogretmen = QStringLiteral("Zorvik Öğretmen Çok Uzun Adlı Bir Öğretmen");
        QRandomGenerator rastgele(7);
        const KagitVeAnahtar ilk =
            gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele).first();
        for (const KagitSonucu &sonuc : {ilk.kagit, ilk.anahtar}) {
            const YazilanKagit k = yukle(sonuc);
            QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
            const QList<Kelime> sozcukler = kelimeler(*k.sayfa(0));
            const auto kutu = ifade_kutusu(sozcukler, konu);
            QVERIFY2(kutu, qPrintable(sayfa_metni(*k.sayfa(0))));
            QVERIFY(qAbs(kutu->right() - (W - 1.5 * cm)) < 2 || konu == QStringLiteral("KONU:"));
            QVERIFY(kutu->left() > 7.2 * cm);
            QVERIFY(cakisanlar(sayfa_cizimi(*k.sayfa(0)).seyler).isEmpty());
            if (grup_sayisi > 1) {
                const auto etiket = ifade_kutusu(sozcukler, QStringLiteral("A GRUBU"));
                QVERIFY(etiket);
                QVERIFY(kutu->left() > etiket->right());
            }
        }
    }

    // Beyond the limits nothing is written, and the teacher is told the limit.
    void sinir_asilinca_yazilmaz_data() {
        QTest::addColumn<QList<int>>("sayilar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("seven sections") << QList<int>(7, 1) << bolum::bolum_siniri_metni();
        QTest::newRow("57 questions") << QList<int>{30, 20, 7} << bolum::soru_siniri_metni(57);
    }
    void sinir_asilinca_yazilmaz() {
        QFETCH(QList<int>, sayilar);
        QFETCH(QString, mesaj);
        CalismaAyarlari ayarlar = renkli_ayarlar(saat::TamSaat, sayilar.first());
        for (const int n : sayilar.mid(1))
            ayarlar.ek_bolumler << bolum_ornegi(etkinlik::SaatiOku, n, saat::Yarim);
        const QString ev = evler.yeni_ev();
        QRandomGenerator rastgele(7);
        const QList<KagitVeAnahtar> sonuc =
            gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
        QCOMPARE(sonuc.size(), 1);
        QCOMPARE(sonuc.first().kagit.durum, KagitDurumu::Yazilamadi);
        QCOMPARE(sonuc.first().kagit.hata, mesaj);
        QCOMPARE(sonuc.first().anahtar.durum, KagitDurumu::Denenmedi);
        QVERIFY(!QDir(masaustu(ev)).exists(QStringLiteral("Çıktılar")));
        QCOMPARE(soru::sigmiyor(ayarlar), std::optional<QString>(mesaj));
    }

    // Each section's question may have six lines; a longer one is named by its section.
    void soru_koku_bolum_basina() {
        CalismaAyarlari ayarlar = uc_bolum();
        const QString alti_satir =
            QStringList(16 * soru::EnFazlaSatir, QStringLiteral("saat")).join(QLatin1Char(' '));
        ayarlar.ek_bolumler[1].soru_koku = alti_satir;
        QCOMPARE(soru::sigmiyor(ayarlar), std::nullopt);
        ayarlar.ek_bolumler[1].soru_koku = alti_satir + QStringLiteral(" saat saat saat");
        QCOMPARE(soru::sigmiyor(ayarlar).value_or(QString()),
                 QStringLiteral("3. bölüm: ") + *soru::sigmiyor(ayarlar.ek_bolumler[1].soru_koku));
        CalismaAyarlari tek = varsayilan_ayarlar();
        tek.soru_koku = ayarlar.ek_bolumler[1].soru_koku;
        QCOMPARE(soru::sigmiyor(tek), soru::sigmiyor(tek.soru_koku));
    }

  private:
    GeciciEvler evler;
};

QTEST_MAIN(BolumlerKagitta)
#include "tst_bolumler_kagitta.moc"
