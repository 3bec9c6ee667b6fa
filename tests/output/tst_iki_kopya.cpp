// Copies of the program sharing one output folder: two writing in the same second each leave a
// whole set under a number of their own, every key beside its own sheet; a write that finds the
// folder held by another copy leaves that copy's files alone and says so; a name that cannot be
// had leaves nothing half done behind.

#include "cikti_adlari.h"
#include "dosya_engeli.h"
#include "kagit_okuma.h"
#include "klasor_kilidi.h"
#include "saat_okuma.h"
#include "yazim_raporu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

using namespace kagit_okuma;
using namespace std::chrono_literals;

namespace {

const QString Cocuk = QStringLiteral(IKI_KOPYA_COCUGU);
const QString Cikti = QStringLiteral("Desktop/Çıktılar");
// Generous, for a loaded machine: only a child that hangs ever reaches it.
constexpr int BeklemeMs = 60000;

// What each copy asks, so that every file tells which copy drew it, and its generator's seed, so
// that the two draw different clocks.
struct Kopya {
    QString soru;
    quint32 tohum;
};
const std::array<Kopya, 2> Kopyalar{Kopya{QStringLiteral("Birinci kopya"), 5},
                                    Kopya{QStringLiteral("İkinci kopya"), 6}};

// The names a set of four groups writes at 09:45:12 under `damga` ("094512", "094512_2").
QStringList adlar(const QString &damga) {
    QStringList sonuc;
    for (int g = 0; g < 4; ++g)
        for (const bool anahtar : {false, true})
            sonuc << cikti_adi::ad(damga, QString(QChar(u'A' + g)), anahtar);
    return sonuc;
}

QStringList klasordekiler(const QDir &cikti) {
    QStringList dosyalar =
        cikti.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dosyalar.sort();
    return dosyalar;
}

bool dosya_yaz(const QString &yol, const QByteArray &icerik) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// The set a status line of four groups names: "094512" or "094512_2", ...
std::optional<QString> durumdaki_set(const QString &durum) {
    static const QRegularExpression desen(QRegularExpression::anchoredPattern(
        QStringLiteral("Yazıldı: Analog_Saat_(094512(?:_[0-9]+)?)_A_Grubu\\.pdf, …_B_Grubu\\.pdf, "
                       "…_C_Grubu\\.pdf, …_D_Grubu\\.pdf ve cevap anahtarları")));
    const QRegularExpressionMatch m = desen.match(durum);
    return m.hasMatch() ? std::optional(m.captured(1)) : std::nullopt;
}

// The file `ad` of `cikti`, read back: it must carry `soru` on its first page.
YazilanKagit oku(const QDir &cikti, const QString &ad) {
    KagitSonucu k;
    k.dosya_yolu = cikti.filePath(ad);
    k.durum = KagitDurumu::Yazildi;
    return yukle(k);
}

} // namespace

class TstIkiKopya : public QObject {
    Q_OBJECT
    GeciciEvler evler;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }
    void cleanup() {
        KlasorKilidi::bekleme_ayarla(10s);
        KlasorKilidi::bekleyis_ayarla({});
    }

    void ayniSaniyedeIkiKopya_writeWholeSetsUnderNumbersOfTheirOwn();
    void tutulanKlasor_isLeftAloneAndTheWriteSaysSo_data();
    void tutulanKlasor_isLeftAloneAndTheWriteSaysSo();
    void yerineKonamayanAd_leavesNoTemporaryFile();
    void kilidinAdindakiEngel_isNamedWithoutWaiting_data();
    void kilidinAdindakiEngel_isNamedWithoutWaiting();
};

