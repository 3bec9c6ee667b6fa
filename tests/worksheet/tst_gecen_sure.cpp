// The three elapsed-time exercises: their plans, and the sheets and keys read back from the files
// written: two clocks a question with their labels, the arrow and what stands around it, keys
// whose clocks lie exactly the span apart, and groups that differ.

#include "birimler.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_plani.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"

#include <QSet>
#include <QTest>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double H = birim::a4_yukseklik;
constexpr double r = 2.2 * cm;
constexpr double BaslangicX = 4.5 * cm;
constexpr double BitisX = 16.5 * cm;
constexpr double OrtaX = 10.5 * cm;
constexpr int Kadran = 12 * 60;

// Height of the clock centres in row `satir` (0-2) of a page.
double satir_y(int satir) {
    return H - 7.0 * cm - 6.5 * cm * satir;
}

// Minutes past 12 o'clock on the face.
int kadranda(int saat, int dakika) {
    return (saat % 12) * 60 + dakika;
}

// Minutes from `bas` on to `son`, going round the face forwards.
int ileri_fark(const OkunanSaat &bas, const OkunanSaat &son) {
    return ((kadranda(son.saat, son.dakika) - kadranda(bas.saat, bas.dakika)) % Kadran + Kadran) %
           Kadran;
}

QString rakamla(const OkunanSaat &s) {
    return saatin_rakamla_yazilisi(s.saat, s.dakika);
}

// The spans each clock type promises, in minutes: every step from `adim` up to `en_cok`.
void sure_kumesi_sutunlari() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("adim");
    QTest::addColumn<int>("en_cok");
    QTest::newRow("Tam Saat: 1 to 5 hours") << saat::TamSaat << 60 << 300;
    QTest::newRow("Yarım: half hours up to 3 hours") << saat::Yarim << 30 << 180;
    QTest::newRow("Çeyrek Geçe: quarters up to 3 hours") << saat::CeyrekGece << 15 << 180;
    QTest::newRow("Çeyrek Kala: quarters up to 3 hours") << saat::CeyrekKala << 15 << 180;
    QTest::newRow("5'in Katları: fives up to 2 h 55") << saat::BesinKatlari << 5 << 175;
    QTest::newRow("Karışık: any minute up to 3 h 59") << saat::Karisik << 1 << 239;
}

bool dakika_turune_uyar(const QString &tur, int dakika) {
    if (tur == saat::TamSaat)
        return dakika == 0;
    if (tur == saat::CeyrekGece)
        return dakika == 15;
    if (tur == saat::Yarim)
        return dakika == 30;
    if (tur == saat::CeyrekKala)
        return dakika == 45;
    if (tur == saat::BesinKatlari)
        return dakika % 5 == 0;
    return dakika >= 0 && dakika < 60;
}

struct OkunanSoru {
    OkunanSaat baslangic;
    OkunanSaat bitis;
};

// Both clocks of the first `sayi` questions of a document, three to a page.
QList<OkunanSoru> sorulari_oku(const YazilanKagit &k, int sayi) {
    QList<OkunanSoru> sorular;
    for (int sayfa = 0; sorular.size() < sayi; ++sayfa) {
        const QImage resim = k.sayfa(sayfa)->renderToImage(Dpi, Dpi);
        for (int satir = 0; satir < 3 && sorular.size() < sayi; ++satir) {
            const double y = satir_y(satir);
            sorular << OkunanSoru{saati_oku(resim, {BaslangicX, y}), saati_oku(resim, {BitisX, y})};
        }
    }
    return sorular;
}

CalismaAyarlari sure_ayarlari(const QString &etkinlik, const QString &tur, int soru_sayisi) {
    CalismaAyarlari a = renkli_ayarlar(tur, soru_sayisi);
    a.etkinlik = etkinlik;
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    return a;
}

// The text above the arrow of a question whose span is given.
QString verilen_sure(const QString &etkinlik, int sure) {
    return surenin_yazilisi(sure) + (etkinlik == etkinlik::BaslangicSaatiniGoster
                                         ? QStringLiteral(" önce")
                                         : QStringLiteral(" sonra"));
}

