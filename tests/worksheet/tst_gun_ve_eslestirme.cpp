// The whole day and matching, read back from the files written: the two times of day a clock
// shows, clocks to draw for times after noon, and clocks matched to a shuffled column whose key
// joins each clock to its own time.

#include "birimler.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"

#include <QMap>
#include <QTest>

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;

CalismaAyarlari ayarlar_(const QString &etkinlik, int saat_sayisi,
                         const QString &tur = saat::Karisik) {
    CalismaAyarlari a = renkli_ayarlar(tur, saat_sayisi);
    a.etkinlik = etkinlik;
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    return a;
}

QString gun_ici(const OkunanSaat &s, bool ogleden_sonra) {
    const GunVakti sabah = GunVakti::kadrandan(s.saat, s.dakika);
    return rakamla(ogleden_sonra ? sabah.oniki_saat_sonra() : sabah, Bicim::YirmiDortSaat);
}

// A matching page as a reader sees it: each clock's time (read off its hands) and where its dot
// is, and each text of the right-hand column with where its dot is. Points, origin bottom left.
struct EslestirmeSayfasi {
    QList<OkunanSaat> saatler;
    QList<double> saat_y;
    QList<QString> metinler;
    QList<double> metin_y;
};

EslestirmeSayfasi eslestirme_oku(const YazilanKagit &k, int sayfa) {
    EslestirmeSayfasi s;
    const auto p = k.sayfa(sayfa);
    const QImage resim = p->renderToImage(Dpi, Dpi);
    for (const QRectF &d : sayfa_cizimi(*p).kadranlar) {
        const QPointF m(d.center().x(), 842.0 - d.center().y());
        const double r = d.width() / 2 / (1 + 1.5 / (2.2 * cm));
        s.saatler << saati_oku(resim, m, r, false);
        s.saat_y << m.y();
    }
    // The right-hand column's words, line by line.
    QMap<int, QStringList> satirlar;
    QMap<int, double> satir_y;
    for (const Kelime &w : kelimeler(*p)) {
        if (w.kutu.left() < 13.5 * cm || w.kutu.top() < 5 * cm || 842 - w.kutu.bottom() < 4.5 * cm)
            continue;
        const int anahtar = qRound(w.kutu.center().y() / 4);
        satirlar[anahtar] << w.metin;
        satir_y[anahtar] = 842.0 - w.kutu.center().y();
    }
    for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it) {
        s.metinler << it.value().join(QLatin1Char(' '));
        s.metin_y << satir_y[it.key()];
    }
    return s;
}

// Whether a red line runs from the clock's dot at height `y1` to the column's dot at `y2`: its
// quarter, middle and three-quarter points are red.
bool kirmizi_cizgi(const QImage &resim, double y1, double y2) {
    for (const double t : {0.25, 0.5, 0.75}) {
        const QPointF p = piksel(7.3 * cm + t * 6.4 * cm, y1 + t * (y2 - y1), Dpi);
        if (!yakin(resim.pixel(p.toPoint()), Kirmizi, 90))
            return false;
    }
    return true;
}

QString yazilisi(const OkunanSaat &s, bool okunusla) {
    const GunVakti v = GunVakti::kadrandan(s.saat, s.dakika);
    return okunusla ? okunus(v) : rakamla(v);
}

} // namespace

class TstGunVeEslestirme : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void ogledenOnceVeSonra_keyGivesBothTimesOfTheDial();
    void yirmiDortSaat_halfAfterNoonAndTheKeyDrawsThem();
    void eslestirme_data();
    void eslestirme();
    void eslestirme_pagesDifferByOneRowAtMost_data();
    void eslestirme_pagesDifferByOneRowAtMost();

  private:
    GeciciEvler evler;
};

