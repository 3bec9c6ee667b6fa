// A black-and-white print read back from the written files: every pixel of every page is a grey,
// and every word stands out from what lies under it as a photocopy needs.

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "gri_resim.h"
#include "kagit_okuma.h"
#include "saat_okuma.h"
#include "saat_turleri.h"

#include <QColor>
#include <QDir>
#include <QTest>

#include <cmath>

using namespace kagit_okuma;

// QTest::addColumn and QFETCH need the settings type known to Qt's meta-type system. The macro
// specialises a Qt template, so it stays outside the unnamed namespace.
Q_DECLARE_METATYPE(CalismaAyarlari)

namespace {

// Pages are rendered at this resolution and word boxes are scaled by it; both must use the same
// value or the boxes miss their words.
constexpr double Dpi = 100;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double parlaklik(QRgb piksel) {
    const auto kanal = [](int deger) {
        const double c = deger / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0, white gives 1 and a grey gives the value of its
    // single channel level.
    return 0.2126 * kanal(qRed(piksel)) + 0.7152 * kanal(qGreen(piksel)) +
           0.0722 * kanal(qBlue(piksel));
}

// The order of the two colours does not matter. Equal colours give 1, and black on white gives
// 1.05 / 0.05 = 21, the largest ratio possible.
double karsitlik(QRgb a, QRgb b) {
    const double la = parlaklik(a);
    const double lb = parlaklik(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The weakest contrast between a word's darkest and lightest pixel: its ink and its ground.
struct ZayifKelime {
    QString metin;
    // Starts at the largest ratio, so a page without words keeps 21 and an empty text and passes
    // the contrast check.
    double karsitlik = 21;
};
ZayifKelime en_zayif_kelime(const Poppler::Page &sayfa, const QImage &resim) {
    ZayifKelime zayif;
    const double olcek = Dpi / 72.0;
    for (const Kelime &k : kelimeler(sayfa)) {
        // Word boxes are in points and the image is in pixels: 72 points become 100 pixels.
        // Rounding outwards keeps the glyph edges inside, and the intersection keeps pixel()
        // within the image. A box that ends up empty skips both loops and gives 21.
        const QRect kutu = QRectF(k.kutu.topLeft() * olcek, k.kutu.bottomRight() * olcek)
                               .toAlignedRect()
                               .intersected(resim.rect());
        // The two start at the opposite extremes, so the pixels read can only pull them to the
        // real values. A word that is white on white ends with both white and a ratio of 1, the
        // weakest there is.
        QRgb en_koyu = qRgb(255, 255, 255);
        QRgb en_acik = qRgb(0, 0, 0);
        for (int y = kutu.top(); y <= kutu.bottom(); ++y) {
            for (int x = kutu.left(); x <= kutu.right(); ++x) {
                const QRgb p = resim.pixel(x, y);
                if (parlaklik(p) < parlaklik(en_koyu))
                    en_koyu = p;
                if (parlaklik(p) > parlaklik(en_acik))
                    en_acik = p;
            }
        }
        if (const double oran = karsitlik(en_koyu, en_acik); oran < zayif.karsitlik)
            zayif = {k.metin, oran};
    }
    return zayif;
}

// The frame and minute colours stay set although the print is black and white, so the test sees
// colours being turned into greys and not a sheet that had none.
CalismaAyarlari siyah_beyaz(const QString &etkinlik_adi, const QString &rakam, int sayi) {
    CalismaAyarlari a = renkli_ayarlar(saat::Karisik, sayi);
    a.etkinlik = etkinlik_adi;
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik_adi);
    a.rakam_stili = rakam;
    a.cerceve_renk = QStringLiteral("#ffb380");
    a.dakika_renk = QStringLiteral("#f39c12");
    a.grup_sayisi = 2;
    a.baski = baski::SiyahBeyaz;
    return a;
}

// Every page of every file the set wrote, with the document that owns it.
struct OkunanSayfa {
    // Members are destroyed in reverse order, so the page goes before its share of the document. A
    // Poppler page needs its document alive; keep this order.
    std::shared_ptr<YazilanKagit> belge;
    std::unique_ptr<Poppler::Page> sayfa;
    QImage resim;
};
std::vector<OkunanSayfa> sayfalar(const QList<KagitVeAnahtar> &gruplar) {
    std::vector<OkunanSayfa> okunanlar;
    for (const KagitVeAnahtar &g : gruplar) {
        for (const KagitSonucu *k : {&g.kagit, &g.anahtar, &g.sinif_listesi}) {
            if (!k->yazildi())
                continue;
            // One loaded document is shared by all its pages and lives as long as the last of
            // them.
            const auto belge = std::make_shared<YazilanKagit>(yukle(*k));
            for (int i = 0; i < belge->sayfa_sayisi(); ++i) {
                std::unique_ptr<Poppler::Page> sayfa = belge->sayfa(i);
                QImage resim = sayfa->renderToImage(Dpi, Dpi).convertToFormat(QImage::Format_RGB32);
                // The image has to be rendered before this line, because the page pointer is moved
                // from here.
                okunanlar.push_back({belge, std::move(sayfa), std::move(resim)});
            }
        }
    }
    return okunanlar;
}

} // namespace

class TstSiyahBeyaz : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }
    void everyPage_isGreyWithDarkText_data();
    void everyPage_isGreyWithDarkText();
    void renkli_isTodaysColours();