// Whether the pixel at (x, y) points of a page rendered at `dpi` over the band `ust`..`ust - 20`
// points is dark.
bool koyu(const QImage &bant, double x, double y, double ust, double dpi) {
    const QPointF p = piksel(x, y + (842.0 - ust), dpi);
    return qGray(bant.pixel(int(p.x()), int(p.y()))) < 128;
}

} // namespace

class TstGecenSure : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void sureSec_drawsEveryStepOfTheTypesSet_data() { sure_kumesi_sutunlari(); }
    void sureSec_drawsEveryStepOfTheTypesSet();
    void ilerlet_data();
    void ilerlet();
    void plan_data();
    void plan();

    void sayfa_data();
    void sayfa();
    void ok_data();
    void ok();
    void gruplar_data();
    void gruplar();

  private:
    GeciciEvler evler;
};

void TstGecenSure::initTestCase() {
    QVERIFY(evler.hazirla());
}

// Every draw is a step of the set, and every step turns up.
void TstGecenSure::sureSec_drawsEveryStepOfTheTypesSet() {
    QFETCH(QString, tur);
    QFETCH(int, adim);
    QFETCH(int, en_cok);
    QRandomGenerator rastgele(41);
    QSet<int> gorulen;
    for (int i = 0; i < 5000; ++i) {
        const int sure = sure_sec(tur, rastgele);
        QVERIFY2(sure >= adim && sure <= en_cok && sure % adim == 0,
                 qPrintable(QString::number(sure)));
        gorulen << sure;
    }
    QCOMPARE(gorulen.size(), en_cok / adim);
}

void TstGecenSure::ilerlet_data() {
    QTest::addColumn<int>("saat");
    QTest::addColumn<int>("dakika");
    QTest::addColumn<int>("sure");
    QTest::addColumn<int>("beklenen_saat");
    QTest::addColumn<int>("beklenen_dakika");
    QTest::newRow("within the morning") << 3 << 20 << 75 << 4 << 35;
    QTest::newRow("past noon shows 12, never 0") << 11 << 30 << 45 << 12 << 15;
    QTest::newRow("from 12 on") << 12 << 40 << 30 << 1 << 10;
    QTest::newRow("round past 12 to the afternoon") << 11 << 50 << 239 << 3 << 49;
    QTest::newRow("back past 12") << 12 << 10 << -15 << 11 << 55;
    QTest::newRow("back onto 12 exactly") << 1 << 0 << -60 << 12 << 0;
    QTest::newRow("back across the face") << 2 << 5 << -300 << 9 << 5;
}

void TstGecenSure::ilerlet() {
    QFETCH(int, saat);
    QFETCH(int, dakika);
    QFETCH(int, sure);
    QFETCH(int, beklenen_saat);
    QFETCH(int, beklenen_dakika);
    const GunVakti sonra = GunVakti::kadrandan(saat, dakika).ilerlet(sure);
    QCOMPARE(sonra.kadran_saati(), beklenen_saat);
    QCOMPARE(sonra.dakikasi(), beklenen_dakika);
}

void TstGecenSure::plan_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("adim");
    QTest::addColumn<int>("en_cok");
    QTest::newRow("Geçen Süreyi Bul, Tam Saat")
        << etkinlik::GecenSureyiBul << saat::TamSaat << 60 << 300;
    QTest::newRow("Bitiş Saatini Göster, Çeyrek Kala")
        << etkinlik::BitisSaatiniGoster << saat::CeyrekKala << 15 << 180;
    QTest::newRow("Başlangıç Saatini Göster, Karışık")
        << etkinlik::BaslangicSaatiniGoster << saat::Karisik << 1 << 239;
    QTest::newRow("Başlangıç Saatini Göster, 5'in Katları")
        << etkinlik::BaslangicSaatiniGoster << saat::BesinKatlari << 5 << 175;
}

