// With the default exercise and a single group the sheet and its key are, creation date aside,
// byte for byte what the program wrote before exercises and groups, and each of the other
// one-clock exercises what it wrote before the elapsed-time exercises: a teacher's usual sheet
// must not change under new ones. The one-clock sheets were recorded again when the band began
// to leave a level no score reaches empty: with only that undone, they give the earlier hashes.
// The table's hashes are of sheets without a teacher's name; the name adds a line to the closing
// page and to the key's band, and nothing else: the clock pages are the same pixels with it.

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

void ozet_sutunlari() {
    QTest::addColumn<CalismaAyarlari>("ayarlar");
    QTest::addColumn<quint32>("tohum");
    QTest::addColumn<QByteArray>("kagit_ozeti");
    QTest::addColumn<QByteArray>("anahtar_ozeti");
}

void cikti_tablosu() {
    using namespace saat;
    ozet_sutunlari();

    QTest::newRow("defaults")
        << varsayilan_ayarlar() << 7u
        << QByteArrayLiteral("505cd574655344118da282cd8c944361ed7e56b8f83f3d8928ed2262b709f888")
        << QByteArrayLiteral("d7b2cf5e515a9d9af60975c230eb8a9cde5cd11878a0fec5e0032efc376ad934");
    QTest::newRow("Çeyrek Geçe, Roman, one clock")
        << ayar(CeyrekGece, RomenRakami, 1) << 11u
        << QByteArrayLiteral("58761d7fdebe74f075f7cdf919553dd80752f6bc3111ee0590068064d602f61c")
        << QByteArrayLiteral("f1b9ff47377010e98f7b6c28ee5ef140b918704af045887a2c13a95ec1268631");
    QTest::newRow("Yarım, no numerals, 50 clocks")
        << ayar(Yarim, Rakamsiz, 50) << 12u
        << QByteArrayLiteral("59880e3e464934860f7b52e493cc73dbd60007ccd6a1eb877494ffd37d0e66a5")
        << QByteArrayLiteral("e7195f70cc437c2d2420c6f4460e4545ab6dd0dc3f80e51eb6a1284d9294279e");
    QTest::newRow("Çeyrek Kala, 50 clocks")
        << ayar(CeyrekKala, NormalRakam, 50) << 13u
        << QByteArrayLiteral("280cfe62e82e9d0edc21175acf46dafc2c249fdbc001b57f6cf8119c70c335e5")
        << QByteArrayLiteral("b82655d28679b9dea8b57a074d3ae17fcba685ee1319d4520e60085fa41815f7");
    QTest::newRow("multiples of 5, Roman")
        << ayar(BesinKatlari, RomenRakami, 10) << 14u
        << QByteArrayLiteral("adb6416a65f14315732ac54666586677a07e139f70e210806f9aec0f3ef1d2df")
        << QByteArrayLiteral("71c5904425ec2e97ed0afa425a924f2238cda8c31d20fa6f073390e8ed60bcdc");
    QTest::newRow("mixed, no numerals")
        << ayar(Karisik, Rakamsiz, 10) << 15u
        << QByteArrayLiteral("718429b68aeb5f09bd20330cb23e042edd2c6e3e5359e3137978f3f13afe68a8")
        << QByteArrayLiteral("7ca059249615297ae9e93a7b6969bf92f673fe2740af9448754f710891f943bd");
    QTest::newRow("mixed, 50 clocks")
        << ayar(Karisik, NormalRakam, 50) << 99u
        << QByteArrayLiteral("2226e85e1ab1756b30706e92424e01311b2eacaa8a4536ca37de4593d2de5ea0")
        << QByteArrayLiteral("bfb8015e05648e88a695b7f4aa4c4d73f8b5d1b9f42d988e71fb17bae0ba98aa");
    QTest::newRow("Turkish stem and note, Roman, 50 clocks")
        << turkce_metinli(ayar(TamSaat, RomenRakami, 50)) << 21u
        << QByteArrayLiteral("4c24a0698d208a802d2572d80b4cc98d17f15acc33fb56b0a4cfbdb2e423f81e")
        << QByteArrayLiteral("13c121607fa6f03529491d57532a8b279fbfd69add134ce48e49b97ba7ce8aca");
    QTest::newRow("colours, multiples of 5, one clock")
        << renkli(ayar(BesinKatlari, NormalRakam, 1)) << 22u
        << QByteArrayLiteral("13b49288dcad9a6e4c12c3b0d2110c40baa161c9e03a48f45849a42b69445bf3")
        << QByteArrayLiteral("2976342d435a74c4d8a51c01942555e1f117c3bedf654db4edbc712be0a19659");
    QTest::newRow("colours and Turkish texts, Çeyrek Kala, no numerals")
        << renkli(turkce_metinli(ayar(CeyrekKala, Rakamsiz, 10))) << 23u
        << QByteArrayLiteral("559cb66beb9ae81bde557e2cb6005af0875a3cdd055331a66f0cdd54c27602d6")
        << QByteArrayLiteral("099ece5b18680e2c65f781ed7577e9745ef02db90726b01a9f55fb3179eb7739");
    QTest::newRow("Yarım, another seed")
        << ayar(Yarim, NormalRakam, 10) << 24u
        << QByteArrayLiteral("ea8064e03b6a04a58662b5408ca6c88521102638735af47aefef25c2d3d6939f")
        << QByteArrayLiteral("1546adfebf152102196a5a6be39e7ee4edd0a5a5684b3424eb82c79cf1287ca8");
    QTest::newRow("colours and Turkish texts, mixed, Roman, one clock")
        << renkli(turkce_metinli(ayar(Karisik, RomenRakami, 1))) << 25u
        << QByteArrayLiteral("6c24900939c80116d9399394ec2c6bfd587964565ac99295bba733e7bf58a39f")
        << QByteArrayLiteral("93e87d0056bb3263d140615677cd55e53abb57cbd99f7cffc21b7ad26c767a0e");
}

