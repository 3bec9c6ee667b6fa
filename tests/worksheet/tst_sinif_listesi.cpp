// Where the class list goes, read back from the files a set writes: at the end of every pupil
// file, once in a file of its own, or nowhere; never in a key.

#include "cikti_secenekleri.h"
#include "kagit_okuma.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kagit_okuma;

namespace {

// A page counts as holding the class list or the band when its extracted text contains the
// matching phrase, so rewording either heading on the sheet means changing it here too.
const QString Tablo = QStringLiteral("Adı-Soyadı");
const QString Bant = QStringLiteral("SÜREÇ ODAKLI DEĞERLENDİRME ÖLÇEĞİ");

// Takes the page at index count minus one, so the document must have loaded and have at least one
// page.
bool son_sayfada(const YazilanKagit &k, const QString &ifade) {
    return sayfa_metni(*k.sayfa(k.sayfa_sayisi() - 1)).contains(ifade);
}

// A document without pages gives true as well, which is why yeri() first checks that the key has
// loaded.
bool hicbir_sayfada(const YazilanKagit &k, const QString &ifade) {
    for (int i = 0; i < k.sayfa_sayisi(); ++i) {
        if (sayfa_metni(*k.sayfa(i)).contains(ifade))
            return false;
    }
    return true;
}

} // namespace

class TstSinifListesi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }
    void yeri_data();
    void yeri();

  private:
    GeciciEvler evler;
};

void TstSinifListesi::yeri_data() {
    QTest::addColumn<QString>("secenek");
    QTest::newRow("at the end of every pupil file") << sinif_listesi::KagidinSonunda;
    QTest::newRow("in a file of its own") << sinif_listesi::AyriDosyada;
    QTest::newRow("left out") << sinif_listesi::Yok;
}

void TstSinifListesi::yeri() {
    QFETCH(QString, secenek);
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    // With two groups, a list written once per set can be told from one written per group: five
    // files against six.
    ayarlar.grup_sayisi = 2;
    ayarlar.sinif_listesi = secenek;
    const QString ev = evler.yeni_ev();
    QRandomGenerator rastgele(5);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 2);

    const bool sonunda = secenek == sinif_listesi::KagidinSonunda;
    for (const KagitVeAnahtar &g : gruplar) {
        const YazilanKagit kagit = yukle(g.kagit);
        const YazilanKagit anahtar = yukle(g.anahtar);
        QVERIFY2(kagit.belge && anahtar.belge, qPrintable(g.kagit.hata + g.anahtar.hata));
        // Ten clocks: two clock pages, the band on the second, and the class list after it.
        QCOMPARE(kagit.sayfa_sayisi(), sonunda ? 3 : 2);
        QCOMPARE(son_sayfada(kagit, Tablo), sonunda);
        // The band closes the sheet unless the list follows it; then the list takes page three and
        // the band is no longer on the last page.
        QCOMPARE(son_sayfada(kagit, Bant), !sonunda);
        QVERIFY(hicbir_sayfada(anahtar, Tablo));
    }

    // The whole set has one class list file, and its result is read from the first group's entry.
    const KagitSonucu &liste = gruplar.first().sinif_listesi;
    const QString liste_yolu =
        QDir(masaustu(ev))
            .filePath(QStringLiteral("Çıktılar/Analog_Saat_094512_Sinif_Listesi.pdf"));
    QCOMPARE(QFileInfo::exists(liste_yolu), secenek == sinif_listesi::AyriDosyada);
    QCOMPARE(liste.yazildi(), secenek == sinif_listesi::AyriDosyada);
    // Two sheets and two keys make four files; the list's own file is the fifth. The count also
    // catches a stray file under another name.
    QCOMPARE(QDir(QFileInfo(liste_yolu).path()).entryList(QDir::Files).size(),
             secenek == sinif_listesi::AyriDosyada ? 5 : 4);
    // Without a list file there is nothing to load, so the remaining checks apply to one row only.
    if (!liste.yazildi())
        return;
    QCOMPARE(liste.dosya_yolu, liste_yolu);
    const YazilanKagit okunan = yukle(liste);
    QCOMPARE(okunan.sayfa_sayisi(), 1);
    const QString metin = sayfa_metni(*okunan.sayfa(0));
    for (const QString &ifade :
         {QStringLiteral("Bu form Matematik dersi için"), Tablo, QStringLiteral("30"),
          QStringLiteral("Hazırlayan: Zorvik Öğretmen"), QStringLiteral("Sayfa: 1")})
        QVERIFY2(metin.contains(ifade), qPrintable(ifade));
}

QTEST_MAIN(TstSinifListesi)
#include "tst_sinif_listesi.moc"
