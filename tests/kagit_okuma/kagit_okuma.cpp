/*
 * Drives the worksheet writer with a fixed moment and a seeded generator, then measures what
 * landed in the file. Settings go through a yaz() overload or anahtarli_yaz() to the writer, and
 * yukle() turns its result into raw bytes plus a Poppler document. The position checks take a
 * page's words from that document, join them into phrase boxes and compare these with expected
 * anchors. Font descents and Unicode maps come instead from regular expressions over the raw
 * bytes. GeciciEvler::hazirla() has to succeed before yeni_ev() hands out folders.
 */
#include "kagit_okuma.h"

#include "kagit_takimi.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace kagit_okuma {

bool GeciciEvler::hazirla() {
    if (!kok.isValid())
        return false;
    // Both settings hold for the whole process, so a path built from HOME or a relative one ends
    // up in the temporary folder too.
    qputenv("HOME", kok.path().toUtf8());
    return QDir::setCurrent(kok.path());
}

QString GeciciEvler::yeni_ev() {
    // The counter grows before it is used: the first home is ev1, and no two calls on one object
    // share a folder.
    const QString ev = kok.filePath(QStringLiteral("ev%1").arg(++sayac));
    QDir().mkpath(ev);
    return ev;
}

void sayfa_dagilimi_tablosu() {
    QTest::addColumn<int>("saat_sayisi");
    QTest::addColumn<QList<int>>("sayfadaki_saatler");
    QTest::newRow("1 clock") << 1 << QList<int>{1};
    QTest::newRow("9 clocks fill one page") << 9 << QList<int>{9};
    QTest::newRow("10 clocks need two pages") << 10 << QList<int>{9, 1};
    QTest::newRow("50 clocks") << 50 << QList<int>{9, 9, 9, 9, 9, 5};
}

QDateTime sabit_an() {
    return QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12));
}

// The generator comes by value, so planning here does not advance the caller's, which can still
// start a real write from the same state.
std::vector<BelgeTanimi> takim(const CalismaAyarlari &ayarlar, QRandomGenerator rastgele) {
    QStringList uyarilar;
    return takim_belgeleri(
        ortak_tanim(ayarlar, sabit_an(), varsayilan_yazi_tipi_adaylari(), uyarilar), rastgele,
        ayarlar.grup_sayisi, true);
}

QByteArray tarihsiz(QByteArray pdf) {
    // UTC ends in Z, any other zone in its offset, as +03'00' for Istanbul.
    static const QRegularExpression tarih(QStringLiteral(R"(D:\d{14}(Z|[+-]\d{2}'\d{2}'))"));
    // Latin-1 maps every byte to one character and back, so binary streams survive the round trip.
    // D:20250307094512+03'00' becomes D:.
    pdf = QString::fromLatin1(pdf).replace(tarih, QStringLiteral("D:")).toLatin1();
    // The date's length differs between zones and moves every object after it; the offsets at the
    // end say only where the objects are, so they go with it.
    const qsizetype tablo = pdf.lastIndexOf("\nxref\n");
    // The + 1 keeps the newline that ends the last object; without a table the bytes are returned
    // whole.
    return tablo < 0 ? pdf : pdf.left(tablo + 1);
}

YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum) {
    return yaz(ayarlar, ev, tohum, varsayilan_yazi_tipi_adaylari());
}

YazilanKagit yukle(const KagitSonucu &sonuc) {
    YazilanKagit k;
    k.sonuc = sonuc;
    QFile dosya(k.sonuc.dosya_yolu);
    // A result that was not written is never opened. The outcome stays in sonuc either way, so a
    // caller can still report its error when belge is null.
    if (k.sonuc.yazildi() && dosya.open(QIODevice::ReadOnly)) {
        k.ham = dosya.readAll();
        k.belge = Poppler::Document::loadFromData(k.ham);
    }
    return k;
}

YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum,
                 const QList<YaziTipiAdayi> &adaylar) {
    // Made anew from the seed on each call, so equal seeds start from the same random state.
    QRandomGenerator rastgele(tohum);
    return yukle(calisma_kagidi_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele, adaylar));
}