CalismaAyarlari etkinlikli(CalismaAyarlari a, const QString &etkinlik) {
    a.etkinlik = etkinlik;
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    return a;
}

// The other one-clock exercises, recorded before the elapsed-time exercises came.
void etkinlik_tablosu() {
    using namespace saat;
    ozet_sutunlari();

    QTest::newRow("Saati Göster, multiples of 5, 50 clocks")
        << etkinlikli(ayar(BesinKatlari, NormalRakam, 50), etkinlik::SaatiGoster) << 31u
        << QByteArrayLiteral("843f6e160663d6126d60145a01bf6c68888beb96cd309f72a5332df6364ff4d9")
        << QByteArrayLiteral("162728c4291edb6c8bafd3c63bca3f8a06ff86e9311355e07ad023236c006298");
    QTest::newRow("Saati Göster, colours, Roman, Çeyrek Kala")
        << renkli(etkinlikli(ayar(CeyrekKala, RomenRakami, 10), etkinlik::SaatiGoster)) << 32u
        << QByteArrayLiteral("d025e2c5e28e26773249213436c5d916b4a4c5fdc7d9df42cccb98dbf84e928b")
        << QByteArrayLiteral("26f12566f1b3fb748f3f95c8d51a331aaa7e0431224cb679696d0bf9bbab95a7");
    QTest::newRow("Okunuşunu Yaz, mixed, 50 clocks")
        << etkinlikli(ayar(Karisik, NormalRakam, 50), etkinlik::OkunusunuYaz) << 33u
        << QByteArrayLiteral("e7b17c51e415b54f9a75592bb812891dfe59fce11ffcd3d80fb9d7a53df54ec7")
        << QByteArrayLiteral("c5824ead0425487ba31be54e414485dcabc138141c9f9c083e4ac26a4f9392fe");
    QTest::newRow("Okunuşunu Yaz, Turkish texts, no numerals")
        << turkce_metinli(etkinlikli(ayar(Yarim, Rakamsiz, 7), etkinlik::OkunusunuYaz)) << 34u
        << QByteArrayLiteral("7a8cc89250505f3d6f2dd6b694aa8ce888e614de54fdbb668d96edd09fad3a6c")
        << QByteArrayLiteral("405d1f1cf39ad36166bab3493b33a9fcc2ec063110fdcf2e17ab67214ff91b76");
    QTest::newRow("Okunuşundan Göster, mixed, 50 clocks")
        << etkinlikli(ayar(Karisik, NormalRakam, 50), etkinlik::OkunusundanGoster) << 35u
        << QByteArrayLiteral("7f1db7e6aa8db3eaab884227a1b34b850622f5b7db736759b73ab1b970d2b36c")
        << QByteArrayLiteral("1f641c9fd668afced708863d74ea43dde7d0ce32fbddeb6fc9a73928b76ab052");
    QTest::newRow("Okunuşundan Göster, colours, Tam Saat, one clock")
        << renkli(etkinlikli(ayar(TamSaat, RomenRakami, 1), etkinlik::OkunusundanGoster)) << 36u
        << QByteArrayLiteral("3960483d0d640f092f0d6fa11f85a8456b5082e4d033e0406bfa3bfef4a8f210")
        << QByteArrayLiteral("6dd305144eb88c99de5600a7ce776ba0664fc29add549898acf3d1b2a69cab37");
}