// The given clock is planned as every other clock: hours 1-12 in order, then each twelve a fresh
// order, minutes by the type. The other clock lies the span away, ahead of a given start or behind
// a given end.
void TstGecenSure::plan() {
    QFETCH(QString, etkinlik);
    QFETCH(QString, tur);
    QFETCH(int, adim);
    QFETCH(int, en_cok);
    const bool bitis_verilir = etkinlik == etkinlik::BaslangicSaatiniGoster;
    CalismaAyarlari ayarlar = sure_ayarlari(etkinlik, tur, 50);
    for (quint32 tohum = 1; tohum <= 10; ++tohum) {
        QRandomGenerator rastgele(tohum);
        const QList<Soru> sorular = sorulari_belirle(ayarlar, rastgele);
        QCOMPARE(sorular.size(), 50);
        QSet<int> saatler;
        for (int i = 0; i < sorular.size(); ++i) {
            const Soru &s = sorular[i];
            const GunVakti verilen = bitis_verilir ? s.bitis : s.baslangic;
            if (i < 12)
                QCOMPARE(verilen.kadran_saati(), i + 1);
            saatler << verilen.kadran_saati();
            if (i % 12 == 11 || i == sorular.size() - 1) {
                QCOMPARE(saatler.size(), i % 12 + 1);
                saatler.clear();
            }
            QVERIFY(dakika_turune_uyar(tur, verilen.dakikasi()));
            QVERIFY(s.sure >= adim && s.sure <= en_cok && s.sure % adim == 0);
            QCOMPARE(s.baslangic.ilerlet(s.sure), s.bitis);
        }
    }
}

void TstGecenSure::sayfa_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<bool>("baslangic_ibreli");
    QTest::addColumn<bool>("bitis_ibreli");
    QTest::newRow("Geçen Süreyi Bul, Karışık")
        << etkinlik::GecenSureyiBul << saat::Karisik << true << true;
    QTest::newRow("Bitiş Saatini Göster, Çeyrek Geçe")
        << etkinlik::BitisSaatiniGoster << saat::CeyrekGece << true << false;
    QTest::newRow("Başlangıç Saatini Göster, 5'in Katları")
        << etkinlik::BaslangicSaatiniGoster << saat::BesinKatlari << false << true;
}

