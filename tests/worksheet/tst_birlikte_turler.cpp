// Sheets of several clock types asked together: how the clocks are shared out among the types,
// the minutes the written sheet shows and its key answers, the spans of elapsed-time questions,
// and the topic in the header band.

#include "birimler.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_plani.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"
#include "tur_dagilimi.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <variant>

using namespace kagit_okuma;

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;

// Whether a clock of type `tur` may show minute `dakika`.
bool turun_dakikasi(const QString &tur, int dakika) {
    const saat::TurKurali &k = saat::kurali(tur);
    return k.sabit_dakika >= 0 ? dakika == k.sabit_dakika : dakika % k.dakika_adimi == 0;
}

CalismaAyarlari karisik_ayarlar(const QStringList &turler, const QString &sira, int saat_sayisi) {
    CalismaAyarlari a = renkli_ayarlar(turler.first(), saat_sayisi);
    a.birlikte_turler = turler.mid(1);
    a.saat_sirasi = sira;
    return a;
}

// The words on the baseline of "KONU:", joined, and the box around them.
std::pair<QString, QRectF> konu_satiri(const Poppler::Page &sayfa) {
    const QList<Kelime> sozcukler = kelimeler(sayfa);
    const std::optional<QRectF> basi = ifade_kutusu(sozcukler, QStringLiteral("KONU:"));
    if (!basi)
        return {};
    QStringList metin;
    QRectF kutu;
    for (const Kelime &k : sozcukler) {
        if (qAbs(k.kutu.bottom() - basi->bottom()) < 1 && k.kutu.left() >= basi->left() - 0.5) {
            metin << k.metin;
            kutu = kutu.united(k.kutu);
        }
    }
    return {metin.join(QLatin1Char(' ')), kutu};
}

} // namespace

class TstBirlikteTurler : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void dagilim_data();
    void dagilim();
    void tekTur_drawsNothing();
    void yazilanDakikalar_belongToTheChosenTypes_data();
    void yazilanDakikalar_belongToTheChosenTypes();
    void gecenSure_followsEachQuestionsType_data();
    void gecenSure_followsEachQuestionsType();
    void konu_namesTheTypesClearOfTheNameBox_data();
    void konu_namesTheTypesClearOfTheNameBox();

  private:
    GeciciEvler evler;
};

void TstBirlikteTurler::dagilim_data() {
    QTest::addColumn<QStringList>("turler");
    QTest::addColumn<int>("adet");
    QTest::addColumn<bool>("karisik");

    using namespace saat;
    const QStringList ikisi{TamSaat, Yarim};
    const QStringList dordu{TamSaat, CeyrekGece, Yarim, CeyrekKala};
    QTest::newRow("one type") << QStringList{Yarim} << 10 << false;
    QTest::newRow("two, ten clocks in turn") << ikisi << 10 << false;
    QTest::newRow("two, eleven clocks in turn") << ikisi << 11 << false;
    QTest::newRow("two, eleven clocks shuffled") << ikisi << 11 << true;
    QTest::newRow("four, 50 clocks in turn") << dordu << 50 << false;
    QTest::newRow("four, 50 clocks shuffled") << dordu << 50 << true;
    QTest::newRow("six, one clock") << turler() << 1 << true;
    QTest::newRow("six, seven clocks shuffled") << turler() << 7 << true;
}

// The counts differ by at most one; in turn the types come in their order from the first, and
// shuffled the same clocks come in another order.
void TstBirlikteTurler::dagilim() {
    QFETCH(QStringList, turler);
    QFETCH(int, adet);
    QFETCH(bool, karisik);

    QRandomGenerator rastgele(2025);
    const QStringList dagilim = turleri_dagit(turler, adet, karisik, rastgele);
    QCOMPARE(dagilim.size(), adet);
    QList<int> sayilar;
    for (const QString &tur : turler)
        sayilar << int(dagilim.count(tur));
    QCOMPARE(std::accumulate(sayilar.cbegin(), sayilar.cend(), 0), adet);
    QVERIFY(*std::max_element(sayilar.cbegin(), sayilar.cend()) -
                *std::min_element(sayilar.cbegin(), sayilar.cend()) <=
            1);

    QStringList sirayla;
    for (int i = 0; i < adet; ++i)
        sirayla << turler.at(i % turler.size());
    if (!karisik) {
        QCOMPARE(dagilim, sirayla);
        return;
    }
    QStringList siralanan = dagilim;
    std::sort(siralanan.begin(), siralanan.end());
    std::sort(sirayla.begin(), sirayla.end());
    QCOMPARE(siralanan, sirayla);
    if (adet > 5)
        QVERIFY(dagilim != QStringList(sirayla));
}

// A sheet of one type uses the generator exactly as before the types could be mixed.
void TstBirlikteTurler::tekTur_drawsNothing() {
    QRandomGenerator rastgele(99);
    QRandomGenerator kopya = rastgele;
    QCOMPARE(turleri_dagit({saat::CeyrekKala}, 50, true, rastgele),
             QStringList(50, saat::CeyrekKala));
    QCOMPARE(rastgele.generate(), kopya.generate());
}