// Two processes start writing four groups each at the same instant of the same second, 20 times:
// each time 16 files, two sets under two numbers, each set drawn by one copy only (its question
// on every page) and each key showing its own sheet's clocks, and the two status lines naming
// the two numbers.
void TstIkiKopya::ayniSaniyedeIkiKopya_writeWholeSetsUnderNumbersOfTheirOwn() {
    constexpr int Tur = 20;
    QElapsedTimer sure;
    sure.start();
    for (int tur = 0; tur < Tur; ++tur) {
        const QString ne = QStringLiteral("run %1").arg(tur + 1);
        QTemporaryDir ev;
        QVERIFY(ev.isValid());
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("HOME"), ev.path());

        std::array<QProcess, 2> cocuklar;
        for (std::size_t i = 0; i < cocuklar.size(); ++i) {
            QProcess &c = cocuklar[i];
            c.setProcessEnvironment(ortam);
            c.setWorkingDirectory(ev.path());
            c.start(Cocuk, {ev.path(), Kopyalar[i].soru, QString::number(Kopyalar[i].tohum)});
        }
        // Both ready before either writes, so that they reach the folder together.
        for (QProcess &c : cocuklar) {
            while (!c.canReadLine())
                QVERIFY2(c.waitForReadyRead(BeklemeMs), qPrintable(c.readAllStandardError()));
            QCOMPARE(c.readLine().trimmed(), QByteArray("hazir"));
        }
        // Written through at once: QProcess would otherwise hold the second line back until
        // the first child has finished.
        for (QProcess &c : cocuklar)
            c.write("basla\n");
        for (QProcess &c : cocuklar)
            QVERIFY(c.waitForBytesWritten(BeklemeMs));
        std::array<QString, 2> durumlar;
        for (std::size_t i = 0; i < cocuklar.size(); ++i) {
            QProcess &c = cocuklar[i];
            QVERIFY(c.waitForFinished(BeklemeMs));
            QVERIFY2(c.exitStatus() == QProcess::NormalExit && c.exitCode() == 0,
                     qPrintable(ne + QStringLiteral(": ") +
                                QString::fromUtf8(c.readAllStandardError())));
            durumlar[i] = QString::fromUtf8(c.readAllStandardOutput()).trimmed();
        }

        const std::optional<QString> birinci = durumdaki_set(durumlar[0]);
        const std::optional<QString> ikinci = durumdaki_set(durumlar[1]);
        QVERIFY2(birinci && ikinci, qPrintable(durumlar[0] + QLatin1Char('\n') + durumlar[1]));
        QVERIFY2(*birinci != *ikinci, qPrintable(ne + QStringLiteral(": both wrote ") + *birinci));
        QStringList beklenen = adlar(*birinci) + adlar(*ikinci);
        beklenen.sort();
        const QDir cikti(ev.filePath(Cikti));
        QCOMPARE(klasordekiler(cikti), beklenen);
        QCOMPARE(QSet<QString>({*birinci, *ikinci}),
                 QSet<QString>({QStringLiteral("094512"), QStringLiteral("094512_2")}));

        for (std::size_t i = 0; i < Kopyalar.size(); ++i) {
            const QStringList set = adlar(i == 0 ? *birinci : *ikinci);
            for (qsizetype k = 0; k < set.size(); k += 2) {
                const YazilanKagit kagit = oku(cikti, set[k]);
                const YazilanKagit anahtar = oku(cikti, set[k + 1]);
                QVERIFY2(kagit.belge && anahtar.belge,
                         qPrintable(ne + QStringLiteral(": ") + set[k]));
                QVERIFY2(sayfa_metni(*kagit.sayfa(0)).contains(Kopyalar[i].soru),
                         qPrintable(ne + QStringLiteral(": ") + set[k]));
                QVERIFY2(sayfa_metni(*anahtar.sayfa(0)).contains(Kopyalar[i].soru),
                         qPrintable(ne + QStringLiteral(": ") + set[k + 1]));
                const QList<OkunanSaat> kagittaki = saatleri_oku(kagit, 2);
                const QList<OkunanSaat> anahtardaki = saatleri_oku(anahtar, 2);
                for (int s = 0; s < 2; ++s) {
                    QVERIFY(kagittaki[s].akrep_yelkovan && anahtardaki[s].akrep_yelkovan);
                    QVERIFY2(
                        kagittaki[s].saat == anahtardaki[s].saat &&
                            kagittaki[s].dakika == anahtardaki[s].dakika,
                        qPrintable(ne + QStringLiteral(": clock %1 of ").arg(s + 1) + set[k + 1]));
                }
            }
        }
    }
    qInfo("%d runs of two copies at the same second in %lld ms", Tur, sure.elapsed());
}

// Another copy holds the folder (just now, or for so long that the lock looks old) while its file
// is being written: the click waits, then writes nothing, removes nothing and says why; once the
// other copy lets go, the next click writes its set and clears what that copy left.
void TstIkiKopya::tutulanKlasor_isLeftAloneAndTheWriteSaysSo_data() {
    QTest::addColumn<bool>("eski");
    QTest::newRow("held just now") << false;
    QTest::newRow("held for an hour") << true;
}

