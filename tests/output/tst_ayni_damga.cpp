// No generation removes or replaces a file: when a file of its hhmmss is already in the folder,
// from any day, its whole set takes the first free number after the stamp ("_2", "_3", ...), and
// every earlier file stays as it was, even one that is read-only or held open.

#include "cikti_adlari.h"
#include "dosya_engeli.h"
#include "kagit_okuma.h"
#include "yazim_raporu.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <optional>

using namespace kagit_okuma;

namespace {

const QString Cikti = QStringLiteral("Desktop/Çıktılar");

// The names a generation of `grup_sayisi` groups writes at 09:45:12 under `ek` ("", "_2", ...),
// each sheet before its key.
QStringList adlar(int grup_sayisi, const QString &ek = {}) {
    QStringList sonuc;
    for (int g = 0; g < grup_sayisi; ++g) {
        const QString harf = grup_sayisi > 1 ? QString(QChar(u'A' + g)) : QString();
        for (const bool anahtar : {false, true})
            sonuc << cikti_adi::ad(QStringLiteral("094512") + ek, harf, anahtar);
    }
    return sonuc;
}

QList<KagitVeAnahtar> yaz(const QString &ev, int grup_sayisi, const QString &soru,
                          const QDateTime &an = sabit_an()) {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = grup_sayisi;
    ayarlar.soru_koku = soru;
    QRandomGenerator rastgele(11);
    return gruplarla_yaz(ayarlar, masaustu(ev), an, rastgele);
}

QStringList sirali(QStringList liste) {
    liste.sort();
    return liste;
}

QByteArray icerik(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of `klasor` with its bytes.
QMap<QString, QByteArray> dosyalari(const QDir &klasor) {
    QMap<QString, QByteArray> sonuc;
    for (const QString &ad : klasor.entryList(QDir::Files | QDir::Hidden | QDir::System))
        sonuc[ad] = icerik(klasor.filePath(ad));
    return sonuc;
}

// `yeni` is one complete generation: every sheet and key written under `beklenen` names, in that
// order, each carrying `soru` on its first page.
void tam_uretim(const QList<KagitVeAnahtar> &yeni, const QDir &klasor, const QStringList &beklenen,
                const QString &soru) {
    QStringList yazilan;
    for (const KagitVeAnahtar &g : yeni) {
        for (const KagitSonucu *k : {&g.kagit, &g.anahtar}) {
            QVERIFY2(k->yazildi(), qPrintable(k->hata));
            QCOMPARE(QFileInfo(k->dosya_yolu).absolutePath(), klasor.absolutePath());
            yazilan << QFileInfo(k->dosya_yolu).fileName();
            const YazilanKagit okunan = yukle(*k);
            QVERIFY2(okunan.belge, qPrintable(k->dosya_yolu));
            QVERIFY(sayfa_metni(*okunan.sayfa(0)).contains(soru));
        }
    }
    QCOMPARE(yazilan, beklenen);
}

} // namespace

class TstAyniDamga : public QObject {
    Q_OBJECT
    GeciciEvler evler;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void sonrakiUretim_keepsTheEarlierSetAndTakesTheNextNumber_data();
    void sonrakiUretim_keepsTheEarlierSetAndTakesTheNextNumber();
    void damganinDosyalari_decideTheNumber_data();
    void damganinDosyalari_decideTheNumber();
    void korunanEskiDosya_staysByteIdentical_data();
    void korunanEskiDosya_staysByteIdentical();
    void ayniSaniyedeTiklamalar_giveCompleteSetsOfTheirOwn();
    void yalnizKagit_takesTheNextNumberToo();
    void tasimasizKlasor_writesTheSameSetByCopying();
    void tasimasizKlasor_neverReplacesANameTakenMeanwhile();
};

// Yesterday's files at today's stamp (and the teacher's own) all stay byte for byte; the new set
// is complete under "_2", and the status line names its first sheet.
void TstAyniDamga::sonrakiUretim_keepsTheEarlierSetAndTakesTheNextNumber_data() {
    QTest::addColumn<int>("onceki");
    QTest::addColumn<int>("sonraki");
    QTest::addColumn<QDateTime>("an");
    QTest::addColumn<QString>("durum");
    const QDateTime ertesi_gun = sabit_an().addDays(1);
    const QString iki = QStringLiteral(
        "Yazıldı: Analog_Saat_094512_2_A_Grubu.pdf, …_B_Grubu.pdf ve cevap anahtarları");
    const QString tek = QStringLiteral("Yazıldı: Analog_Saat_094512_2.pdf ve cevap anahtarı");
    QTest::newRow("four groups, then two in the same second") << 4 << 2 << sabit_an() << iki;
    QTest::newRow("four groups, then two another day at the same time")
        << 4 << 2 << ertesi_gun << iki;
    QTest::newRow("a single sheet, then three groups")
        << 1 << 3 << sabit_an()
        << QStringLiteral("Yazıldı: Analog_Saat_094512_2_A_Grubu.pdf, …_B_Grubu.pdf, "
                          "…_C_Grubu.pdf ve cevap anahtarları");
    QTest::newRow("three groups, then a single sheet") << 3 << 1 << ertesi_gun << tek;
    QTest::newRow("a single sheet again") << 1 << 1 << sabit_an() << tek;
}

void TstAyniDamga::sonrakiUretim_keepsTheEarlierSetAndTakesTheNextNumber() {
    QFETCH(int, onceki);
    QFETCH(int, sonraki);
    QFETCH(QDateTime, an);
    QFETCH(QString, durum);
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    const QStringList ogretmenin{QStringLiteral("Analog_Saat_094512.pdf.yedek"),
                                 QStringLiteral("Analog_Saat_094513.pdf"),
                                 QStringLiteral("Analog_Saat_094512_E_Grubu.pdf")};
    for (const QString &dosya : ogretmenin) {
        QFile f(cikti.filePath(dosya));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("öğretmenin") > 0);
    }
    tam_uretim(yaz(ev, onceki, QStringLiteral("Birinci üretim")), cikti, adlar(onceki),
               QStringLiteral("Birinci üretim"));
    const QMap<QString, QByteArray> once = dosyalari(cikti);

