// With the default exercise and a single group the sheet and its key are, creation date aside,
// byte for byte what the program wrote before exercises and groups: a teacher's usual sheet
// must not change under them.

#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "saat_turleri.h"
#include "yazi_tipi_kaydi.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kagit_okuma;

Q_DECLARE_METATYPE(CalismaAyarlari)

namespace {

// The recorded hashes were measured on Debian 12 with these: the bytes depend on Qt's PDF
// writer, the font files it embeds and zlib's deflate output.
const QString OlculenQt = QStringLiteral("6.4.2");
const QByteArray OlculenDuzYaziTipi =
    QByteArrayLiteral("8d91388f1d3604b3b8ae0e3ee2d140e50cd6122f9214514f4aca772540a4076d");
const QByteArray OlculenKalinYaziTipi =
    QByteArrayLiteral("ba0e0dc3f7aca5b0afbc31e800531ee43be3aa79ae35b2ef1f6470a9547765c4");
const QByteArray OlculenSikistirma =
    QByteArrayLiteral("9cefa9526071608abfd05eea27cb3a60ea6b92001fefc7514f2d1537c5874834");

const QString KagitAdi = QStringLiteral("Analog_Saat_094512.pdf");
const QString AnahtarAdi = QStringLiteral("Analog_Saat_094512_Cevap_Anahtari.pdf");

QByteArray ozet(const QByteArray &baytlar) {
    return QCryptographicHash::hash(baytlar, QCryptographicHash::Sha256).toHex();
}

QByteArray dosya_ozeti(const QString &yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? ozet(dosya.readAll()) : QByteArray();
}

// Page content goes through the same deflate as this sample; a zlib that packs it differently
// packs the pages differently too.
QByteArray sikistirma_ozeti() {
    QByteArray ornek;
    for (int i = 0; i < 2000; ++i)
        ornek += QByteArray::number(i * 7919 % 1000) + " 0 m " + QByteArray::number(i) + " l S\n";
    return ozet(qCompress(ornek));
}

// Why the recorded hashes cannot be expected of this file here; empty on the measured machine.
QString ortam_farki(const KagitSonucu &k) {
    if (QLatin1String(qVersion()) != OlculenQt)
        return QStringLiteral("hashes were taken with Qt %1, this is Qt %2")
            .arg(OlculenQt, QLatin1String(qVersion()));
    const QString duz = yazi_tipi::dosyasi(k.duz_yazi_tipi);
    const QString kalin = yazi_tipi::dosyasi(k.kalin_yazi_tipi);
    if (dosya_ozeti(duz) != OlculenDuzYaziTipi || dosya_ozeti(kalin) != OlculenKalinYaziTipi)
        return QStringLiteral("the font files used here (\"%1\", \"%2\") differ from those the "
                              "hashes were taken with")
            .arg(duz, kalin);
    if (sikistirma_ozeti() != OlculenSikistirma)
        return QStringLiteral("this zlib deflates differently from the one the hashes were "
                              "taken with");
    return {};
}

CalismaAyarlari ayar(const QString &tur, const QString &stil, int sayi) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_turu = tur;
    a.rakam_stili = stil;
    a.saat_sayisi = sayi;
    return a;
}

CalismaAyarlari turkce_metinli(CalismaAyarlari a) {
    a.soru_koku = QStringLiteral("Çocuklar, aşağıdaki saatlerin gösterdiği zamanı dikkatle "
                                 "okuyup ğ, ı, İ, ş, ö, ü ve ç harflerini özenle yazınız.");
    a.meb_not = QStringLiteral("Öğrencinin saat okuma becerisi gözlemlenmiştir.\nŞule, Ömer, "
                               "Çağla ve İlkay'ın çalışmaları ayrıca değerlendirildi.");
    return a;
}

CalismaAyarlari renkli(CalismaAyarlari a) {
    a.akrep_renk = QStringLiteral("#1f3a93");
    a.yelkovan_renk = QStringLiteral("#c0392b");
    a.cerceve_renk = QStringLiteral("#8e44ad");
    a.dakika_renk = QStringLiteral("#f39c12");
    return a;
}