void TstIkiKopya::tutulanKlasor_isLeftAloneAndTheWriteSaysSo() {
    QFETCH(bool, eski);
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    const QString kilit_yolu = cikti.filePath(cikti_adi::KilitAdi);
    QLockFile baska(kilit_yolu);
    QVERIFY(baska.tryLock(0));
    if (eski) {
        QFile kilit(kilit_yolu);
        QVERIFY(kilit.open(QIODevice::ReadWrite));
        QVERIFY(kilit.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
    }
    const QString yazilan = cikti_adi::gecici_ad(QStringLiteral("Analog_Saat_094512_A_Grubu.pdf"),
                                                 QStringLiteral("AbC123"));
    QVERIFY(dosya_yaz(cikti.filePath(yazilan), "%PDF-1.4 yazılıyor"));
    const QStringList once = klasordekiler(cikti);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = 2;
    KlasorKilidi::bekleme_ayarla(500ms);
    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> bekleyen =
        gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(bekleyen.size(), 1);
    QCOMPARE(bekleyen[0].kagit.durum, KagitDurumu::Yazilamadi);
    QCOMPARE(bekleyen[0].kagit.hata,
             QStringLiteral("PDF dosyası yazılamadı: %1 (klasöre başka bir Morvane penceresi "
                            "yazıyor; biraz sonra yeniden deneyin).")
                 .arg(QDir::toNativeSeparators(
                     cikti.filePath(QStringLiteral("Analog_Saat_094512.pdf")))));
    QCOMPARE(yazim_raporu::yazildi(bekleyen), QString());
    QCOMPARE(klasordekiler(cikti), once);

    baska.unlock();
    const QList<KagitVeAnahtar> sonraki =
        gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(yazim_raporu::yazildi(sonraki),
             QStringLiteral(
                 "Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf ve cevap anahtarları"));
    QStringList beklenen = adlar(QStringLiteral("094512")).mid(0, 4);
    beklenen.sort();
    QCOMPARE(klasordekiler(cikti), beklenen);
}

// Group B's sheet cannot be put at its name (as a share that refuses it would): B is reported,
// its key not attempted, the other groups written, and no temporary file stays.
void TstIkiKopya::yerineKonamayanAd_leavesNoTemporaryFile() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    const QString b = QStringLiteral("Analog_Saat_094512_B_Grubu.pdf");
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = 4;
    QRandomGenerator rastgele(3);
    QList<KagitVeAnahtar> gruplar;
    {
        const dosya_engeli::Engel engel(dosya_engeli::Engel::YerineKonamaz, {b});
        gruplar = gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    }
    QCOMPARE(gruplar.size(), 4);
    QCOMPARE(gruplar[1].kagit.durum, KagitDurumu::Yazilamadi);
    QVERIFY2(gruplar[1].kagit.hata.contains(
                 QStringLiteral("dosya yerine konamadı; başka bir program engelliyor olabilir")),
             qPrintable(gruplar[1].kagit.hata));
    QCOMPARE(gruplar[1].anahtar.durum, KagitDurumu::Denenmedi);
    QStringList beklenen = adlar(QStringLiteral("094512"));
    beklenen.removeAll(b);
    beklenen.removeAll(cikti_adi::ad(QStringLiteral("094512"), QStringLiteral("B"), true));
    beklenen.sort();
    QCOMPARE(klasordekiler(cikti), beklenen);
}

// Something at the lock's name that is not a file, which no wait would clear: the write does not
// wait at all, names the path and what to do, and leaves it as it was.
void TstIkiKopya::kilidinAdindakiEngel_isNamedWithoutWaiting_data() {
    QTest::addColumn<bool>("klasor");
    QTest::addColumn<QString>("ne");
    QTest::newRow("a folder") << true << QStringLiteral("bir klasör");
    QTest::newRow("a link to nowhere") << false << QStringLiteral("bir bağlantı");
}

void TstIkiKopya::kilidinAdindakiEngel_isNamedWithoutWaiting() {
    QFETCH(bool, klasor);
    QFETCH(QString, ne);
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    const QString kilit_yolu = cikti.filePath(cikti_adi::KilitAdi);
    if (klasor)
        QVERIFY(cikti.mkdir(cikti_adi::KilitAdi));
    else
        QVERIFY(QFile::link(cikti.filePath(QStringLiteral("yok")), kilit_yolu));
    int beklemeler = 0;
    KlasorKilidi::bekleyis_ayarla(
        [&beklemeler](std::chrono::milliseconds, const std::function<bool()> &) { ++beklemeler; });

    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> sonuc =
        gruplarla_yaz(varsayilan_ayarlar(), masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(beklemeler, 0);
    QCOMPARE(sonuc.size(), 1);
    QCOMPARE(
        sonuc[0].kagit.hata,
        QStringLiteral("PDF dosyası yazılamadı: %1 (%2 adında %3 var; silin ya da taşıyın).")
            .arg(QDir::toNativeSeparators(cikti.filePath(QStringLiteral("Analog_Saat_094512.pdf"))),
                 QDir::toNativeSeparators(kilit_yolu), ne));
    QCOMPARE(QFileInfo(kilit_yolu).isDir(), klasor);
    QVERIFY(QFileInfo(kilit_yolu).isSymLink() != klasor);
    QCOMPARE(klasordekiler(cikti), QStringList{cikti_adi::KilitAdi});
}

QTEST_MAIN(TstIkiKopya)
#include "tst_iki_kopya.moc"