    const QList<KagitVeAnahtar> yeni = yaz(ev, sonraki, QStringLiteral("İkinci üretim"), an);
    tam_uretim(yeni, cikti, adlar(sonraki, QStringLiteral("_2")), QStringLiteral("İkinci üretim"));

    QMap<QString, QByteArray> simdi = dosyalari(cikti);
    for (const QString &ad : adlar(sonraki, QStringLiteral("_2")))
        QVERIFY(simdi.remove(ad) == 1);
    QCOMPARE(simdi, once);
    QCOMPARE(sirali(once.keys()), sirali(adlar(onceki) + ogretmenin));
    QCOMPARE(yazim_raporu::yazildi(yeni), durum);
}

// Any one file the program may write at the stamp, whatever its number, sends the set to the
// first number none of whose names is taken; the teacher's own files and folders do not count.
void TstAyniDamga::damganinDosyalari_decideTheNumber_data() {
    QTest::addColumn<QStringList>("dosyalar");
    QTest::addColumn<QStringList>("klasorler");
    QTest::addColumn<QString>("ek");

    const QStringList yok;
    QTest::newRow("only the teacher's look-alikes")
        << QStringList{QStringLiteral("Analog_Saat_094512.pdf.yedek"),
                       QStringLiteral("Analog_Saat_094512_E_Grubu.pdf"),
                       QStringLiteral("Analog_Saat_0945120.pdf")}
        << yok << QString();
    QTest::newRow("only a key") << QStringList{QStringLiteral(
                                       "Analog_Saat_094512_Cevap_Anahtari.pdf")}
                                << yok << QStringLiteral("_2");
    QTest::newRow("only group C's sheet")
        << QStringList{QStringLiteral("Analog_Saat_094512_C_Grubu.pdf")} << yok
        << QStringLiteral("_2");
    QTest::newRow("only a second set's sheet: the bare stamp is not taken again")
        << QStringList{QStringLiteral("Analog_Saat_094512_2.pdf")} << yok << QStringLiteral("_3");
    QTest::newRow("the bare stamp and a third set: the second number is free")
        << QStringList{QStringLiteral("Analog_Saat_094512.pdf"),
                       QStringLiteral("Analog_Saat_094512_3_B_Grubu_Cevap_Anahtari.pdf")}
        << yok << QStringLiteral("_2");
    QTest::newRow("numbers up to 10 taken")
        << QStringList{QStringLiteral("Analog_Saat_094512.pdf"),
                       QStringLiteral("Analog_Saat_094512_2.pdf"),
                       QStringLiteral("Analog_Saat_094512_3.pdf"),
                       QStringLiteral("Analog_Saat_094512_4.pdf"),
                       QStringLiteral("Analog_Saat_094512_5.pdf"),
                       QStringLiteral("Analog_Saat_094512_6.pdf"),
                       QStringLiteral("Analog_Saat_094512_7.pdf"),
                       QStringLiteral("Analog_Saat_094512_8.pdf"),
                       QStringLiteral("Analog_Saat_094512_9_A_Grubu.pdf"),
                       QStringLiteral("Analog_Saat_094512_10_Cevap_Anahtari.pdf")}
        << yok << QStringLiteral("_11");
    // Windows and FAT sticks see these as the program's own names.
    QTest::newRow("a sheet in other letter case")
        << QStringList{QStringLiteral("ANALOG_SAAT_094512.PDF")} << yok << QStringLiteral("_2");
    QTest::newRow("a folder of a sheet's name is no file")
        << yok << QStringList{QStringLiteral("Analog_Saat_094512_A_Grubu.pdf")} << QString();
}

