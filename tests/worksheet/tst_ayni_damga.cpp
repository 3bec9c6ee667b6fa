// A generation replaces every file of its own time stamp: the files an earlier generation of the
// same hhmmss left go before the first new one stands, and no sheet ever stands beside an older
// key of its name, not even when that key cannot be removed.

#include "dosya_engeli.h"
#include "kagit_okuma.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kagit_okuma;

namespace {

const QString Cikti = QStringLiteral("Desktop/Çıktılar");

QString ad(const QString &grup, bool anahtar) {
    return QStringLiteral("Analog_Saat_094512") +
           (grup.isEmpty() ? QString() : QStringLiteral("_%1_Grubu").arg(grup)) +
           (anahtar ? QStringLiteral("_Cevap_Anahtari") : QString()) + QStringLiteral(".pdf");
}

// The names a generation of `grup_sayisi` groups writes at 09:45:12.
QStringList adlar(int grup_sayisi) {
    QStringList sonuc;
    for (int g = 0; g < grup_sayisi; ++g) {
        const QString harf = grup_sayisi > 1 ? QString(QChar(u'A' + g)) : QString();
        sonuc << ad(harf, false) << ad(harf, true);
    }
    sonuc.sort();
    return sonuc;
}

QList<KagitVeAnahtar> yaz(const QString &ev, int grup_sayisi, const QString &soru,
                          const QDateTime &an = sabit_an()) {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = grup_sayisi;
    ayarlar.soru_koku = soru;
    QRandomGenerator rastgele(11);
    return gruplarla_yaz(ayarlar, ev, an, rastgele);
}

// The later generation, "İkinci üretim", written while the file named `engellenen` cannot be
// removed or replaced.
QList<KagitVeAnahtar> engelle_ve_yaz(const QString &ev, int grup_sayisi,
                                     dosya_engeli::Engel::Tur tur, const QString &engellenen) {
    const dosya_engeli::Engel engel(tur, {engellenen});
    return yaz(ev, grup_sayisi, QStringLiteral("İkinci üretim"));
}

QStringList yollar(const QString &ev, const QStringList &adlar) {
    QStringList sonuc;
    for (const QString &a : adlar)
        sonuc << QDir(ev).filePath(Cikti + QLatin1Char('/') + a);
    return sonuc;
}

QStringList sirali(QStringList liste) {
    liste.sort();
    return liste;
}

QByteArray icerik(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstAyniDamga : public QObject {
    Q_OBJECT
    GeciciEvler evler;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void sonrakiUretim_replacesEveryFileOfTheStamp_data();
    void sonrakiUretim_replacesEveryFileOfTheStamp();
    void yalnizKagit_removesTheEarlierKeyOfItsName();
    void eskiBaglanti_isRemovedNotFollowed();
    void eskiAnahtarSilinemezse_theSheetIsNotPutBesideIt_data();
    void eskiAnahtarSilinemezse_theSheetIsNotPutBesideIt();
    void eskiDosyaSilinemezse_itIsReportedAndTheRestWritten();
    void anahtarYazilamazsa_theRemovedEarlierKeyIsNamed();
};

// The later generation's files stand alone: the earlier one's other groups, or its single sheet
// and key, are gone and listed; the teacher's files and other stamps stay.
void TstAyniDamga::sonrakiUretim_replacesEveryFileOfTheStamp_data() {
    QTest::addColumn<int>("onceki");
    QTest::addColumn<int>("sonraki");
    QTest::addColumn<QDateTime>("an");
    const QDateTime ertesi_gun = sabit_an().addDays(1);
    QTest::newRow("four groups, then two in the same second") << 4 << 2 << sabit_an();
    QTest::newRow("four groups, then two another day at the same time") << 4 << 2 << ertesi_gun;
    QTest::newRow("a single sheet, then three groups") << 1 << 3 << sabit_an();
    QTest::newRow("three groups, then a single sheet") << 3 << 1 << sabit_an();
    QTest::newRow("two groups, then four") << 2 << 4 << sabit_an();
    QTest::newRow("a single sheet again") << 1 << 1 << sabit_an();
}

void TstAyniDamga::sonrakiUretim_replacesEveryFileOfTheStamp() {
    QFETCH(int, onceki);
    QFETCH(int, sonraki);
    QFETCH(QDateTime, an);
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

    for (const KagitVeAnahtar &g : yaz(ev, onceki, QStringLiteral("Birinci üretim")))
        QVERIFY(g.kagit.yazildi() && g.anahtar.yazildi());
    const QList<KagitVeAnahtar> yeni = yaz(ev, sonraki, QStringLiteral("İkinci üretim"), an);
    QCOMPARE(yeni.size(), sonraki);

    QStringList silinmesi_gereken;
    for (const QString &a : adlar(onceki))
        if (!adlar(sonraki).contains(a))
            silinmesi_gereken << a;
    QCOMPARE(sirali(yeni.first().silinen_eskiler), yollar(ev, silinmesi_gereken));
    for (const KagitVeAnahtar &g : yeni) {
        QVERIFY(g.silinemeyen_eskiler.isEmpty());
        QVERIFY(g.silinen_eski_anahtar.isEmpty());
        if (&g != &yeni.first())
            QVERIFY(g.silinen_eskiler.isEmpty());
        for (const KagitSonucu *k : {&g.kagit, &g.anahtar}) {
            const YazilanKagit okunan = yukle(*k);
            QVERIFY2(okunan.belge, qPrintable(k->hata));
            QVERIFY(sayfa_metni(*okunan.sayfa(0)).contains(QStringLiteral("İkinci üretim")));
        }
    }
    QCOMPARE(sirali(cikti.entryList(QDir::Files | QDir::Hidden)),
             sirali(adlar(sonraki) + ogretmenin));
    for (const QString &dosya : ogretmenin)
        QCOMPARE(icerik(cikti.filePath(dosya)), QStringLiteral("öğretmenin").toUtf8());
}

// A sheet written without a key takes the earlier key of its name away.
void TstAyniDamga::yalnizKagit_removesTheEarlierKeyOfItsName() {
    const QString ev = evler.yeni_ev();
    const YazilanCift once = anahtarli_yaz(varsayilan_ayarlar(), ev);
    QVERIFY(once.anahtar.belge);
    const YazilanKagit yalniz = kagit_okuma::yaz(varsayilan_ayarlar(), ev);
    QVERIFY2(yalniz.belge, qPrintable(yalniz.sonuc.hata));
    QCOMPARE(QDir(QDir(ev).filePath(Cikti)).entryList(QDir::Files), QStringList{ad({}, false)});
}

// An earlier "key" that links elsewhere (here into /proc, where nothing can be written) is a
// link to remove, not a file to write through: the new key takes its place.
void TstAyniDamga::eskiBaglanti_isRemovedNotFollowed() {
    if (!QFileInfo(QStringLiteral("/proc/version")).isFile())
        QSKIP("needs /proc");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    const QString eski = cikti.filePath(ad({}, true));
    QVERIFY(QFile::link(QStringLiteral("/proc/version"), eski));

    const QList<KagitVeAnahtar> gruplar = yaz(ev, 1, varsayilan_ayarlar().soru_koku);
    QCOMPARE(gruplar.size(), 1);
    QVERIFY(gruplar[0].kagit.yazildi());
    QVERIFY2(gruplar[0].anahtar.yazildi(), qPrintable(gruplar[0].anahtar.hata));
    QVERIFY(!QFileInfo(eski).isSymLink());
    QVERIFY(icerik(eski).startsWith("%PDF-"));
    QVERIFY(gruplar[0].silinen_eskiler.isEmpty());
}

void TstAyniDamga::eskiAnahtarSilinemezse_theSheetIsNotPutBesideIt_data() {
    QTest::addColumn<int>("grup_sayisi");
    QTest::addColumn<QString>("harf");
    QTest::newRow("a single sheet") << 1 << QString();
    QTest::newRow("group B of two") << 2 << QStringLiteral("B");
}

// The older key stays (it cannot go) and its sheet is not put beside it; the earlier sheet of
// that name is gone, so the older key stands alone, never with a sheet it does not belong to.
void TstAyniDamga::eskiAnahtarSilinemezse_theSheetIsNotPutBesideIt() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    QFETCH(int, grup_sayisi);
    QFETCH(QString, harf);
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    yaz(ev, grup_sayisi, QStringLiteral("Birinci üretim"));
    const QByteArray eski_anahtar = icerik(cikti.filePath(ad(harf, true)));
    QVERIFY(eski_anahtar.startsWith("%PDF-"));

    const QList<KagitVeAnahtar> yeni =
        engelle_ve_yaz(ev, grup_sayisi, dosya_engeli::Engel::Silinemez, ad(harf, true));
    QCOMPARE(yeni.size(), grup_sayisi);
    for (const KagitVeAnahtar &g : yeni) {
        const bool engelli = g.grup == harf;
        QCOMPARE(g.kagit.durum, engelli ? KagitDurumu::Yazilamadi : KagitDurumu::Yazildi);
        QCOMPARE(g.anahtar.durum, engelli ? KagitDurumu::Denenmedi : KagitDurumu::Yazildi);
    }
    const KagitVeAnahtar &engelli = yeni[grup_sayisi - 1];
    QVERIFY2(engelli.kagit.hata.contains(QDir::toNativeSeparators(cikti.filePath(ad(harf, true)))),
             qPrintable(engelli.kagit.hata));
    QVERIFY2(engelli.kagit.hata.contains(QStringLiteral("eski cevap anahtarı silinemedi")),
             qPrintable(engelli.kagit.hata));
    QVERIFY(!QFileInfo::exists(engelli.kagit.dosya_yolu));
    QCOMPARE(icerik(cikti.filePath(ad(harf, true))), eski_anahtar);
    // The earlier sheet went and nothing took its place; the key is in the sheet's error.
    QCOMPARE(yeni.first().silinen_eskiler, QStringList{cikti.filePath(ad(harf, false))});
    QVERIFY(yeni.first().silinemeyen_eskiler.isEmpty());
}

// An earlier group's file that cannot go is reported; the generation is written all the same.
void TstAyniDamga::eskiDosyaSilinemezse_itIsReportedAndTheRestWritten() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    yaz(ev, 3, QStringLiteral("Birinci üretim"));