// Seven questions: three clock pages (3 + 3 + 1) with the band out of 7, the class list, and a key
// of three pages. Each question's clocks, labels and texts stand where they belong, and the key
// answers it.
void TstGecenSure::sayfa() {
    QFETCH(QString, etkinlik);
    QFETCH(QString, tur);
    QFETCH(bool, baslangic_ibreli);
    QFETCH(bool, bitis_ibreli);
    constexpr int N = 7;
    const bool sure_sorulur = etkinlik == etkinlik::GecenSureyiBul;
    const bool bitis_verilir = etkinlik == etkinlik::BaslangicSaatiniGoster;

    const YazilanCift c = anahtarli_yaz(sure_ayarlari(etkinlik, tur, N), evler.yeni_ev(), 17);
    QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.kagit.sonuc.hata));
    QCOMPARE(c.kagit.sayfa_sayisi(), 4);
    QCOMPARE(c.anahtar.sayfa_sayisi(), 3);
    QVERIFY(sayfa_metni(*c.kagit.sayfa(3)).contains(QStringLiteral("Adı-Soyadı")));
    for (int s = 0; s < 3; ++s) {
        QCOMPARE(sayfa_metni(*c.kagit.sayfa(s)).contains(QStringLiteral("7-7 Doğru")), s == 2);
        QVERIFY(!sayfa_metni(*c.anahtar.sayfa(s)).contains(QStringLiteral("Doğru")));
    }

    const QList<OkunanSoru> kagitta = sorulari_oku(c.kagit, N);
    const QList<OkunanSoru> anahtarda = sorulari_oku(c.anahtar, N);
    for (int i = 0; i < N; ++i) {
        const int sayfa = i / 3;
        const double y = satir_y(i % 3);
        const OkunanSoru &k = kagitta[i];
        const OkunanSoru &a = anahtarda[i];
        const QString soru = QStringLiteral("question %1").arg(i + 1);
        QCOMPARE(k.baslangic.akrep_yelkovan, baslangic_ibreli);
        QCOMPARE(k.bitis.akrep_yelkovan, bitis_ibreli);
        QVERIFY2(a.baslangic.akrep_yelkovan && a.bitis.akrep_yelkovan, qPrintable(soru));

        // The given clock shows on the sheet what it shows in the key, by the type's minute rule.
        const OkunanSaat &verilen_kagitta = bitis_verilir ? k.bitis : k.baslangic;
        const OkunanSaat &verilen = bitis_verilir ? a.bitis : a.baslangic;
        QCOMPARE(rakamla(verilen_kagitta), rakamla(verilen));
        QVERIFY2(dakika_turune_uyar(tur, verilen.dakika), qPrintable(rakamla(verilen)));

        const int sure = ileri_fark(a.baslangic, a.bitis);
        QVERIFY2(sure > 0 && sure <= 239, qPrintable(soru));
        const QString sure_metni = surenin_yazilisi(sure);

        for (const YazilanKagit *belge : {&c.kagit, &c.anahtar}) {
            konumu_denetle(*belge, {sayfa, QStringLiteral("Başlangıç"), Hiza::Orta, BaslangicX,
                                    y - r - 0.67 * cm, 11, true});
            konumu_denetle(*belge, {sayfa, QStringLiteral("Bitiş"), Hiza::Orta, BitisX,
                                    y - r - 0.67 * cm, 11, true});
            if (sure_sorulur)
                konumu_denetle(*belge, {sayfa, QStringLiteral("Geçen süre"), Hiza::Orta, OrtaX,
                                        y + 0.35 * cm, 11, false});
            else
                konumu_denetle(*belge, {sayfa, verilen_sure(etkinlik, sure), Hiza::Orta, OrtaX,
                                        y + 0.35 * cm, 12, true});
        }
        if (sure_sorulur) {
            konumu_denetle(c.kagit, {sayfa, QStringLiteral("....... saat ....... dakika"),
                                     Hiza::Orta, OrtaX, y - 0.75 * cm, 11, false});
            konumu_denetle(c.anahtar,
                           {sayfa, sure_metni, Hiza::Orta, OrtaX, y - 0.75 * cm, 12, true});
        }
        // Each key clock's time, in red below its label, is what its hands show.
        const QImage resim = c.anahtar.sayfa(sayfa)->renderToImage(Dpi, Dpi);
        for (const auto &[x, saat] : {std::pair{BaslangicX, a.baslangic}, {BitisX, a.bitis}}) {
            konumu_denetle(c.anahtar,
                           {sayfa, rakamla(saat), Hiza::Orta, x, y - r - 1.25 * cm, 12, true});
            const QList<QRgb> cevap = boya(resim, x - 1 * cm, y - r - 1.3 * cm, 2 * cm, 0.45 * cm);
            QVERIFY(!cevap.isEmpty());
            for (const QRgb p : cevap)
                QVERIFY2(qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60, qPrintable(soru));
        }
        if (QTest::currentTestFailed())
            return;
    }
    // The pupil's sheet carries no answers.
    for (int s = 0; s < 3; ++s)
        for (const OkunanSoru &a : anahtarda)
            for (const OkunanSaat &saat : {a.baslangic, a.bitis})
                QVERIFY(!ifade_kutusu(kelimeler(*c.kagit.sayfa(s)), rakamla(saat)));
}

void TstGecenSure::ok_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<bool>("saga");
    QTest::newRow("Geçen Süreyi Bul: start to end") << etkinlik::GecenSureyiBul << true;
    QTest::newRow("Bitiş Saatini Göster: start to end") << etkinlik::BitisSaatiniGoster << true;
    QTest::newRow("Başlangıç Saatini Göster: end to start")
        << etkinlik::BaslangicSaatiniGoster << false;
}