void TstAyniDamga::damganinDosyalari_decideTheNumber() {
    QFETCH(QStringList, dosyalar);
    QFETCH(QStringList, klasorler);
    QFETCH(QString, ek);
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    for (const QString &dosya : dosyalar) {
        QFile f(cikti.filePath(dosya));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(dosya.toUtf8()) > 0);
    }
    for (const QString &klasor : klasorler)
        QVERIFY(cikti.mkpath(klasor));
    const QMap<QString, QByteArray> once = dosyalari(cikti);

    tam_uretim(yaz(ev, 1, QStringLiteral("Yeni üretim")), cikti, adlar(1, ek),
               QStringLiteral("Yeni üretim"));
    QMap<QString, QByteArray> simdi = dosyalari(cikti);
    for (const QString &ad : adlar(1, ek))
        QVERIFY(simdi.remove(ad) == 1);
    QCOMPARE(simdi, once);
}

// An earlier file the program could replace or remove only by force stays as it was: one made
// read-only (which root's writes ignore), one held open as a viewer on Windows holds it (which
// the preloaded library makes impossible to remove or replace, for root as well), and a link into
// /proc, where nothing can be written. The new set is written complete under "_2" all the same.
void TstAyniDamga::korunanEskiDosya_staysByteIdentical_data() {
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<int>("sira"); // which of the earlier set's files, sheet A first
    QTest::newRow("group A's sheet read-only") << "salt_okunur" << 0;
    QTest::newRow("group B's key held open") << "acik" << 3;
    QTest::newRow("group A's key held open") << "acik" << 1;
    QTest::newRow("group B's sheet a link into /proc") << "baglanti" << 2;
}

