// Fewer, larger clocks a page, the hours in a shuffled order and the minute numbers around the
// dial, read back from the files written: nothing on a page touching anything else, the radii,
// the pages, the minute numbers at their ticks and the hands where they point.

#include "birimler.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_plani.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"
#include "soru_koku.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;

// Wraps to three lines: the grids start a line lower than below two.
const QString UcSatirlikSoru = QStringLiteral(
    "Aşağıdaki analog saatlerin kaçı gösterdiğini dikkatle okuyalım, akrep ile yelkovanın "
    "yerlerine bakalım ve her saatin altındaki yere gösterdiği zamanı özenle yazalım; "
    "bitirince yanımızdaki arkadaşımızla karşılaştıralım.");

CalismaAyarlari duzenli(const QString &etkinlik, int sayfadaki, int saat_sayisi,
                        const QString &rakam_stili = saat::NormalRakam) {
    CalismaAyarlari a = renkli_ayarlar(saat::Karisik, saat_sayisi);
    a.etkinlik = etkinlik;
    a.soru_koku = UcSatirlikSoru;
    a.sayfadaki_saat = sayfadaki;
    a.rakam_stili = rakam_stili;
    return a;
}

// The dial's radius from its ring's outer edge, less half the ring's line (3 pt at 2.2 cm).
double yaricap(const QRectF &kadran) {
    const double dis = kadran.width() / 2;
    return dis / (1 + 1.5 / (2.2 * cm));
}

// Centre in points from the bottom left, as the pixel readers take it.
QPointF merkez(const QRectF &kadran) {
    return {kadran.center().x(), 842.0 - kadran.center().y()};
}

// The page's drawing, checking that nothing on it touches anything else.
SayfaCizimi dokunmadan(const YazilanKagit &k, int sayfa) {
    const SayfaCizimi c = sayfa_cizimi(*k.sayfa(sayfa));
    const QStringList cakisan = cakisanlar(c.seyler);
    if (!cakisan.isEmpty())
        qWarning().noquote() << "page" << sayfa + 1 << "touching:" << cakisan;
    [&] { QVERIFY(cakisan.isEmpty()); }();
    return c;
}

// Checks one page: nothing touches, every thing between the question and the band stays in one
// column, and the dials have at least `en_az_r`. Returns the dials.
QList<QRectF> sayfayi_denetle(const YazilanKagit &k, int sayfa, int sutun, double en_az_r) {
    const SayfaCizimi c = dokunmadan(k, sayfa);

    double en_ust = 842;
    for (const QRectF &d : c.kadranlar) {
        [&] {
            QVERIFY2(yaricap(d) >= en_az_r - 0.5, qPrintable(QString::number(yaricap(d) / cm)));
        }();
        en_ust = std::min(en_ust, d.top());
    }
    const double adim = (W - 2 * cm) / sutun;
    for (const CizilenSey &s : c.seyler) {
        // The clocks' area: from the top of the highest dial down to the band.
        if (s.kutu.top() < en_ust - 1 || 842 - s.kutu.bottom() < 4.5 * cm)
            continue;
        const int kolon = int((s.kutu.center().x() - 1 * cm) / adim);
        const double sol = 1 * cm + kolon * adim;
        [&] {
            QVERIFY2(s.kutu.left() >= sol && s.kutu.right() <= sol + adim,
                     qPrintable(s.ne + QStringLiteral(" leaves its column")));
        }();
    }
    return c.kadranlar;
}

// A question filling `satir` wrapped lines to the end.
QString uzun_soru(int satir) {
    const QStringList sozcukler =
        QStringLiteral(
            "Aşağıdaki saatlerin akrep ve yelkovanına dikkatle bakalım, gösterdikleri zamanı "
            "okuyalım ve istenen yere özenle yazalım; bitirince arkadaşımızla karşılaştıralım.")
            .split(QLatin1Char(' '));
    QString metin;
    for (int i = 0;; ++i) {
        const QString daha = metin + (metin.isEmpty() ? QString() : QStringLiteral(" ")) +
                             sozcukler[i % sozcukler.size()];
        if (soru::satir_sayisi(daha) > satir)
            return metin;
        metin = daha;
    }
}

bool yakin_nokta(QPointF a, QPointF b, double pay) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= pay;
}

} // namespace

class TstSayfaDuzeni : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void buyukSaatler_data();
    void buyukSaatler();
    void dortluIzgara_tenClocksGiveThreePages();
    void dakikaliRakam_data();
    void dakikaliRakam();
    void dakikaliRakam_elapsedTimeRowsTouchNothing_data();
    void dakikaliRakam_elapsedTimeRowsTouchNothing();
    void karisikSira_data();
    void karisikSira();
    void uzunSoru_clocksStandBelowIt_data();
    void uzunSoru_clocksStandBelowIt();
    void kisaSoru_nineClocksKeepTheFixedGrid_data();
    void kisaSoru_nineClocksKeepTheFixedGrid();

  private:
    GeciciEvler evler;
};