YazilanCift anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum) {
    QRandomGenerator rastgele(tohum);
    const KagitVeAnahtar sonuc = cevap_anahtarli_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    return {yukle(sonuc.kagit), yukle(sonuc.anahtar)};
}

QList<Kelime> kelimeler(const Poppler::Page &sayfa) {
    QList<Kelime> sonuc;
    for (const auto &kutu : sayfa.textList())
        sonuc << Kelime{kutu->text(), kutu->boundingBox()};
    // Poppler's reading order may interleave separate blocks; line by line, left to right is
    // what a phrase search needs.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const Kelime &a, const Kelime &b) {
        // Rounding to hundredths of a point gives the sort a consistent order, which a plain
        // "closer than" test would not. Bottoms 100.001 and 100.004 both become 10000 and are
        // ordered by their left edges; 100.02 becomes 10002 and follows.
        const qint64 ya = qRound64(a.kutu.bottom() * 100);
        const qint64 yb = qRound64(b.kutu.bottom() * 100);
        return ya != yb ? ya < yb : a.kutu.left() < b.kutu.left();
    });
    return sonuc;
}

std::optional<QRectF> ifade_kutusu(const QList<Kelime> &kelimeler, const QString &ifade,
                                   int kacinci) {
    const QStringList parcalar = ifade.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + parcalar.size() <= kelimeler.size(); ++i) {
        bool uyuyor = true;
        QRectF kutu = kelimeler[i].kutu;
        for (qsizetype j = 0; j < parcalar.size() && uyuyor; ++j) {
            const Kelime &k = kelimeler[i + j];
            // Equal text is not enough: the bottoms must agree within 0.01 pt, so a phrase broken
            // over two lines does not match.
            uyuyor = k.metin == parcalar[j] && qAbs(k.kutu.bottom() - kutu.bottom()) < 0.01;
            kutu = kutu.united(k.kutu);
        }
        // The count drops only on a match, so kacinci = 1 passes over the first and returns the
        // second. The start moves on by one word, so overlapping matches count separately.
        if (uyuyor && kacinci-- == 0)
            return kutu;
    }
    return std::nullopt;
}

QList<QRectF> ifade_kutulari(const QList<Kelime> &kelimeler, const QString &ifade) {
    QList<QRectF> kutular;
    // The number of boxes found so far is the index of the next occurrence; the first miss ends
    // the loop.
    while (const auto kutu = ifade_kutusu(kelimeler, ifade, int(kutular.size())))
        kutular << *kutu;
    return kutular;
}

QString sayfa_metni(const Poppler::Page &sayfa) {
    QStringList metinler;
    for (const Kelime &k : kelimeler(sayfa))
        metinler << k.metin;
    return metinler.join(QLatin1Char(' '));
}

double alcalma(const QByteArray &ham, bool kalin) {
    // Excluding ">" between the two keys keeps the match inside one font descriptor, so a name is
    // not paired with another font's descent.
    static const QRegularExpression tanim(
        QStringLiteral(R"(/FontName\s*/(\S+)[^>]*?/Descent\s+(-?[0-9.]+))"));
    auto eslesmeler = tanim.globalMatch(QString::fromLatin1(ham));
    while (eslesmeler.hasNext()) {
        const auto e = eslesmeler.next();
        // The sign in the file does not matter: -212 and 212 both give -0.212.
        if (e.captured(1).contains(QStringLiteral("Bold")) == kalin)
            return -qAbs(e.captured(2).toDouble()) / 1000.0;
    }
    // NaN marks a missing font, which konumu_denetle() turns into a test failure.
    return qQNaN();
}

void konum_tablosu_sutunlari() {
    QTest::addColumn<int>("sayfa");
    QTest::addColumn<QString>("ifade");
    QTest::addColumn<Hiza>("hiza");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("punto");
    QTest::addColumn<bool>("kalin");
}

// Names and types fetched here must match the columns of konum_tablosu_sutunlari().
void konumu_denetle(const YazilanKagit &k) {
    QFETCH(int, sayfa);
    QFETCH(QString, ifade);
    QFETCH(Hiza, hiza);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, punto);
    QFETCH(bool, kalin);
    konumu_denetle(k, {sayfa, ifade, hiza, x, y, punto, kalin});
}