void TstAyniDamga::korunanEskiDosya_staysByteIdentical() {
    QFETCH(QString, nasil);
    QFETCH(int, sira);
    if (nasil == QLatin1String("acik") && !dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    if (nasil == QLatin1String("baglanti") && !QFileInfo(QStringLiteral("/proc/version")).isFile())
        QSKIP("needs /proc");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    yaz(ev, 2, QStringLiteral("Birinci üretim"), sabit_an().addDays(-1));
    const QString korunan = adlar(2).at(sira);
    const QString yol = cikti.filePath(korunan);
    if (nasil == QLatin1String("salt_okunur")) {
        QVERIFY(QFile::setPermissions(yol, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (nasil == QLatin1String("baglanti")) {
        QVERIFY(QFile::remove(yol));
        QVERIFY(QFile::link(QStringLiteral("/proc/version"), yol));
    }
    const QMap<QString, QByteArray> once = dosyalari(cikti);
    QVERIFY(once.contains(korunan));

    QList<KagitVeAnahtar> yeni;
    {
        std::optional<dosya_engeli::Engel> silinemez, yerine_konamaz;
        if (nasil == QLatin1String("acik")) {
            silinemez.emplace(dosya_engeli::Engel::Silinemez, QStringList{korunan});
            yerine_konamaz.emplace(dosya_engeli::Engel::YerineKonamaz, QStringList{korunan});
        }
        yeni = yaz(ev, 2, QStringLiteral("İkinci üretim"));
    }
    tam_uretim(yeni, cikti, adlar(2, QStringLiteral("_2")), QStringLiteral("İkinci üretim"));
    QMap<QString, QByteArray> simdi = dosyalari(cikti);
    for (const QString &ad : adlar(2, QStringLiteral("_2")))
        QVERIFY(simdi.remove(ad) == 1);
    QCOMPARE(simdi, once);
    QCOMPARE(QFileInfo(yol).isSymLink(), nasil == QLatin1String("baglanti"));
    if (nasil == QLatin1String("salt_okunur"))
        QVERIFY(!(QFileInfo(yol).permissions() & QFile::WriteOwner));
    QCOMPARE(yazim_raporu::yazildi(yeni),
             QStringLiteral("Yazıldı: Analog_Saat_094512_2_A_Grubu.pdf, …_B_Grubu.pdf ve cevap "
                            "anahtarları"));
}

// Clicks within one second (a double click) each leave a complete set of their own.
void TstAyniDamga::ayniSaniyedeTiklamalar_giveCompleteSetsOfTheirOwn() {
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    const QStringList sorular{QStringLiteral("Birinci tıklama"), QStringLiteral("İkinci tıklama"),
                              QStringLiteral("Üçüncü tıklama")};
    const QStringList ekler{QString(), QStringLiteral("_2"), QStringLiteral("_3")};
    QStringList hepsi;
    for (int i = 0; i < sorular.size(); ++i) {
        tam_uretim(yaz(ev, 2, sorular[i]), cikti, adlar(2, ekler[i]), sorular[i]);
        hepsi << adlar(2, ekler[i]);
    }
    // Each set still carries its own click's question.
    for (int i = 0; i < sorular.size(); ++i) {
        for (const QString &ad : adlar(2, ekler[i])) {
            KagitSonucu k;
            k.dosya_yolu = cikti.filePath(ad);
            k.durum = KagitDurumu::Yazildi;
            const YazilanKagit okunan = yukle(k);
            QVERIFY2(okunan.belge, qPrintable(ad));
            QVERIFY2(sayfa_metni(*okunan.sayfa(0)).contains(sorular[i]), qPrintable(ad));
        }
    }
    QCOMPARE(sirali(cikti.entryList(QDir::Files)), sirali(hepsi));
}

// A sheet written without a key leaves the earlier sheet and key of its stamp alone.
void TstAyniDamga::yalnizKagit_takesTheNextNumberToo() {
    const QString ev = evler.yeni_ev();
    const YazilanCift once = anahtarli_yaz(varsayilan_ayarlar(), ev);
    QVERIFY(once.anahtar.belge);
    const YazilanKagit yalniz = kagit_okuma::yaz(varsayilan_ayarlar(), ev);
    QVERIFY2(yalniz.belge, qPrintable(yalniz.sonuc.hata));
    QCOMPARE(QFileInfo(yalniz.sonuc.dosya_yolu).fileName(),
             QStringLiteral("Analog_Saat_094512_2.pdf"));
    const QDir cikti(QDir(ev).filePath(Cikti));
    QCOMPARE(sirali(cikti.entryList(QDir::Files)),
             sirali(adlar(1) << QStringLiteral("Analog_Saat_094512_2.pdf")));
    QCOMPARE(icerik(cikti.filePath(adlar(1).at(0))), once.kagit.ham);
    QCOMPARE(icerik(cikti.filePath(adlar(1).at(1))), once.anahtar.ham);
}

// A folder that knows neither a no-replace rename nor a hard link (some network shares, FUSE
// folders): the whole set is written all the same, each file byte for byte what an ordinary
// folder gets from the same click, and nothing else is left in it.
void TstAyniDamga::tasimasizKlasor_writesTheSameSetByCopying() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    const QString olagan = evler.yeni_ev(), paylasim = evler.yeni_ev();
    const QString soru = QStringLiteral("Paylaşılan klasör");
    tam_uretim(yaz(olagan, 3, soru), QDir(olagan).filePath(Cikti), adlar(3), soru);
    QList<KagitVeAnahtar> yeni;
    {
        const dosya_engeli::Engel tasimasiz(dosya_engeli::Engel::Tasimasiz);
        yeni = yaz(paylasim, 3, soru);
    }
    tam_uretim(yeni, QDir(paylasim).filePath(Cikti), adlar(3), soru);
    const QMap<QString, QByteArray> beklenen = dosyalari(QDir(olagan).filePath(Cikti));
    const QMap<QString, QByteArray> yazilan = dosyalari(QDir(paylasim).filePath(Cikti));
    QCOMPARE(sirali(yazilan.keys()), sirali(adlar(3)));
    for (const QString &ad : adlar(3))
        QVERIFY2(tarihsiz(yazilan[ad]) == tarihsiz(beklenen[ad]), qPrintable(ad));
}

// In such a folder another program puts a file at group B's key's name just as the key is put
// there: its file stays as it was, the key is reported as taken, and the rest of the set stands.
void TstAyniDamga::tasimasizKlasor_neverReplacesANameTakenMeanwhile() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    const QString alinan = adlar(2).at(3);
    QList<KagitVeAnahtar> yeni;
    {
        const dosya_engeli::Engel tasimasiz(dosya_engeli::Engel::Tasimasiz);
        const dosya_engeli::Engel arada(dosya_engeli::Engel::AradaAlinan, {alinan});
        yeni = yaz(ev, 2, QStringLiteral("Araya giren"));
    }
    QCOMPARE(icerik(cikti.filePath(alinan)), QByteArray("başka bir programın dosyası"));
    QCOMPARE(yeni.size(), 2);
    QCOMPARE(yeni[1].anahtar.durum, KagitDurumu::Yazilamadi);
    QVERIFY2(yeni[1].anahtar.hata.contains(QStringLiteral(
                 "bu adı az önce başka bir program aldı; onun dosyası olduğu gibi bırakıldı")),
             qPrintable(yeni[1].anahtar.hata));
    for (const KagitSonucu *k : {&yeni[0].kagit, &yeni[0].anahtar, &yeni[1].kagit})
        QVERIFY2(k->yazildi() && yukle(*k).belge, qPrintable(k->dosya_yolu + k->hata));
    QCOMPARE(sirali(cikti.entryList(QDir::Files | QDir::Hidden | QDir::System)), sirali(adlar(2)));
}

QTEST_MAIN(TstAyniDamga)
#include "tst_ayni_damga.moc"