// The table's rows as they were recorded, before the teacher's name was printed.
CalismaAyarlari isimsiz(CalismaAyarlari a) {
    a.ogretmen.clear();
    return a;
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
    void otherExercises_areTheRecordedOutput_data() { etkinlik_tablosu(); }
    void otherExercises_areTheRecordedOutput();
    void teacherName_isTheRecordedOutput_data();
    void teacherName_isTheRecordedOutput();
    void teacherName_leavesClockPagesAsTheyWere();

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
    ayniMi(anahtarli_yaz(isimsiz(ayarlar), evler.yeni_ev(), tohum));
}

// Each of the other one-clock exercises, through the program's entry point.
void TstVarsayilanCikti::otherExercises_areTheRecordedOutput() {
    QFETCH(CalismaAyarlari, ayarlar);
    QFETCH(quint32, tohum);
    QRandomGenerator rastgele(tohum);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(isimsiz(ayarlar), masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 1);
    ayniMi({yukle(gruplar[0].kagit), yukle(gruplar[0].anahtar)});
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
        gruplarla_yaz(isimsiz(ayarlar), masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 1);
    QCOMPARE(gruplar[0].grup, QString());
    ayniMi({yukle(gruplar[0].kagit), yukle(gruplar[0].anahtar)});
}

// With the default name, as a fresh start writes it.
void TstVarsayilanCikti::teacherName_isTheRecordedOutput_data() {
    ozet_sutunlari();
    QTest::newRow("defaults")
        << varsayilan_ayarlar() << 7u
        << QByteArrayLiteral("08cb175887bc12f69b40cb061b2e4e3354f242e0493a48bef45f4bc76888f727")
        << QByteArrayLiteral("5db08ee7ae63a8a3852d7f2d02814233c3eb6148030e18bd3060126e0762956d");
    QTest::newRow("Okunuşundan Göster, colours, Tam Saat, one clock")
        << renkli(
               etkinlikli(ayar(saat::TamSaat, saat::RomenRakami, 1), etkinlik::OkunusundanGoster))
        << 36u
        << QByteArrayLiteral("a5a9290fee9b7b3651a5428cadc14541ba60fcd3a1c975a71e8ff6a785c3df3b")
        << QByteArrayLiteral("150ea6ff2e4719530183c432ffced99985fb4537d6292fe70ac10b7746df5cd5");
}

void TstVarsayilanCikti::teacherName_isTheRecordedOutput() {
    QFETCH(CalismaAyarlari, ayarlar);
    QFETCH(quint32, tohum);
    QVERIFY(!ayarlar.ogretmen.isEmpty());
    ayniMi(anahtarli_yaz(ayarlar, evler.yeni_ev(), tohum));
}

// Every clock page of the sheet renders to the same pixels with and without the name.
void TstVarsayilanCikti::teacherName_leavesClockPagesAsTheyWere() {
    const CalismaAyarlari adli = varsayilan_ayarlar();
    const YazilanKagit ile = yaz(adli, evler.yeni_ev());
    const YazilanKagit olmadan = yaz(isimsiz(adli), evler.yeni_ev());
    QCOMPARE(ile.sayfa_sayisi(), olmadan.sayfa_sayisi());
    QVERIFY(ile.sayfa_sayisi() > 1);
    for (int i = 0; i < ile.sayfa_sayisi(); ++i) {
        const bool kapanis = i == ile.sayfa_sayisi() - 1;
        const QImage a = ile.sayfa(i)->renderToImage(72, 72);
        const QImage b = olmadan.sayfa(i)->renderToImage(72, 72);
        QCOMPARE(a == b, !kapanis);
    }
}

QTEST_MAIN(TstVarsayilanCikti)
#include "tst_varsayilan_cikti.moc"