void konumu_denetle(const YazilanKagit &k, const YaziYeri &yer) {
    const auto &[sayfa, ifade, hiza, x, y, punto, kalin] = yer;
    const double alt_pay = alcalma(k.ham, kalin) * punto;
    // A failed QVERIFY leaves only this function; the calling test goes on unless it checks for
    // the failure itself.
    QVERIFY(!qIsNaN(alt_pay));
    const QList<QRectF> kutular = ifade_kutulari(kelimeler(*k.sayfa(sayfa)), ifade);
    QVERIFY2(!kutular.isEmpty(), qPrintable(ifade));
    // Poppler boxes are in points from the top left; a box's bottom lies the font's descent
    // below the baseline.
    double en_yakin = 1e9;
    QPointF olculen;
    for (const QRectF &kutu : kutular) {
        const double kx = hiza == Hiza::Sol   ? kutu.left()
                          : hiza == Hiza::Sag ? kutu.right()
                                              : (kutu.left() + kutu.right()) / 2;
        // alt_pay is negative, so adding it lifts the box bottom to the baseline, and 842 flips
        // the origin to the bottom. At 12 pt with descent -0.212, a bottom of 144.544 gives
        // baseline 142 and y = 700.
        const QPointF nokta(kx, 842.0 - (kutu.bottom() + alt_pay));
        // The larger of the two offsets counts, so the limit holds on both axes. The phrase may
        // occur several times; the nearest occurrence decides.
        const double fark = qMax(qAbs(nokta.x() - x), qAbs(nokta.y() - y));
        if (fark < en_yakin) {
            en_yakin = fark;
            olculen = nokta;
        }
    }
    QVERIFY2(en_yakin < 0.05, qPrintable(QStringLiteral("expected (%1, %2), measured (%3, %4)")
                                             .arg(x, 0, 'f', 4)
                                             .arg(y, 0, 'f', 4)
                                             .arg(olculen.x(), 0, 'f', 4)
                                             .arg(olculen.y(), 0, 'f', 4)));
}

// Searches the bytes as they stand, without decompressing, so it finds only maps stored as plain
// text.
QList<QMap<int, int>> unicode_haritalari(const QByteArray &ham) {
    static const QRegularExpression harita(QStringLiteral(R"(begincmap(.*?)endcmap)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bolum(QStringLiteral(R"(beginbf(range|char)\n(.*?)endbf)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression onaltilik(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QList<QMap<int, int>> haritalar;
    auto haritadakiler = harita.globalMatch(QString::fromLatin1(ham));
    while (haritadakiler.hasNext()) {
        QMap<int, int> eslesme;
        auto bolumler = bolum.globalMatch(haritadakiler.next().captured(1));
        while (bolumler.hasNext()) {
            const auto b = bolumler.next();
            const bool aralik = b.captured(1) == QLatin1String("range");
            for (const QString &satir : b.captured(2).split(QLatin1Char('\n'))) {
                QList<int> kodlar;
                auto sayilar = onaltilik.globalMatch(satir);
                while (sayilar.hasNext())
                    kodlar << sayilar.next().captured(1).toInt(nullptr, 16);
                // A single entry such as <0003> <0041> maps glyph 3 to 65.
                if (!aralik && kodlar.size() == 2) {
                    eslesme[kodlar[0]] = kodlar[1];
                } else if (aralik && kodlar.size() >= 3) {
                    // A range has two forms. <0003> <0005> <0041> counts upwards, giving 3 to 65,
                    // 4 to 66 and 5 to 67. With [<0041> <0050> <0042>] each glyph has its own
                    // target: glyph 4 reads index 2 + 4 - 3 = 3, which is 0x50. A list too short
                    // for its range yields -1.
                    const bool dizi = satir.contains(QLatin1Char('['));
                    for (int g = kodlar[0]; g <= kodlar[1]; ++g)
                        eslesme[g] =
                            dizi ? kodlar.value(2 + g - kodlar[0], -1) : kodlar[2] + g - kodlar[0];
                }
            }
        }
        // A map without entries is added too, so the list has one element for each map found.
        haritalar << eslesme;
    }
    return haritalar;
}

} // namespace kagit_okuma
