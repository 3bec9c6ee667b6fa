#include "kagit_okuma.h"
#include "yazi_tipi_kaydi.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kagit_okuma;

namespace {

// The first usable pair of the default search list on this machine.
std::optional<YaziTipiAdayi> sistemdeki_cift() {
    for (const YaziTipiAdayi &aday : varsayilan_yazi_tipi_adaylari())
        if (QFileInfo::exists(aday.duz) && QFileInfo::exists(aday.kalin))
            return aday;
    return std::nullopt;
}

void dosya_yaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// The embedded fonts by name, without a subset tag.
QSet<QString> fontlar(const Poppler::Document &belge) {
    QSet<QString> adlar;
    for (const Poppler::FontInfo &font : belge.fonts())
        adlar << font.name().section(QLatin1Char('+'), -1);
    return adlar;
}

} // namespace

// The registry lives for the whole run, so the order of these cases matters: the first one
// runs before anything has been registered.
class TstYaziTipleri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void hicbirDosyaYoksa_helveticaPairIsUsedAndStillEmbedded();
    void bozukArialDosyasi_warnsAndFallsToTheNextPair();
    void kalinDosyaEksik_warnsAndFallsToTheNextPair();
    void kaynakDizini_isTheWorkingDirectoryWithoutAResourceFolder();
    void kayitliCift_staysForClockFacesBandListAndClosingFooter();
    void kaynakDizinindekiLiberation_isTheLastFallbackAndPrintsBothFaces();

  private:
    QTemporaryDir ev;
    QSet<QString> helvetica_fontlari; // what a file written with the Helvetica pair embeds
    QSet<QString> kayitli_fontlar;    // and one written with the registered pair
};

void TstYaziTipleri::initTestCase() {
    QVERIFY(ev.isValid());
    qputenv("HOME", ev.path().toUtf8());
    QVERIFY(QDir::setCurrent(ev.path()));
}

void TstYaziTipleri::hicbirDosyaYoksa_helveticaPairIsUsedAndStillEmbedded() {
    QVERIFY(!yazi_tipi::kayitli_mi(yazi_tipi::ArialTR));
    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev.path(), 7, {});
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QCOMPARE(k.sonuc.duz_yazi_tipi, yazi_tipi::Helvetica);
    QCOMPARE(k.sonuc.kalin_yazi_tipi, yazi_tipi::HelveticaBold);
    QVERIFY(k.sonuc.uyarilar.isEmpty());
    QVERIFY(!yazi_tipi::kayitli_mi(yazi_tipi::ArialTR));

    // Helvetica stands for a system face that is embedded, so Turkish letters still print.
    for (const Poppler::FontInfo &font : k.belge->fonts())
        QVERIFY2(font.isEmbedded(), qPrintable(font.name()));
    helvetica_fontlari = fontlar(*k.belge);
    const QString metin = sayfa_metni(*k.sayfa(0));
    QVERIFY2(metin.contains(QStringLiteral("DERS: MATEMATİK")), qPrintable(metin));
    QVERIFY(metin.contains(QStringLiteral("gösterdiğini altlarındaki")));
}

void TstYaziTipleri::bozukArialDosyasi_warnsAndFallsToTheNextPair() {
    const auto sistem = sistemdeki_cift();
    if (!sistem)
        QSKIP("no TrueType pair of the default list is installed");
    QTemporaryDir kaynak;
    dosya_yaz(kaynak.filePath(QStringLiteral("arial.ttf")), "bu bir yazı tipi değil");
    dosya_yaz(kaynak.filePath(QStringLiteral("arialbd.ttf")), "bu da değil");

    const YazilanKagit k =
        yaz(varsayilan_ayarlar(), ev.path(), 7, {arial_adayi(kaynak.path()), *sistem});
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QCOMPARE(k.sonuc.uyarilar.size(), 1);
    const QString uyari = k.sonuc.uyarilar.first();
    QVERIFY2(uyari.contains(QDir::toNativeSeparators(kaynak.filePath(QStringLiteral("arial.ttf")))),
             qPrintable(uyari));
    QVERIFY2(uyari.contains(QStringLiteral("TrueType")), qPrintable(uyari));
    QCOMPARE(k.sonuc.duz_yazi_tipi, yazi_tipi::ArialTR);
    QCOMPARE(yazi_tipi::dosyasi(yazi_tipi::ArialTR), sistem->duz);
    QCOMPARE(yazi_tipi::dosyasi(yazi_tipi::ArialBoldTR), sistem->kalin);
    kayitli_fontlar = fontlar(*k.belge);
}