// The pupil's page: two empty boxes under every clock with their labels; the key: in them the
// dial's time before noon and twelve hours on.
void TstGunVeEslestirme::ogledenOnceVeSonra_keyGivesBothTimesOfTheDial() {
    const YazilanCift c = anahtarli_yaz(
        ayarlar_(etkinlik::OgledenOnceVeSonraYaz, 12, saat::BesinKatlari), evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    const QList<OkunanSaat> saatler = saatleri_oku(c.anahtar, 12);
    QCOMPARE(saatleri_oku(c.kagit, 12).size(), 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(saatin_altindaki_metin(c.kagit, i),
                 QStringLiteral(": : Öğleden önce Öğleden sonra"));
        QVERIFY(saatler[i].akrep_yelkovan);
        const QString beklenen = gun_ici(saatler[i], false) + QLatin1Char(' ') +
                                 gun_ici(saatler[i], true) +
                                 QStringLiteral(" Öğleden önce Öğleden sonra");
        QCOMPARE(saatin_altindaki_metin(c.anahtar, i), beklenen);
    }
    // Hour 12 is just after midnight, or noon.
    QCOMPARE(saatler[11].saat, 12);
    QVERIFY(saatin_altindaki_metin(c.anahtar, 11).startsWith(QStringLiteral("00:")));
    QVERIFY(saatin_altindaki_metin(c.anahtar, 11).contains(QStringLiteral(" 12:")));
}

// About half of a sheet's times fall after noon; the pupil's clocks are bare and the key's hands
// show each box's time on the 12-hour face.
void TstGunVeEslestirme::yirmiDortSaat_halfAfterNoonAndTheKeyDrawsThem() {
    const YazilanCift c =
        anahtarli_yaz(ayarlar_(etkinlik::YirmiDortSaateGoreGoster, 45), evler.yeni_ev(), 9);
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    const QList<OkunanSaat> kagitta = saatleri_oku(c.kagit, 45);
    const QList<OkunanSaat> anahtarda = saatleri_oku(c.anahtar, 45);
    int ogleden_sonra = 0;
    for (int i = 0; i < 45; ++i) {
        QVERIFY(!kagitta[i].akrep_yelkovan);
        const QString kutuda = saatin_altindaki_metin(c.kagit, i);
        const QStringList parca = kutuda.split(QLatin1Char(':'));
        QCOMPARE(parca.size(), 2);
        const int saat24 = parca[0].toInt();
        ogleden_sonra += saat24 >= 12;
        QVERIFY(anahtarda[i].akrep_yelkovan);
        QCOMPARE(gun_ici(anahtarda[i], saat24 >= 12), kutuda);
        QVERIFY(saatin_altindaki_metin(c.anahtar, i)
                    .startsWith(kutuda + (saat24 >= 12 ? QStringLiteral(" Öğleden sonra")
                                                       : QStringLiteral(" Öğleden önce"))));
    }
    QVERIFY2(ogleden_sonra >= 10 && ogleden_sonra <= 35,
             qPrintable(QString::number(ogleden_sonra)));
}

void TstGunVeEslestirme::eslestirme_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<bool>("okunusla");
    QTest::addColumn<QString>("tur");
    QTest::newRow("digits, mixed") << etkinlik::SaatleriEslestir << false << saat::Karisik;
    QTest::newRow("digits, full hours") << etkinlik::SaatleriEslestir << false << saat::TamSaat;
    QTest::newRow("words, fives") << etkinlik::OkunuslariylaEslestir << true << saat::BesinKatlari;
}