void TstBirlikteTurler::yazilanDakikalar_belongToTheChosenTypes_data() {
    QTest::addColumn<QStringList>("turler"); // the chosen type first
    QTest::addColumn<QString>("sira");
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<int>("saat_sayisi");

    using namespace saat;
    QTest::newRow("grade 1: whole and half hours in turn")
        << QStringList{TamSaat, Yarim} << duzen::Sirayla << etkinlik::SaatiOku << 50;
    QTest::newRow("grade 2: half, whole and quarter hours shuffled")
        << QStringList{Yarim, TamSaat, CeyrekGece, CeyrekKala} << duzen::Karisik
        << etkinlik::SaatiOku << 50;
    QTest::newRow("fives chosen with whole hours, in words, in turn")
        << QStringList{BesinKatlari, TamSaat} << duzen::Sirayla << etkinlik::OkunusunuYaz << 18;
}

// Read off the hands of the written sheet: every minute is one of the chosen types', in turn in
// the types' fixed order or shuffled, as many of each as can be; the key answers the same times,
// in digits and in words.
void TstBirlikteTurler::yazilanDakikalar_belongToTheChosenTypes() {
    QFETCH(QStringList, turler);
    QFETCH(QString, sira);
    QFETCH(QString, etkinlik);
    QFETCH(int, saat_sayisi);

    CalismaAyarlari ayarlar = karisik_ayarlar(turler, sira, saat_sayisi);
    ayarlar.etkinlik = etkinlik;
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev(), 31);
    QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    const QList<OkunanSaat> saatler = saatleri_oku(c.kagit, saat_sayisi);

    const QStringList sirali = saat::sorulacak_turler(turler.first(), turler.mid(1));
    // Types of fixed minutes can be counted off the dials.
    const bool sayilir = std::all_of(turler.cbegin(), turler.cend(), [](const QString &t) {
        return saat::kurali(t).sabit_dakika >= 0;
    });
    QMap<QString, int> sayilar;
    bool sirayla = true;
    for (int i = 0; i < saat_sayisi; ++i) {
        const OkunanSaat &s = saatler[i];
        const QString ad = QStringLiteral("clock %1 at %2:%3").arg(i + 1).arg(s.saat).arg(s.dakika);
        QVERIFY2(s.akrep_yelkovan, qPrintable(ad));
        QVERIFY2(std::any_of(turler.cbegin(), turler.cend(),
                             [&](const QString &t) { return turun_dakikasi(t, s.dakika); }),
                 qPrintable(ad));
        const QString siradaki = sirali.at(i % sirali.size());
        if (sira == duzen::Sirayla)
            QVERIFY2(turun_dakikasi(siradaki, s.dakika), qPrintable(ad));
        sirayla = sirayla && turun_dakikasi(siradaki, s.dakika);
        if (sayilir)
            ++sayilar[QString::number(s.dakika)];
        QVERIFY2(saatin_altindaki_metin(c.anahtar, i).contains(saatin_okunusu(s.saat, s.dakika)),
                 qPrintable(ad));
    }
    QCOMPARE(sirayla, sira == duzen::Sirayla);
    if (sayilir) {
        QCOMPARE(sayilar.size(), turler.size());
        const auto [az, cok] = std::minmax_element(sayilar.cbegin(), sayilar.cend());
        QVERIFY(*cok - *az <= 1);
    }
}

void TstBirlikteTurler::gecenSure_followsEachQuestionsType_data() {
    QTest::addColumn<QString>("etkinlik");
    for (const QString &e :
         {etkinlik::GecenSureyiBul, etkinlik::BitisSaatiniGoster, etkinlik::BaslangicSaatiniGoster})
        QTest::newRow(qPrintable(e)) << e;
}

// The given clock of each question shows a minute of its type and the span goes in its type's
// steps up to its longest.
void TstBirlikteTurler::gecenSure_followsEachQuestionsType() {
    QFETCH(QString, etkinlik);
    const QStringList turler{saat::TamSaat, saat::Yarim, saat::BesinKatlari};
    CalismaAyarlari ayarlar = karisik_ayarlar(turler, duzen::Sirayla, 30);
    ayarlar.etkinlik = etkinlik;
    const auto &iki_saat = std::get<etkinlik::IkiSaat>(etkinlik::tanimi(etkinlik).tur);

    QRandomGenerator rastgele(8);
    const QList<Soru> sorular = sorulari_belirle(ayarlar, rastgele);
    QCOMPARE(sorular.size(), 30);
    QSet<int> sureler;
    for (int i = 0; i < sorular.size(); ++i) {
        const Soru &s = sorular[i];
        const saat::TurKurali &k = saat::kurali(turler.at(i % turler.size()));
        const GunVakti verilen =
            iki_saat.verilen == etkinlik::Verilen::Baslangic ? s.baslangic : s.bitis;
        const QString ad = QStringLiteral("question %1, %2").arg(i + 1).arg(k.metin);
        QVERIFY2(turun_dakikasi(k.metin, verilen.dakikasi()), qPrintable(ad));
        QVERIFY2(s.sure > 0 && s.sure <= k.en_uzun_sure && s.sure % k.sure_adimi == 0,
                 qPrintable(ad));
        QCOMPARE(s.baslangic.ilerlet(s.sure), s.bitis);
        sureler << s.sure % 60;
    }
    // The fives' spans are not all whole or half hours.
    QVERIFY(sureler.size() > 2);
}