void TstSayfaDuzeni::initTestCase() {
    QVERIFY(evler.hazirla());
}

void TstSayfaDuzeni::buyukSaatler_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<int>("sayfadaki");
    QTest::addColumn<double>("en_az_r");
    const QList<std::pair<int, double>> izgaralar{{6, 2.6 * cm}, {4, 3.45 * cm}};
    for (const QString &e : etkinlik::etkinlikler()) {
        if (!etkinlik::tanimi(e).izgarali())
            continue;
        for (const auto &[sayfadaki, en_az_r] : izgaralar)
            QTest::addRow("%s, %s", qPrintable(e), qPrintable(duzen::izgarasi(sayfadaki).metin))
                << e << sayfadaki << en_az_r;
    }
}

// Two pages, the second one short of full with the band: sheet and key alike, with a question
// of three lines.
void TstSayfaDuzeni::buyukSaatler() {
    QFETCH(QString, etkinlik);
    QFETCH(int, sayfadaki);
    QFETCH(double, en_az_r);
    const int sutun = duzen::izgarasi(sayfadaki).sutun;
    const YazilanCift c =
        anahtarli_yaz(duzenli(etkinlik, sayfadaki, 2 * sayfadaki - 1), evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    QCOMPARE(c.kagit.sayfa_sayisi(), 3);
    QCOMPARE(c.anahtar.sayfa_sayisi(), 2);
    for (int sayfa = 0; sayfa < 2; ++sayfa) {
        const QList<QRectF> kagitta = sayfayi_denetle(c.kagit, sayfa, sutun, en_az_r);
        const QList<QRectF> anahtarda = sayfayi_denetle(c.anahtar, sayfa, sutun, en_az_r);
        QCOMPARE(kagitta.size(), sayfa == 0 ? sayfadaki : sayfadaki - 1);
        QCOMPARE(anahtarda.size(), kagitta.size());
        // The key's clocks stand where the sheet's do.
        for (int i = 0; i < kagitta.size(); ++i)
            QVERIFY(yakin_nokta(kagitta[i].center(), anahtarda[i].center(), 1));
    }
    QVERIFY(sayfa_metni(*c.kagit.sayfa(1)).contains(QStringLiteral("SÜREÇ ODAKLI")));
}

void TstSayfaDuzeni::dortluIzgara_tenClocksGiveThreePages() {
    const YazilanCift c = anahtarli_yaz(duzenli(etkinlik::SaatiOku, 4, 10), evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    QCOMPARE(c.kagit.sayfa_sayisi(), 4);
    const QList<int> beklenen{4, 4, 2};
    for (int sayfa = 0; sayfa < 3; ++sayfa) {
        QCOMPARE(sayfa_cizimi(*c.kagit.sayfa(sayfa)).kadranlar.size(), beklenen[sayfa]);
        QCOMPARE(sayfa_metni(*c.kagit.sayfa(sayfa)).contains(QStringLiteral("10-10 Doğru")),
                 sayfa == 2);
    }
    QVERIFY(sayfa_metni(*c.kagit.sayfa(3)).contains(QStringLiteral("Adı-Soyadı")));
    QCOMPARE(c.anahtar.sayfa_sayisi(), 3);
}

void TstSayfaDuzeni::dakikaliRakam_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<int>("sayfadaki");
    for (const int sayfadaki : {9, 6, 4})
        for (const QString &e : {etkinlik::SaatiOku, etkinlik::OkunusunuYaz})
            QTest::addRow("%s, %s", qPrintable(e), qPrintable(duzen::izgarasi(sayfadaki).metin))
                << e << sayfadaki;
}

// A full page: nothing touches, the twelve minute numbers stand at their ticks beyond each dial,
// and the hands, the minute hand reaching 0.85 of the radius, read the planned times in sheet and
// key.
void TstSayfaDuzeni::dakikaliRakam() {
    QFETCH(QString, etkinlik);
    QFETCH(int, sayfadaki);
    const CalismaAyarlari ayarlar = duzenli(etkinlik, sayfadaki, sayfadaki, saat::DakikaliRakam);
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev(), 5);
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    QRandomGenerator rastgele(5);
    const QList<Soru> plan = sorulari_belirle(ayarlar, rastgele);

    const int sutun = duzen::izgarasi(sayfadaki).sutun;
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar}) {
        const QList<QRectF> kadranlar = sayfayi_denetle(*k, 0, sutun, 0);
        QCOMPARE(kadranlar.size(), sayfadaki);
        const QImage resim = k->sayfa(0)->renderToImage(Dpi, Dpi);
        const QList<Kelime> sozcukler = kelimeler(*k->sayfa(0));
        for (int i = 0; i < sayfadaki; ++i) {
            const double r = yaricap(kadranlar[i]);
            const double s = r / (2.2 * cm);
            const QPointF m = kadranlar[i].center(); // top left origin, like the words
            for (int dakika = 5; dakika <= 60; dakika += 5) {
                const double aci = (90.0 - 6.0 * dakika) * std::numbers::pi / 180.0;
                const double d = r + 0.35 * cm * s;
                const QPointF yer(m.x() + d * std::cos(aci), m.y() - d * std::sin(aci));
                const bool bulundu =
                    std::any_of(sozcukler.cbegin(), sozcukler.cend(), [&](const Kelime &w) {
                        return w.metin == QString::number(dakika) &&
                               yakin_nokta(w.kutu.center(), yer, 1.5);
                    });
                QVERIFY2(bulundu, qPrintable(QString::number(dakika)));
            }
            if (k == &c.anahtar ||
                std::get<etkinlik::TekSaat>(etkinlik::tanimi(etkinlik).tur).ibreli) {
                const OkunanSaat okunan = saati_oku(resim, merkez(kadranlar[i]), r, true);
                QVERIFY(okunan.akrep_yelkovan);
                QCOMPARE(okunan.saat, plan[i].baslangic.kadran_saati());
                QCOMPARE(okunan.dakika, plan[i].baslangic.dakikasi());
                // The minute hand's blue reaches 0.8 of the radius along its direction.
                const double aci = (90.0 - 6.0 * okunan.dakika) * std::numbers::pi / 180.0;
                const QPointF uc = piksel(merkez(kadranlar[i]).x() + 0.8 * r * std::cos(aci),
                                          merkez(kadranlar[i]).y() + 0.8 * r * std::sin(aci), Dpi);
                QVERIFY(yakin(resim.pixel(uc.toPoint()), Mavi));
            }
        }
        if (sayfadaki == duzen::VarsayilanSaatSayisi)
            qInfo("3 x 3 grid with minute numbers: r = %.2f cm", yaricap(kadranlar[0]) / cm);
    }
}