void cikti_tablosu() {
    using namespace saat;
    QTest::addColumn<CalismaAyarlari>("ayarlar");
    QTest::addColumn<quint32>("tohum");
    QTest::addColumn<QByteArray>("kagit_ozeti");
    QTest::addColumn<QByteArray>("anahtar_ozeti");

    QTest::newRow("defaults")
        << varsayilan_ayarlar() << 7u
        << QByteArrayLiteral("05a8986d26837c8bcde23ef6e44696272dd17ef47c83a6bee68475c174f04f44")
        << QByteArrayLiteral("a938a45db02fa04fa44ec4815f08d1c74afe8951c3f7c88c73a74ad4aebfa7e0");
    QTest::newRow("Çeyrek Geçe, Roman, one clock")
        << ayar(CeyrekGece, RomenRakami, 1) << 11u
        << QByteArrayLiteral("0354edf6220fd039e1b2cb52e176140d44bbe4ab8a0af73c42eb02713a2bad31")
        << QByteArrayLiteral("3b748bc32b1af2d8974de7408f82320d0a50728f6dbe865058e5c7e0c74db860");
    QTest::newRow("Yarım, no numerals, 50 clocks")
        << ayar(Yarim, Rakamsiz, 50) << 12u
        << QByteArrayLiteral("0a344689d9eb3e9f9e4f2e617d42bf1daf64a04d69fb154eacbf40a6420b89cb")
        << QByteArrayLiteral("1fd4798d25e81796ba409e5e04e8b15906f21b3fed35924d1611232b8c0469d8");
    QTest::newRow("Çeyrek Kala, 50 clocks")
        << ayar(CeyrekKala, NormalRakam, 50) << 13u
        << QByteArrayLiteral("9997c38ebc14fc32085f50a8a82c17ac32a0c2b1f03a712311be99c05ae3db2d")
        << QByteArrayLiteral("c991460e9aa4a9ee442555b50c0a16ec7adabda400f7c2b7303d3b59a5c48170");
    QTest::newRow("multiples of 5, Roman")
        << ayar(BesinKatlari, RomenRakami, 10) << 14u
        << QByteArrayLiteral("22becee97d8a038b6369bc0867d539630d9abf4356142f42fef83955b8164644")
        << QByteArrayLiteral("693a8d613a4c131f46a55ecb43fa3b5b665f67e1b6be30a2a06a0a5d259be17c");
    QTest::newRow("mixed, no numerals")
        << ayar(Karisik, Rakamsiz, 10) << 15u
        << QByteArrayLiteral("fb1255c1f8c5fb0fcbdca013e7166ae768330dac742881b8f63e1f43421bce21")
        << QByteArrayLiteral("a4502f997f3bd12495400e97492d6b97d2ab17eb24e08604b7e55728c4819d7b");
    QTest::newRow("mixed, 50 clocks")
        << ayar(Karisik, NormalRakam, 50) << 99u
        << QByteArrayLiteral("0f203cc9eb04e4d2fac54076d38dde3436eac2007077da37c18e5782c4ba7710")
        << QByteArrayLiteral("15a51ce554af1d8573ef09a65c5dbd2df846eb0eac9551763a0a9a880462ae1f");
    QTest::newRow("Turkish stem and note, Roman, 50 clocks")
        << turkce_metinli(ayar(TamSaat, RomenRakami, 50)) << 21u
        << QByteArrayLiteral("fe8c0b28c3cf8fb25f2666ee8985ea7b612b692cd0b4ba31e3980970d121abbb")
        << QByteArrayLiteral("70cfb999d01c4bd301277a0f8e8b084006b8d02d8b6202ba9be919da5d3fc1b0");
    QTest::newRow("colours, multiples of 5, one clock")
        << renkli(ayar(BesinKatlari, NormalRakam, 1)) << 22u
        << QByteArrayLiteral("60f1fe5a2abfd6b3c823f95a6d976f077f0bad192f79c01b9c686f9d3c173b2f")
        << QByteArrayLiteral("a83341447da999a790643122eed38e4a265548acf71766cfab6055ba207e54b9");
    QTest::newRow("colours and Turkish texts, Çeyrek Kala, no numerals")
        << renkli(turkce_metinli(ayar(CeyrekKala, Rakamsiz, 10))) << 23u
        << QByteArrayLiteral("fe50e0f5b8c65653a31bdff6be6caaa0572a2989443f16301ac309a50a0b9c7c")
        << QByteArrayLiteral("096cf0826889287ee6ea86a9069dd301b19069cb76e0b9f27dfdbdcf21630045");
    QTest::newRow("Yarım, another seed")
        << ayar(Yarim, NormalRakam, 10) << 24u
        << QByteArrayLiteral("d72d6f6c7b58e5ba4d9022a7189a7cf73eea35f9f76390126d674b6f6fff5b23")
        << QByteArrayLiteral("9b3ac0e4320d2d4834aca0ccf993495123bb28a6a1e1db46ef1f149e24fda9a6");
    QTest::newRow("colours and Turkish texts, mixed, Roman, one clock")
        << renkli(turkce_metinli(ayar(Karisik, RomenRakami, 1))) << 25u
        << QByteArrayLiteral("3b3951db3e5b88d746a1599de839cba38be54275813bee4cb90e901f7d273a14")
        << QByteArrayLiteral("da70f8ed5de5ea798ecea3f27ea0baebebcbe536df161e7942fe6fc62d66e75d");
}