// Measured at 720 dpi, a tenth of a point a pixel: the shaft from the tail to the head's base,
// 1.5 pt thick, and a head 0.45 cm long and 0.4 cm high whose tip ends the arrow.
void TstGecenSure::ok() {
    QFETCH(QString, etkinlik);
    QFETCH(bool, saga);
    const YazilanKagit k = yaz(sure_ayarlari(etkinlik, saat::TamSaat, 1), evler.yeni_ev());
    QVERIFY(k.belge);
    constexpr double Ince = 720;
    const double y = satir_y(0);
    const double ust = y + 10;
    const QPoint sol_ust = piksel(0, ust, Ince).toPoint();
    const QImage bant =
        k.sayfa(0)->renderToImage(Ince, Ince, sol_ust.x(), sol_ust.y(), int(21 * cm * 10), 200);
    const auto karanlik = [&](double x, double yy) { return koyu(bant, x, yy, ust, Ince); };

    const double yon = saga ? 1 : -1;
    const double kuyruk = saga ? 7.2 * cm : 13.8 * cm;
    const double uc = saga ? 13.8 * cm : 7.2 * cm;
    const double taban = uc - yon * 0.45 * cm;
    QVERIFY(!karanlik(kuyruk - yon * 0.5, y));
    QVERIFY(karanlik(kuyruk + yon * 0.5, y));
    const double orta = (kuyruk + taban) / 2;
    QVERIFY(karanlik(orta, y + 0.6) && karanlik(orta, y - 0.6));
    QVERIFY(!karanlik(orta, y + 0.9) && !karanlik(orta, y - 0.9));
    QVERIFY(karanlik(uc - yon * 0.5, y));
    QVERIFY(!karanlik(uc + yon * 0.5, y));
    // Just inside the base the head is nearly 0.4 cm high, just outside it only the shaft.
    QVERIFY(karanlik(taban + yon * 0.3, y + 0.19 * cm) &&
            karanlik(taban + yon * 0.3, y - 0.19 * cm));
    QVERIFY(!karanlik(taban + yon * 0.3, y + 0.21 * cm + 0.5));
    QVERIFY(!karanlik(taban - yon * 0.5, y + 0.19 * cm));
}

void TstGecenSure::gruplar_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("grup_sayisi");
    QTest::newRow("Bitiş Saatini Göster, two groups")
        << etkinlik::BitisSaatiniGoster << saat::Yarim << 2;
    QTest::newRow("Geçen Süreyi Bul, three groups")
        << etkinlik::GecenSureyiBul << saat::TamSaat << 3;
    QTest::newRow("Başlangıç Saatini Göster, four groups")
        << etkinlik::BaslangicSaatiniGoster << saat::Karisik << 4;
}

// Every group has a sheet of its own, and its key answers that sheet: the given clock and the
// given span of each question come back in the key.
void TstGecenSure::gruplar() {
    QFETCH(QString, etkinlik);
    QFETCH(QString, tur);
    QFETCH(int, grup_sayisi);
    constexpr int N = 4;
    const bool bitis_verilir = etkinlik == etkinlik::BaslangicSaatiniGoster;
    CalismaAyarlari ayarlar = sure_ayarlari(etkinlik, tur, N);
    ayarlar.grup_sayisi = grup_sayisi;
    QRandomGenerator rastgele(8);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), grup_sayisi);

    QSet<QString> anahtarlar;
    for (const KagitVeAnahtar &g : gruplar) {
        const YazilanKagit kagit = yukle(g.kagit);
        const YazilanKagit anahtar = yukle(g.anahtar);
        QVERIFY(kagit.belge && anahtar.belge);
        const QList<OkunanSoru> kagitta = sorulari_oku(kagit, N);
        const QList<OkunanSoru> anahtarda = sorulari_oku(anahtar, N);
        QStringList cevaplar;
        for (int i = 0; i < N; ++i) {
            const OkunanSoru &a = anahtarda[i];
            const OkunanSaat &verilen = bitis_verilir ? kagitta[i].bitis : kagitta[i].baslangic;
            QCOMPARE(rakamla(verilen), rakamla(bitis_verilir ? a.bitis : a.baslangic));
            const int sure = ileri_fark(a.baslangic, a.bitis);
            if (etkinlik != etkinlik::GecenSureyiBul)
                QVERIFY2(ifade_kutusu(kelimeler(*kagit.sayfa(i / 3)), verilen_sure(etkinlik, sure)),
                         qPrintable(g.grup + QStringLiteral(": ") + verilen_sure(etkinlik, sure)));
            cevaplar << rakamla(a.baslangic) + QLatin1Char('-') + rakamla(a.bitis);
        }
        anahtarlar << cevaplar.join(QLatin1Char(' '));
    }
    QCOMPARE(anahtarlar.size(), grup_sayisi);
}

QTEST_MAIN(TstGecenSure)
#include "tst_gecen_sure.moc"