void TstBirlikteTurler::konu_namesTheTypesClearOfTheNameBox_data() {
    QTest::addColumn<QStringList>("turler"); // the chosen type first
    QTest::addColumn<QString>("konu");       // the whole line
    QTest::addColumn<bool>("kesik");         // printed cut short, with "..." at its end

    using namespace saat;
    QTest::newRow("one type, as ever") << QStringList{CeyrekGece} << "KONU: ÇEYREK GEÇE" << false;
    QTest::newRow("grade 1") << QStringList{TamSaat, Yarim} << "KONU: TAM SAAT, YARIM" << false;
    QTest::newRow("in the types' order whichever is chosen")
        << QStringList{Yarim, TamSaat} << "KONU: TAM SAAT, YARIM" << false;
    QTest::newRow("grade 2") << QStringList{TamSaat, CeyrekGece, Yarim, CeyrekKala}
                             << "KONU: TAM SAAT, ÇEYREK GEÇE, YARIM, ÇEYREK KALA" << false;
    QTest::newRow("all six, cut short")
        << QStringList{Karisik, TamSaat, CeyrekGece, Yarim, CeyrekKala, BesinKatlari}
        << "KONU: TAM SAAT, ÇEYREK GEÇE, YARIM, ÇEYREK KALA, SAATLER 5'IN KATLARI, SAATLER KARIŞIK"
        << true;
}

// On the sheet and the key, with four groups and a teacher's name as long as the key's band takes:
// the topic ends where it always did, at 10 pt while it fits and never under 6 pt, and keeps to
// the right of the name box, of the teacher's line and of the group label.
void TstBirlikteTurler::konu_namesTheTypesClearOfTheNameBox() {
    QFETCH(QStringList, turler);
    QFETCH(QString, konu);
    QFETCH(bool, kesik);

    CalismaAyarlari ayarlar = karisik_ayarlar(turler, duzen::Sirayla, 9);
    ayarlar.grup_sayisi = 4;
    ayarlar.ogretmen = QStringLiteral("Ayşegül Çağlayan-Karaoğlu ").repeated(6);
    QRandomGenerator rastgele(5);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 4);

    const double ad_kutusunun_sagi = 1.2 * cm + 6 * cm;
    for (const KagitSonucu &sonuc : {gruplar[3].kagit, gruplar[3].anahtar}) {
        const YazilanKagit k = yukle(sonuc);
        QVERIFY2(k.belge, qPrintable(sonuc.hata));
        const auto [metin, kutu] = konu_satiri(*k.sayfa(0));
        if (kesik) {
            QVERIFY2(metin.endsWith(QLatin1String("...")) && konu.startsWith(metin.chopped(3)),
                     qPrintable(metin));
            QVERIFY(metin.size() > konu.size() / 2);
        } else {
            QCOMPARE(metin, konu);
        }
        QVERIFY(qAbs(kutu.right() - (W - 1.5 * cm)) < 1);
        QVERIFY2(kutu.left() > ad_kutusunun_sagi, qPrintable(QString::number(kutu.left())));

        const QList<Kelime> sozcukler = kelimeler(*k.sayfa(0));
        const std::optional<QRectF> ders =
            ifade_kutusu(sozcukler, QStringLiteral("DERS: MATEMATİK"));
        const std::optional<QRectF> grup = ifade_kutusu(sozcukler, QStringLiteral("D GRUBU"));
        QVERIFY(ders && grup);
        QVERIFY(kutu.left() > grup->right());
        const double oran = kutu.height() / ders->height();
        QVERIFY2(kesik ? oran >= 0.6 - 0.01 && oran < 0.7 : oran > 0.6,
                 qPrintable(QString::number(oran)));
        if (turler.size() <= 2)
            QCOMPARE(kutu.height(), ders->height());
        // On the key the teacher's line shares the topic's height.
        if (const std::optional<QRectF> hazirlayan =
                ifade_kutusu(sozcukler, QStringLiteral("Hazırlayan: Ayşegül")))
            QVERIFY(kutu.left() > hazirlayan->left() + 7.5 * cm);
        QVERIFY(kutu.top() > 1 * cm - 1 && kutu.bottom() < 3 * cm + 1);
    }
}

QTEST_MAIN(TstBirlikteTurler)
#include "tst_birlikte_turler.moc"