// Checks the current row's hashes and today's file names against a written pair.
void ayniMi(const YazilanCift &c) {
    QFETCH(QByteArray, kagit_ozeti);
    QFETCH(QByteArray, anahtar_ozeti);

    QVERIFY2(c.kagit.sonuc.yazildi(), qPrintable(c.kagit.sonuc.hata));
    QVERIFY2(c.anahtar.sonuc.yazildi(), qPrintable(c.anahtar.sonuc.hata));
    if (const QString fark = ortam_farki(c.kagit.sonuc); !fark.isEmpty())
        QSKIP(qPrintable(fark));
    QCOMPARE(QFileInfo(c.kagit.sonuc.dosya_yolu).fileName(), KagitAdi);
    QCOMPARE(QFileInfo(c.anahtar.sonuc.dosya_yolu).fileName(), AnahtarAdi);
    QCOMPARE(ozet(tarihsiz(c.kagit.ham)), kagit_ozeti);
    QCOMPARE(ozet(tarihsiz(c.anahtar.ham)), anahtar_ozeti);
}

} // namespace

class TstVarsayilanCikti : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void gruplarlaYaz_defaultsGiveOneEntry_isTheRecordedOutput_data() { cikti_tablosu(); }
    void gruplarlaYaz_defaultsGiveOneEntry_isTheRecordedOutput();
    void cevapAnahtarliYaz_isTheRecordedOutput_data() { cikti_tablosu(); }
    void cevapAnahtarliYaz_isTheRecordedOutput();

  private:
    GeciciEvler evler;
};

void TstVarsayilanCikti::initTestCase() {
    QVERIFY(evler.hazirla());
    // Qt orders the font objects of a PDF by a hash seeded per process unless told otherwise;
    // without the fixed seed the bytes would differ from run to run.
    QVERIFY2(qgetenv("QT_HASH_SEED") == "0", "run with QT_HASH_SEED=0 in the environment");
}

void TstVarsayilanCikti::cevapAnahtarliYaz_isTheRecordedOutput() {
    QFETCH(CalismaAyarlari, ayarlar);
    QFETCH(quint32, tohum);
    ayniMi(anahtarli_yaz(ayarlar, evler.yeni_ev(), tohum));
}

// The program's entry point: with the default exercise and one group, one entry, no group
// letter, today's names and bytes.
void TstVarsayilanCikti::gruplarlaYaz_defaultsGiveOneEntry_isTheRecordedOutput() {
    QFETCH(CalismaAyarlari, ayarlar);
    QFETCH(quint32, tohum);
    QCOMPARE(ayarlar.etkinlik, etkinlik::SaatiOku);
    QCOMPARE(ayarlar.grup_sayisi, 1);

    QRandomGenerator rastgele(tohum);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, evler.yeni_ev(), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 1);
    QCOMPARE(gruplar[0].grup, QString());
    ayniMi({yukle(gruplar[0].kagit), yukle(gruplar[0].anahtar)});
}

QTEST_MAIN(TstVarsayilanCikti)
#include "tst_varsayilan_cikti.moc"
