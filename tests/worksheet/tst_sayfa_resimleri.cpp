// The pages the screen shows are the pages the files hold: the documents of a click drawn onto
// images by the page drawing itself, set against the written PDFs rendered by poppler.

#include "kagit_okuma.h"
#include "kagit_takimi.h"
#include "saat_okuma.h"
#include "sayfa_resimleri.h"

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"

#include <QTest>

#include <cmath>

using namespace kagit_okuma;

Q_DECLARE_METATYPE(CalismaAyarlari)

namespace {

constexpr quint32 Tohum = 11;
// Pixels tall of a page rendered at saat_okuma's resolution.
const int Yukseklik = qRound(842 * Dpi / 72);

// The documents of the click that writes `ayarlar` with `Tohum` at sabit_an().
std::vector<BelgeTanimi> belgeler(const CalismaAyarlari &ayarlar) {
    return takim(ayarlar, QRandomGenerator(Tohum));
}

// The mean grey of each 16 x 16 pixel block.
QList<int> bloklar(const QImage &resim) {
    const QImage gri = resim.convertToFormat(QImage::Format_Grayscale8);
    QList<int> sonuc;
    for (int j = 0; j + 16 <= gri.height(); j += 16)
        for (int i = 0; i + 16 <= gri.width(); i += 16) {
            int toplam = 0;
            for (int y = j; y < j + 16; ++y)
                for (int x = i; x < i + 16; ++x)
                    toplam += gri.constScanLine(y)[x];
            sonuc << toplam / 256;
        }
    return sonuc;
}

// The most two renderings of a page differ on a block of 16 x 16 pixels, in grey levels. The two
// rasterisers put edges up to a pixel apart and shape small letters a little differently, about
// 30 levels at most; a numeral, a word or a hand one of them lacks darkens its block by 60 or more.
int en_buyuk_fark(const QImage &a, const QImage &b) {
    const QList<int> x = bloklar(a);
    const QList<int> y = bloklar(b);
    int en_buyuk = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        en_buyuk = std::max(en_buyuk, std::abs(x.at(i) - y.at(i)));
    return en_buyuk;
}

CalismaAyarlari ayar(int grup, const QString &rakam, const QString &liste, const QString &bas,
                     const QString &etkinlik_adi) {
    CalismaAyarlari a = renkli_ayarlar(saat::Karisik, 9);
    a.grup_sayisi = grup;
    a.rakam_stili = rakam;
    a.sinif_listesi = liste;
    a.baski = bas;
    a.etkinlik = etkinlik_adi;
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik_adi);
    return a;
}

} // namespace

class SayfaResimleriTest : public QObject {
    Q_OBJECT

    GeciciEvler evler;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void dosyadakiSayfalar_data() {
        QTest::addColumn<CalismaAyarlari>("ayarlar");
        const QString okuma = etkinlik::SaatiOku;
        QTest::newRow("defaults") << varsayilan_ayarlar();
        QTest::newRow("minute numbers, two groups")
            << ayar(2, saat::DakikaliRakam, sinif_listesi::KagidinSonunda, baski::Renkli, okuma);
        QTest::newRow("class list apart, black and white")
            << ayar(1, saat::NormalRakam, sinif_listesi::AyriDosyada, baski::SiyahBeyaz, okuma);
        QTest::newRow("words") << ayar(1, saat::RomenRakami, sinif_listesi::Yok, baski::Renkli,
                                       etkinlik::OkunusundanGoster);
        QTest::newRow("elapsed time") << ayar(1, saat::NormalRakam, sinif_listesi::KagidinSonunda,
                                              baski::Renkli, etkinlik::GecenSureyiBul);
    }

    // Every document of the click, page by page: as many pages as the file, each the same
    // picture up to the two rasterisers' edges.
    void dosyadakiSayfalar() {
        QFETCH(CalismaAyarlari, ayarlar);
        QRandomGenerator rastgele(Tohum);
        const QList<KagitVeAnahtar> yazilan =
            gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
        QStringList yollar;
        for (const KagitVeAnahtar &g : yazilan)
            yollar << g.kagit.dosya_yolu << g.anahtar.dosya_yolu;
        if (yazilan.first().sinif_listesi.yazildi())
            yollar << yazilan.first().sinif_listesi.dosya_yolu;

        const std::vector<BelgeTanimi> tanimlar = belgeler(ayarlar);
        QCOMPARE(qsizetype(tanimlar.size()), yollar.size());
        for (std::size_t d = 0; d < tanimlar.size(); ++d) {
            KagitSonucu sonuc;
            sonuc.dosya_yolu = yollar.at(qsizetype(d));
            sonuc.durum = KagitDurumu::Yazildi;
            const YazilanKagit pdf = yukle(sonuc);
            const QList<QImage> resimler = sayfa_resimleri(tanimlar[d], Yukseklik);
            QCOMPARE(resimler.size(), pdf.sayfa_sayisi());
            QCOMPARE(sayfa_sayisi(tanimlar[d]), pdf.sayfa_sayisi());
            for (int s = 0; s < pdf.sayfa_sayisi(); ++s) {
                const QImage poppler = pdf.sayfa(s)->renderToImage(Dpi, Dpi);
                QCOMPARE(resimler.at(s).size(), poppler.size());
                const int fark = en_buyuk_fark(resimler.at(s), poppler);
                QVERIFY2(fark <= 40, qPrintable(QStringLiteral("%1 page %2: %3 grey levels")
                                                    .arg(sonuc.dosya_yolu)
                                                    .arg(s + 1)
                                                    .arg(fark)));
            }
        }
    }

    // The hands on the screen's first page show the times the file's clocks show, sheet and key.
    void ibreler() {
        const CalismaAyarlari ayarlar = renkli_ayarlar(saat::Karisik, 9);
        const YazilanCift yazilan = anahtarli_yaz(ayarlar, evler.yeni_ev(), Tohum);
        const std::vector<BelgeTanimi> tanimlar = belgeler(ayarlar);
        const YazilanKagit *dosyalar[] = {&yazilan.kagit, &yazilan.anahtar};
        for (int d = 0; d < 2; ++d) {
            const QList<OkunanSaat> dosyada = saatleri_oku(*dosyalar[d], 9);
            const QImage ekranda = sayfa_resmi(tanimlar[std::size_t(d)], 0, Yukseklik);
            for (int i = 0; i < 9; ++i) {
                const OkunanSaat okunan = saati_oku(ekranda, saat_merkezi(i));
                QVERIFY(okunan.akrep_yelkovan);
                QCOMPARE(okunan.saat, dosyada.at(i).saat);
                QCOMPARE(okunan.dakika, dosyada.at(i).dakika);
            }
        }
    }

    // One page alone is that page of the whole document; past the last there is none.
    void tekSayfa() {
        CalismaAyarlari ayarlar = varsayilan_ayarlar();
        ayarlar.saat_sayisi = 20;
        const BelgeTanimi kagit = belgeler(ayarlar).front();
        const QList<QImage> hepsi = sayfa_resimleri(kagit, 400);
        QCOMPARE(hepsi.size(), sayfa_sayisi(kagit));
        QVERIFY(hepsi.size() > 2);
        for (int s = 0; s < hepsi.size(); ++s)
            QCOMPARE(sayfa_resmi(kagit, s, 400), hepsi.at(s));
        QVERIFY(sayfa_resmi(kagit, int(hepsi.size()), 400).isNull());
        QCOMPARE(hepsi.first().size(), QSize(283, 400));
    }
};

QTEST_MAIN(SayfaResimleriTest)
#include "tst_sayfa_resimleri.moc"