  private:
    GeciciEvler evler;
};

void TstSiyahBeyaz::everyPage_isGreyWithDarkText_data() {
    QTest::addColumn<CalismaAyarlari>("ayarlar");
    using namespace etkinlik;
    QTest::newRow("reading, minute numbers, coloured design")
        << siyah_beyaz(SaatiOku, saat::DakikaliRakam, 10);
    QTest::newRow("showing, Roman") << siyah_beyaz(SaatiGoster, saat::RomenRakami, 4);
    QTest::newRow("words to write") << siyah_beyaz(OkunusunuYaz, saat::NormalRakam, 3);
    QTest::newRow("before and after noon")
        << siyah_beyaz(OgledenOnceVeSonraYaz, saat::NormalRakam, 3);
    QTest::newRow("elapsed time") << siyah_beyaz(GecenSureyiBul, saat::NormalRakam, 3);
    QTest::newRow("matching words") << siyah_beyaz(OkunuslariylaEslestir, saat::NormalRakam, 5);
    CalismaAyarlari ayri = siyah_beyaz(SaatiOku, saat::NormalRakam, 2);
    // Makes the set write the list as a separate file, which sayfalar() picks up through the
    // sinif_listesi result.
    ayri.sinif_listesi = sinif_listesi::AyriDosyada;
    QTest::newRow("class list in a file of its own") << ayri;
}

void TstSiyahBeyaz::everyPage_isGreyWithDarkText() {
    QFETCH(CalismaAyarlari, ayarlar);
    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    const std::vector<OkunanSayfa> okunanlar = sayfalar(gruplar);
    // Two groups with a sheet and a key each give at least four pages. Without this check a set
    // that wrote nothing would pass, as the loop would have no page to look at.
    QVERIFY(okunanlar.size() >= 4);
    for (std::size_t i = 0; i < okunanlar.size(); ++i) {
        const std::optional<QPoint> renkli = renkli_piksel(okunanlar[i].resim);
        // The message falls back to zeros because its arguments may be evaluated when no coloured
        // pixel was found, and an empty optional must not be dereferenced.
        QVERIFY2(!renkli, qPrintable(QStringLiteral("page %1: a colour at %2, %3")
                                         .arg(i)
                                         .arg(renkli ? renkli->x() : 0)
                                         .arg(renkli ? renkli->y() : 0)));
        const ZayifKelime zayif = en_zayif_kelime(*okunanlar[i].sayfa, okunanlar[i].resim);
        // Against pure black ink, a ratio of 7 needs a ground with a luminance of at least 0.30:
        // 0.35 / 0.05 = 7.
        QVERIFY2(zayif.karsitlik >= 7, qPrintable(QStringLiteral("page %1: \"%2\" at %3:1")
                                                      .arg(i)
                                                      .arg(zayif.metin)
                                                      .arg(zayif.karsitlik)));
    }
}

// The same set in colour has its colours, and its band texts are the faint white on orange the
// black-and-white print is for.
void TstSiyahBeyaz::renkli_isTodaysColours() {
    CalismaAyarlari ayarlar = siyah_beyaz(etkinlik::SaatiOku, saat::NormalRakam, 3);
    // Only the print mode differs from the black-and-white settings, so the colours found below
    // come from that switch.
    ayarlar.baski = baski::Renkli;
    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    const std::vector<OkunanSayfa> okunanlar = sayfalar(gruplar);
    QVERIFY(!okunanlar.empty());
    // The front entry is the first page of the first group's sheet, since sayfalar() reads the
    // sheet before the key. This also shows that the colour search used by the other test does
    // find colours.
    QVERIFY(renkli_piksel(okunanlar.front().resim));
    QVERIFY(en_zayif_kelime(*okunanlar.front().sayfa, okunanlar.front().resim).karsitlik < 7);
}

QTEST_MAIN(TstSiyahBeyaz)
#include "tst_siyah_beyaz.moc"