    const QString c = QStringLiteral("C");
    const QList<KagitVeAnahtar> yeni =
        engelle_ve_yaz(ev, 2, dosya_engeli::Engel::Silinemez, ad(c, false));
    for (const KagitVeAnahtar &g : yeni)
        QVERIFY(g.kagit.yazildi() && g.anahtar.yazildi());
    QCOMPARE(yeni.first().silinemeyen_eskiler, QStringList{cikti.filePath(ad(c, false))});
    QCOMPARE(yeni.first().silinen_eskiler, QStringList{cikti.filePath(ad(c, true))});
    QVERIFY(QFileInfo::exists(cikti.filePath(ad(c, false))));
}

// The earlier key went before the new sheet; when the new key then cannot be put in place, the
// result names the removed key so that the teacher learns it is gone.
void TstAyniDamga::anahtarYazilamazsa_theRemovedEarlierKeyIsNamed() {
    if (!dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(Cikti));
    yaz(ev, 1, QStringLiteral("Birinci üretim"));
    const QString anahtar = cikti.filePath(ad({}, true));

    const QList<KagitVeAnahtar> yeni =
        engelle_ve_yaz(ev, 1, dosya_engeli::Engel::YerineKonamaz, ad({}, true));
    QCOMPARE(yeni.size(), 1);
    QCOMPARE(yeni[0].kagit.durum, KagitDurumu::Yazildi);
    QCOMPARE(yeni[0].anahtar.durum, KagitDurumu::Yazilamadi);
    QVERIFY2(yeni[0].anahtar.hata.contains(QDir::toNativeSeparators(anahtar)),
             qPrintable(yeni[0].anahtar.hata));
    QCOMPARE(yeni[0].silinen_eski_anahtar, anahtar);
    QCOMPARE(yeni[0].silinen_eskiler, QStringList{anahtar});
    QVERIFY(!QFileInfo::exists(anahtar));
    QCOMPARE(cikti.entryList(QDir::Files), QStringList{ad({}, false)});
}

QTEST_MAIN(TstAyniDamga)
#include "tst_ayni_damga.moc"