void TstYaziTipleri::kalinDosyaEksik_warnsAndFallsToTheNextPair() {
    const auto sistem = sistemdeki_cift();
    if (!sistem)
        QSKIP("no TrueType pair of the default list is installed");
    QTemporaryDir kaynak;
    QVERIFY(QFile::copy(sistem->duz, kaynak.filePath(QStringLiteral("arial.ttf"))));

    const YazilanKagit k =
        yaz(varsayilan_ayarlar(), ev.path(), 7, {arial_adayi(kaynak.path()), *sistem});
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QCOMPARE(k.sonuc.uyarilar.size(), 1);
    QVERIFY2(k.sonuc.uyarilar.first().contains(
                 QDir::toNativeSeparators(kaynak.filePath(QStringLiteral("arialbd.ttf")))),
             qPrintable(k.sonuc.uyarilar.first()));
    QCOMPARE(yazi_tipi::dosyasi(yazi_tipi::ArialTR), sistem->duz);
}

void TstYaziTipleri::kaynakDizini_isTheWorkingDirectoryWithoutAResourceFolder() {
    // The test executable has no resources folder beside it, so the working directory is
    // searched first.
    QCOMPARE(QDir(kaynak_dizini()).canonicalPath(), QDir(ev.path()).canonicalPath());
    dosya_yaz(ev.filePath(QStringLiteral("arial.ttf")), "bozuk");
    dosya_yaz(ev.filePath(QStringLiteral("arialbd.ttf")), "bozuk");

    QRandomGenerator rastgele(3);
    const KagitSonucu sonuc =
        calisma_kagidi_yaz(varsayilan_ayarlar(), masaustu(ev.path()), sabit_an(), rastgele);
    QVERIFY2(sonuc.yazildi(), qPrintable(sonuc.hata));
    QVERIFY(!sonuc.uyarilar.isEmpty());
    QVERIFY2(sonuc.uyarilar.first().contains(
                 QDir::toNativeSeparators(ev.filePath(QStringLiteral("arial.ttf")))),
             qPrintable(sonuc.uyarilar.first()));
    QFile::remove(ev.filePath(QStringLiteral("arial.ttf")));
    QFile::remove(ev.filePath(QStringLiteral("arialbd.ttf")));
}

void TstYaziTipleri::kayitliCift_staysForClockFacesBandListAndClosingFooter() {
    if (kayitli_fontlar.isEmpty())
        QSKIP("no TrueType pair was registered on this machine");
    if (kayitli_fontlar.intersects(helvetica_fontlari))
        QSKIP("Helvetica resolves to the registered face here; the two cannot be told apart");

    // This generation finds no file and falls back to Helvetica for its page frames, yet the
    // numerals, colons, band, class list and closing footer keep the registered pair.
    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev.path(), 7, {});
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QCOMPARE(k.sonuc.duz_yazi_tipi, yazi_tipi::Helvetica);
    QCOMPARE(fontlar(*k.belge), helvetica_fontlari + kayitli_fontlar);
}

void TstYaziTipleri::kaynakDizinindekiLiberation_isTheLastFallbackAndPrintsBothFaces() {
    const YaziTipiAdayi sistem =
        liberation_adayi(QStringLiteral("/usr/share/fonts/truetype/liberation2"));
    if (!QFileInfo::exists(sistem.duz) || !QFileInfo::exists(sistem.kalin))
        QSKIP("Liberation Sans is not installed");
    // The Windows program ships the pair in its resource folder, here the working directory.
    const YaziTipiAdayi kaynakta = liberation_adayi(kaynak_dizini());
    QVERIFY(QFile::copy(sistem.duz, kaynakta.duz));
    QVERIFY(QFile::copy(sistem.kalin, kaynakta.kalin));

    QList<YaziTipiAdayi> adaylar = varsayilan_yazi_tipi_adaylari();
    QCOMPARE(adaylar.last().duz, kaynakta.duz);
    QCOMPARE(adaylar.last().kalin, kaynakta.kalin);
    // A PC without Arial and without the system's Liberation Sans: only the resource folder's
    // candidates are left.
    adaylar.removeIf([](const YaziTipiAdayi &aday) {
        return !aday.duz.startsWith(kaynak_dizini() + QLatin1Char('/'));
    });
    QCOMPARE(adaylar.size(), 2);

    const YazilanKagit k = yaz(varsayilan_ayarlar(), ev.path(), 7, adaylar);
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    QVERIFY(k.sonuc.uyarilar.isEmpty());
    QCOMPARE(k.sonuc.duz_yazi_tipi, yazi_tipi::ArialTR);
    QCOMPARE(yazi_tipi::dosyasi(yazi_tipi::ArialTR), kaynakta.duz);
    QCOMPARE(yazi_tipi::dosyasi(yazi_tipi::ArialBoldTR), kaynakta.kalin);
    const QSet<QString> gomulu = fontlar(*k.belge);
    const QString adlar = gomulu.values().join(u' ');
    QVERIFY2(gomulu.contains(QStringLiteral("LiberationSans")), qPrintable(adlar));
    QVERIFY2(gomulu.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(adlar));
    for (const Poppler::FontInfo &font : k.belge->fonts())
        QVERIFY2(font.isEmbedded(), qPrintable(font.name()));
}

QTEST_MAIN(TstYaziTipleri)
#include "tst_yazi_tipleri.moc"