// Seven clocks in two groups: pages of four and three, times all different on a page, none in
// its own clock's row; every clock of the key has exactly one red line, to the text of its own
// time.
void TstGunVeEslestirme::eslestirme() {
    QFETCH(QString, etkinlik);
    QFETCH(bool, okunusla);
    QFETCH(QString, tur);
    CalismaAyarlari ayarlar = ayarlar_(etkinlik, 7, tur);
    ayarlar.grup_sayisi = 2;
    QRandomGenerator rastgele(17);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 2);
    QList<QStringList> grup_saatleri;
    for (const KagitVeAnahtar &g : gruplar) {
        const YazilanKagit kagit = yukle(g.kagit);
        const YazilanKagit anahtar = yukle(g.anahtar);
        QVERIFY2(kagit.belge && anahtar.belge, qPrintable(g.kagit.hata + g.anahtar.hata));
        QCOMPARE(kagit.sayfa_sayisi(), 3);
        QCOMPARE(anahtar.sayfa_sayisi(), 2);
        QVERIFY(sayfa_metni(*kagit.sayfa(1)).contains(QStringLiteral("7-7 Doğru")));
        QStringList saatler;
        for (int sayfa = 0; sayfa < 2; ++sayfa) {
            const EslestirmeSayfasi k = eslestirme_oku(kagit, sayfa);
            const EslestirmeSayfasi a = eslestirme_oku(anahtar, sayfa);
            const int adet = sayfa == 0 ? 4 : 3;
            QCOMPARE(k.saatler.size(), adet);
            QCOMPARE(k.metinler.size(), adet);
            QCOMPARE(a.metinler, k.metinler);
            QStringList yazilar;
            for (const OkunanSaat &s : a.saatler) {
                QVERIFY(s.akrep_yelkovan);
                yazilar << yazilisi(s, okunusla);
            }
            // The column holds the page's times, all different, none in its clock's row.
            QCOMPARE(QSet<QString>(yazilar.cbegin(), yazilar.cend()).size(), adet);
            QStringList sirali = yazilar, sutun = k.metinler;
            std::sort(sirali.begin(), sirali.end());
            std::sort(sutun.begin(), sutun.end());
            QCOMPARE(sutun, sirali);
            for (int i = 0; i < adet; ++i)
                QVERIFY(k.metinler[i] != yazilar[i]);

            const QImage kagit_resmi = kagit.sayfa(sayfa)->renderToImage(Dpi, Dpi);
            const QImage anahtar_resmi = anahtar.sayfa(sayfa)->renderToImage(Dpi, Dpi);
            for (int i = 0; i < adet; ++i) {
                QList<int> hedefler;
                for (int j = 0; j < adet; ++j) {
                    QVERIFY(!kirmizi_cizgi(kagit_resmi, k.saat_y[i], k.metin_y[j]));
                    if (kirmizi_cizgi(anahtar_resmi, a.saat_y[i], a.metin_y[j]))
                        hedefler << j;
                }
                QCOMPARE(hedefler.size(), 1);
                QCOMPARE(a.metinler[hedefler[0]], yazilar[i]);
            }
            saatler << yazilar;
        }
        grup_saatleri << saatler;
    }
    QVERIFY(grup_saatleri[0] != grup_saatleri[1]);
}

void TstGunVeEslestirme::eslestirme_pagesDifferByOneRowAtMost_data() {
    QTest::addColumn<int>("saat_sayisi");
    for (int n = 1; n <= 50; ++n)
        QTest::addRow("%d clocks", n) << n;
}

// Read from the written sheet, by the times of the right-hand column: as few pages as hold five
// rows each, none of a single row unless the sheet has one clock, their sizes differing by one
// at most; every page's rows stand where the first page's do.
void TstGunVeEslestirme::eslestirme_pagesDifferByOneRowAtMost() {
    QFETCH(int, saat_sayisi);
    const YazilanKagit k = yaz(ayarlar_(etkinlik::SaatleriEslestir, saat_sayisi), evler.yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const int sayfa_sayisi = k.sayfa_sayisi() - 1; // the class list closes the sheet
    QCOMPARE(sayfa_sayisi, (saat_sayisi + 4) / 5);
    const QRegularExpression vakit(QStringLiteral("^\\d\\d:\\d\\d$"));
    QList<int> boylar;
    QList<int> ilk_satirlar;
    for (int sayfa = 0; sayfa < sayfa_sayisi; ++sayfa) {
        QList<int> satirlar;
        for (const Kelime &w : kelimeler(*k.sayfa(sayfa)))
            if (w.kutu.left() > 13.5 * cm && vakit.match(w.metin).hasMatch())
                satirlar << qRound(w.kutu.center().y());
        std::sort(satirlar.begin(), satirlar.end());
        if (sayfa == 0)
            ilk_satirlar = satirlar;
        QCOMPARE(satirlar, ilk_satirlar.mid(0, satirlar.size()));
        boylar << int(satirlar.size());
    }
    const auto [en_az, en_cok] = std::minmax_element(boylar.cbegin(), boylar.cend());
    QVERIFY2(*en_cok <= 5 && *en_cok - *en_az <= 1, qPrintable(QDebug::toString(boylar)));
    QVERIFY(saat_sayisi == 1 || *en_az > 1);
    QCOMPARE(std::accumulate(boylar.cbegin(), boylar.cend(), 0), saat_sayisi);
}

QTEST_MAIN(TstGunVeEslestirme)
#include "tst_gun_ve_eslestirme.moc"