void TstSayfaDuzeni::dakikaliRakam_elapsedTimeRowsTouchNothing_data() {
    QTest::addColumn<QString>("etkinlik");
    for (const QString &e : etkinlik::etkinlikler())
        if (etkinlik::tanimi(e).iki_saatli())
            QTest::newRow(qPrintable(e)) << e;
}

// Two clocks a row with their minute numbers, the arrow between them: nothing touches, on the
// sheet or the key, and the grid setting does not apply.
void TstSayfaDuzeni::dakikaliRakam_elapsedTimeRowsTouchNothing() {
    QFETCH(QString, etkinlik);
    CalismaAyarlari ayarlar = duzenli(etkinlik, 4, 3, saat::DakikaliRakam);
    ayarlar.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar})
        QCOMPARE(sayfayi_denetle(*k, 0, 3, 0).size(), 6);
}

void TstSayfaDuzeni::karisikSira_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::newRow("one clock") << etkinlik::SaatiOku;
    QTest::newRow("the given clock of elapsed time") << etkinlik::GecenSureyiBul;
}

// "Karışık" starts from a shuffled pool; each run of twelve still holds every hour once.
// "Sırayla" always starts 1, 2, 3.
void TstSayfaDuzeni::karisikSira() {
    QFETCH(QString, etkinlik);
    CalismaAyarlari a = varsayilan_ayarlar();
    a.etkinlik = etkinlik;
    a.saat_sayisi = 36;
    QSet<int> ilk_saatler;
    for (quint32 tohum = 0; tohum < 40; ++tohum) {
        for (const QString &sira : duzen::siralar()) {
            a.saat_sirasi = sira;
            QRandomGenerator rastgele(tohum);
            const QList<Soru> sorular = sorulari_belirle(a, rastgele);
            const bool bitis_verilir = etkinlik == etkinlik::BaslangicSaatiniGoster;
            QList<int> saatler;
            for (const Soru &s : sorular)
                saatler << (bitis_verilir ? s.bitis : s.baslangic).kadran_saati();
            for (int bas = 0; bas < saatler.size(); bas += 12) {
                const QList<int> dilim = saatler.mid(bas, 12);
                QCOMPARE(QSet<int>(dilim.cbegin(), dilim.cend()).size(), 12);
            }
            if (sira == duzen::Sirayla)
                QCOMPARE(saatler.mid(0, 3), (QList<int>{1, 2, 3}));
            else
                ilk_saatler << saatler.first();
        }
    }
    QVERIFY2(ilk_saatler.size() > 3, "a shuffled sheet should not always start at the same hour");
}

void TstSayfaDuzeni::uzunSoru_clocksStandBelowIt_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<int>("sayfadaki");
    QTest::addColumn<QString>("rakam_stili");
    QTest::addColumn<int>("saat_sayisi");
    QTest::addColumn<int>("satir");
    QTest::addColumn<QList<int>>("kadranlar"); // dials on each clock page
    struct Sayfa {
        const char *ad;
        QString etkinlik;
        int sayfadaki;
        QString rakam_stili;
        int saat_sayisi;
        QList<int> kadranlar;
    };
    const QList<Sayfa> sayfalar{
        {"9 (3 x 3)", etkinlik::SaatiOku, 9, saat::NormalRakam, 10, {9, 1}},
        {"4 (2 x 2), minute numbers", etkinlik::OkunusunuYaz, 4, saat::DakikaliRakam, 5, {4, 1}},
        {"elapsed time", etkinlik::GecenSureyiBul, 9, saat::NormalRakam, 4, {6, 2}},
        {"elapsed time, minute numbers",
         etkinlik::BitisSaatiniGoster,
         9,
         saat::DakikaliRakam,
         4,
         {6, 2}},
        {"matching", etkinlik::SaatleriEslestir, 9, saat::NormalRakam, 10, {5, 5}},
        {"matching in words, minute numbers",
         etkinlik::OkunuslariylaEslestir,
         9,
         saat::DakikaliRakam,
         10,
         {5, 5}},
    };
    for (const Sayfa &s : sayfalar)
        for (const int satir : {3, 4, soru::EnFazlaSatir})
            QTest::addRow("%s, %d lines", s.ad, satir) << s.etkinlik << s.sayfadaki << s.rakam_stili
                                                       << s.saat_sayisi << satir << s.kadranlar;
}

// A question of three lines or more, up to the most a page takes: printed whole on every clock
// page, and nothing on the pages of sheet and key touches anything else, the band included.
void TstSayfaDuzeni::uzunSoru_clocksStandBelowIt() {
    QFETCH(QString, etkinlik);
    QFETCH(int, sayfadaki);
    QFETCH(QString, rakam_stili);
    QFETCH(int, saat_sayisi);
    QFETCH(int, satir);
    QFETCH(QList<int>, kadranlar);
    CalismaAyarlari ayarlar = duzenli(etkinlik, sayfadaki, saat_sayisi, rakam_stili);
    ayarlar.soru_koku = uzun_soru(satir);
    QCOMPARE(soru::satir_sayisi(ayarlar.soru_koku), satir);
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    QCOMPARE(c.anahtar.sayfa_sayisi(), kadranlar.size());
    const QString soru_metni =
        QStringLiteral("SORU: ") + soru::satirlari(ayarlar.soru_koku).join(QLatin1Char(' '));
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar})
        for (int sayfa = 0; sayfa < kadranlar.size(); ++sayfa) {
            QVERIFY(sayfa_metni(*k->sayfa(sayfa)).contains(soru_metni));
            QCOMPARE(dokunmadan(*k, sayfa).kadranlar.size(), kadranlar[sayfa]);
        }
    QVERIFY(sayfa_metni(*c.kagit.sayfa(kadranlar.size() - 1)).contains(QStringLiteral("SÜREÇ")));
}

void TstSayfaDuzeni::kisaSoru_nineClocksKeepTheFixedGrid_data() {
    QTest::addColumn<int>("satir");
    QTest::newRow("one line") << 1;
    QTest::newRow("two lines") << 2;
}

// Below a question of one or two lines the nine clocks stand where they always did: 2.2 cm
// dials, 6 cm apart across from 4.5 cm, 6.5 cm apart down from 7 cm below the top.
void TstSayfaDuzeni::kisaSoru_nineClocksKeepTheFixedGrid() {
    QFETCH(int, satir);
    CalismaAyarlari ayarlar = duzenli(etkinlik::SaatiOku, 9, 9);
    ayarlar.soru_koku = uzun_soru(satir);
    QCOMPARE(soru::satir_sayisi(ayarlar.soru_koku), satir);
    const YazilanKagit k = yaz(ayarlar, evler.yeni_ev());
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    const QList<QRectF> kadranlar = dokunmadan(k, 0).kadranlar;
    QCOMPARE(kadranlar.size(), 9);
    for (int yuva = 0; yuva < 9; ++yuva) {
        const QPointF yer((4.5 + 6 * (yuva % 3)) * cm, (7 + 6.5 * (yuva / 3)) * cm);
        QVERIFY(yakin_nokta(kadranlar[yuva].center(), yer, 1));
        QVERIFY(qAbs(yaricap(kadranlar[yuva]) - 2.2 * cm) < 0.5);
    }
}

QTEST_MAIN(TstSayfaDuzeni)
#include "tst_sayfa_duzeni.moc"
