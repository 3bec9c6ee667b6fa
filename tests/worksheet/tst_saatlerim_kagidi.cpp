// Sheets of the teacher's own times, read back from the files written: the times she typed on the
// sheet and its key for every exercise, in her order or shuffled per group, and the plan behind.

#include "ayar_deposu.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_plani.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace kagit_okuma;

namespace {

// Builds settings whose clock times are typed in, writes or plans worksheets from them, and checks
// what comes back. Most tests start from kendi_ayarlar, pass the settings to anahtarli_yaz or
// gruplarla_yaz, and read the resulting pages through basili_saatler and belge_metni, or the clock
// hands through saatleri_oku. The plan tests stop earlier and compare the Soru lists from
// gruplari_belirle, with no file written. The tests share one GeciciEvler, which has to be
// prepared before a test asks it for a home. Random generators created here have fixed seeds, so a
// failing order comes up again on the next run.
CalismaAyarlari kendi_ayarlar(const QString &etkinlik, const QString &saatler,
                              const QString &sira = duzen::Sirayla) {
    CalismaAyarlari a = renkli_ayarlar(saat::TamSaat, 10);
    a.etkinlik = etkinlik;
    // Derived from the same exercise as the line above, so the two fields agree; changing one
    // alone would leave settings that ask for one exercise in the words of another.
    a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik);
    a.saat_kaynagi = saatlerim::BenimYazdiklarim;
    a.saatlerim = saatler;
    a.saat_sirasi = sira;
    return a;
}

// Every "HH:MM" printed in the document, page by page, line by line, left to right.
QStringList basili_saatler(const YazilanKagit &k) {
    // Anchored at both ends, so a word counts only when it is a time and nothing else: "08:30" is
    // taken, while "08:30-09:10" as one word or "3-3" is not. Two digits are required for the
    // hour, so "8:30" would be missed.
    static const QRegularExpression saat(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
    QStringList saatler;
    for (int i = 0; i < k.sayfa_sayisi(); ++i)
        for (const Kelime &w : kelimeler(*k.sayfa(i)))
            if (saat.match(w.metin).hasMatch())
                saatler << w.metin;
    return saatler;
}

// The pages are joined with a space so that the last word of one page and the first of the next do
// not run together into a word neither page holds.
QString belge_metni(const YazilanKagit &k) {
    QStringList sayfalar;
    for (int i = 0; i < k.sayfa_sayisi(); ++i)
        sayfalar << sayfa_metni(*k.sayfa(i));
    return sayfalar.join(u' ');
}

// Takes a copy, so the caller's list keeps its order. Repeated times survive the sort, so
// comparing two sorted lists also notices a time printed once too often or once too few.
QStringList sirali(QStringList liste) {
    std::sort(liste.begin(), liste.end());
    return liste;
}

// The start time of each question, in question order; ends and spans are left for the caller to
// check.
QList<GunVakti> verilenler(const QList<Soru> &sorular) {
    QList<GunVakti> v;
    for (const Soru &s : sorular)
        v << s.baslangic;
    return v;
}

} // namespace

class TstSaatlerimKagidi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first and fills
    // the table that QFETCH reads. Renaming one means renaming the other.
    void sirayla_sheetAndKeyShowHerTimes_data();
    void sirayla_sheetAndKeyShowHerTimes();
    void sirayla_clocksCarryHerTimesInHerOrder();
    void plan_everyExerciseTakesHerTimes_data();
    void plan_everyExerciseTakesHerTimes();
    void karisik_eachGroupShufflesHerTimes();
    void gruplar_differWhileHerTimesAllow_data();
    void gruplar_differWhileHerTimesAllow();
    void kayit_aRowReadBackWritesTheSameSheet();

  private:
    // Shared by the tests, and prepared in initTestCase, which Qt Test runs before the others.
    // Each write asks for a new home, so no test reads files left by an earlier one.
    GeciciEvler evler;
};

void TstSaatlerimKagidi::sirayla_sheetAndKeyShowHerTimes_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<QString>("saatler");
    QTest::addColumn<QStringList>("kagitta"); // printed times, in reading order
    QTest::addColumn<QStringList>("anahtarda");
    QTest::addColumn<QStringList>("yazilar"); // further words the sheet or key prints
    using namespace etkinlik;
    const QString ucu = QStringLiteral("08:30 12:10 15:20");
    // The same three times as a 12-hour dial gives them: 15:20 becomes 03:20, while 12:10 stays
    // 12:10 and does not turn into 00:10.
    const QStringList onikide{"08:30", "12:10", "03:20"};
    QTest::newRow("read the clock: key as the dial reads")
        << SaatiOku << ucu << QStringList() << onikide << QStringList{"Saat sekiz buçuk"};
    QTest::newRow("20:15 on a 12-hour dial is 08:15")
        << SaatiOku << "20:15" << QStringList() << QStringList{"08:15"}
        << QStringList{"Saat sekizi çeyrek geçiyor"};
    // The parentheses matter: without them "08:15" would be streamed into the row as a column of
    // its own instead of being added to the copied list.
    QTest::newRow("show the clock: the box as the dial reads")
        << SaatiGoster << "08:30 12:10 15:20 20:15" << (QStringList(onikide) << "08:15")
        << (QStringList(onikide) << "08:15") << QStringList();
    QTest::newRow("write in words")
        << OkunusunuYaz << ucu << QStringList() << onikide << QStringList{"Saat üçü yirmi geçiyor"};
    QTest::newRow("show from the words") << OkunusundanGoster << ucu << QStringList() << onikide
                                         << QStringList{"Saat on ikiyi on geçiyor"};
    // One typed time yields two printed ones, morning first: 15:20 is expected as 03:20 and then
    // 15:20.
    QTest::newRow("before and after noon: both times of each dial")
        << OgledenOnceVeSonraYaz << "08:30 15:20" << QStringList()
        << QStringList{"08:30", "20:30", "03:20", "15:20"} << QStringList();
    QTest::newRow("24 hours: as typed") << YirmiDortSaateGoreGoster << "08:30 12:10 15:20 20:15"
                                        << QStringList{"08:30", "12:10", "15:20", "20:15"}
                                        << QStringList{"08:30", "12:10", "15:20", "20:15"}
                                        << QStringList{"Öğleden sonra saat sekizi çeyrek geçiyor"};
    // The first pair is joined by a hyphen and the second by an en dash, and both have to be
    // understood. The spans are 08:30 to 09:10, 40 minutes, and 13:00 to 15:45, 2 hours 45
    // minutes.
    const QString ciftler = QStringLiteral("08:30-09:10 13:00–15:45");
    const QStringList cift_saatler{"08:30", "09:10", "01:00", "03:45"};
    QTest::newRow("elapsed time: her pairs and their spans")
        << GecenSureyiBul << ciftler << QStringList() << cift_saatler
        << QStringList{"40 dakika", "2 saat 45 dakika"};
    QTest::newRow("end clock: the span after her start")
        << BitisSaatiniGoster << ciftler << QStringList() << cift_saatler
        << QStringList{"40 dakika sonra", "2 saat 45 dakika sonra"};
    QTest::newRow("start clock: the span before her end")
        << BaslangicSaatiniGoster << ciftler << QStringList() << cift_saatler
        << QStringList{"40 dakika önce", "2 saat 45 dakika önce"};
    // The key column is left empty because the matching branch of the test compares the key with
    // the sheet's list.
    QTest::newRow("matching: her times in the right-hand column")
        << SaatleriEslestir << ucu << onikide << QStringList() << QStringList();
    // No digital time is expected on either document here, so the typed times are checked through
    // the phrases alone.
    QTest::newRow("matching words: her times read")
        << OkunuslariylaEslestir << ucu << QStringList() << QStringList()
        << QStringList{"Saat sekiz buçuk", "Saat on ikiyi on geçiyor", "Saat üçü yirmi geçiyor"};
}

// The matching column is shuffled, so its times are compared as a set; every other printed time
// stands in her order.
void TstSaatlerimKagidi::sirayla_sheetAndKeyShowHerTimes() {
    QFETCH(QString, etkinlik);
    QFETCH(QString, saatler);
    QFETCH(QStringList, kagitta);
    QFETCH(QStringList, anahtarda);
    QFETCH(QStringList, yazilar);
    const YazilanCift c = anahtarli_yaz(kendi_ayarlar(etkinlik, saatler), evler.yeni_ev());
    QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.kagit.sonuc.hata));
    // An exercise that has neither a grid nor two clocks is treated as matching, which decides how
    // the printed times are compared below.
    const bool eslestirme =
        !etkinlik::tanimi(etkinlik).izgarali() && !etkinlik::tanimi(etkinlik).iki_saatli();
    if (eslestirme) {
        QCOMPARE(sirali(basili_saatler(c.kagit)), sirali(kagitta));
        // Compared with kagitta and not anahtarda: the key of a matching sheet has to print the
        // same times as the sheet itself.
        QCOMPARE(sirali(basili_saatler(c.anahtar)), sirali(kagitta));
    } else {
        QCOMPARE(basili_saatler(c.kagit), kagitta);
        QCOMPARE(basili_saatler(c.anahtar), anahtarda);
    }
    // Sheet and key are searched as one text, so a phrase may stand on either; a failure names the
    // phrase but not the document.
    const QString metin = belge_metni(c.kagit) + u' ' + belge_metni(c.anahtar);
    for (const QString &yazi : yazilar)
        QVERIFY2(metin.contains(yazi), qPrintable(yazi));
    // As many questions as she typed times: the assessment band counts them.
    const int adet = int(saatlerim::girdiler(saatler).size());
    // QString::arg fills both %1 markers with the same number, so three typed times look for "3-3
    // Doğru".
    QVERIFY(metin.contains(QStringLiteral("%1-%1 Doğru").arg(adet)));
}

// The pupil's clocks themselves, read off their hands: exactly her three times, in her order.
void TstSaatlerimKagidi::sirayla_clocksCarryHerTimesInHerOrder() {
    const YazilanCift c = anahtarli_yaz(
        kendi_ayarlar(etkinlik::SaatiOku, QStringLiteral("08:30 12:10 15:20")), evler.yeni_ev());
    QVERIFY2(c.kagit.belge, qPrintable(c.kagit.sonuc.hata));
    // Hands cannot tell morning from afternoon, so the typed 15:20 is expected as 3 and 20.
    const QList<std::pair<int, int>> beklenen{{8, 30}, {12, 10}, {3, 20}};
    for (const YazilanKagit *k : {&c.kagit, &c.anahtar}) {
        // Four places are read for three typed times, so that the last can be shown to have no
        // hands.
        const QList<OkunanSaat> okunan = saatleri_oku(*k, 4);
        for (int i = 0; i < 3; ++i) {
            // Checked before the time is compared, since the hour and minute mean something only
            // where hands were found.
            QVERIFY(okunan[i].akrep_yelkovan);
            QCOMPARE(std::pair(okunan[i].saat, okunan[i].dakika), beklenen[i]);
        }
        QVERIFY2(!okunan[3].akrep_yelkovan, "a fourth clock");
    }
}

void TstSaatlerimKagidi::plan_everyExerciseTakesHerTimes_data() {
    QTest::addColumn<QString>("etkinlik");
    // The rows come from the list of exercises itself, so one added there is tested here without a
    // change.
    for (const QString &e : etkinlik::etkinlikler())
        QTest::newRow(qPrintable(e)) << e;
}

// Whatever the clock type: her times, her spans, nothing after noon moved and, for matching, the
// right-hand column still never puts a time in its own clock's row.
void TstSaatlerimKagidi::plan_everyExerciseTakesHerTimes() {
    QFETCH(QString, etkinlik);
    const bool cift = etkinlik::tanimi(etkinlik).iki_saatli();
    // Two-clock exercises need pairs, the others single times. Both lists mix the forms a teacher
    // may type: an hour without its leading zero, noon, the last minute of the day and, among the
    // single times, midnight as 0:00.
    CalismaAyarlari a =
        kendi_ayarlar(etkinlik, cift ? QStringLiteral("7:05-7:50 12:00-23:59 20:15–21:00")
                                     : QStringLiteral("7:05 12:00 23:59 20:15 0:00 13:37"));
    // Replaces the type set by kendi_ayarlar with another one; the expected times below stay those
    // typed, whichever type is chosen.
    a.saat_turu = saat::CeyrekKala;
    QRandomGenerator rastgele(5);
    const QList<QList<Soru>> gruplar = gruplari_belirle(a, 2, rastgele);
    QCOMPARE(gruplar.size(), 2);
    const bool eslestirme =
        std::holds_alternative<etkinlik::Eslestirme>(etkinlik::tanimi(etkinlik).tur);
    // In order, the groups share her sheet; matching pages still shuffle their own columns.
    if (!eslestirme)
        QCOMPARE(gruplar[1], gruplar[0]);
    QList<GunVakti> beklenen;
    QList<int> sureler;
    const saatlerim::Okuma okuma = *saatlerim::ayarlardan(a);
    for (const saatlerim::Vakit &v : okuma.vakitler) {
        beklenen << v.baslangic;
        // The span is the distance between the two times counted from midnight: 7:05-7:50 gives 45
        // and 12:00-23:59 gives 719.
        sureler << v.bitis.gece_yarisindan() - v.baslangic.gece_yarisindan();
    }
    for (const QList<Soru> &sorular : gruplar) {
        QCOMPARE(verilenler(sorular), beklenen);
        for (int i = 0; i < sorular.size(); ++i) {
            QCOMPARE(sorular[i].sure, sureler[i]);
            QCOMPARE(sorular[i].bitis, sorular[i].baslangic.ilerlet(sureler[i]));
        }
        if (!eslestirme)
            continue;
        // Matching rows are numbered from zero on each page, so bas holds the index of the page's
        // first question and j counts within the page.
        qsizetype bas = 0;
        for (const int boy : etkinlik::Eslestirme::sayfalar(int(sorular.size()))) {
            QList<int> satirlar;
            for (int j = 0; j < boy; ++j) {
                QVERIFY(sorular[bas + j].eslesen_satir != j);
                satirlar << sorular[bas + j].eslesen_satir;
            }
            // Sorted, the rows must read 0, 1, 2 and so on, which proves each is used exactly
            // once. On a page of three, rows 1, 2, 0 pass, while 1, 1, 0 sort to 0, 1, 1 and fail
            // at the second.
            std::sort(satirlar.begin(), satirlar.end());
            for (int j = 0; j < boy; ++j)
                QCOMPARE(satirlar[j], j);
            bas += boy;
        }
    }
}

// Five times in three groups: each group's key holds exactly her times, each in an order of its
// own, and the first clock is not always her first.
void TstSaatlerimKagidi::karisik_eachGroupShufflesHerTimes() {
    CalismaAyarlari a = kendi_ayarlar(
        etkinlik::SaatiGoster, QStringLiteral("08:30 12:10 15:20 20:15 07:05"), duzen::Karisik);
    a.grup_sayisi = 3;
    // Five times that stay distinct on a 12-hour dial, 20:15 becoming 08:15, so two different
    // shuffles cannot print the same list.
    const QStringList onikide{"08:30", "12:10", "03:20", "08:15", "07:05"};
    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> sonuclar =
        gruplarla_yaz(a, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(sonuclar.size(), 3);
    QList<QStringList> siralar;
    for (const KagitVeAnahtar &s : sonuclar) {
        const YazilanKagit kagit = yukle(s.kagit);
        const YazilanKagit anahtar = yukle(s.anahtar);
        QVERIFY2(kagit.belge && anahtar.belge, qPrintable(s.kagit.hata + s.anahtar.hata));
        const QStringList kagitta = basili_saatler(kagit);
        // The key has to follow its own group's shuffle, so it is compared unsorted.
        QCOMPARE(basili_saatler(anahtar), kagitta);
        QCOMPARE(sirali(kagitta), sirali(onikide));
        QVERIFY2(!siralar.contains(kagitta), qPrintable(kagitta.join(u' ')));
        siralar << kagitta;
    }
}

void TstSaatlerimKagidi::gruplar_differWhileHerTimesAllow_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<QString>("saatler");
    QTest::addColumn<QString>("sira");
    // The expected count is the smaller of four and the number of distinct orders: three different
    // times have 6 orders, so 4; two have 2.
    QTest::addColumn<int>("farkli"); // different sheets among four groups
    using etkinlik::SaatiOku;
    QTest::newRow("in order: every group the same")
        << SaatiOku << "08:30 12:10 15:20" << duzen::Sirayla << 1;
    QTest::newRow("shuffled: four orders of three")
        << SaatiOku << "08:30 12:10 15:20" << duzen::Karisik << 4;
    QTest::newRow("shuffled: two times have two orders")
        << SaatiOku << "08:30 12:10" << duzen::Karisik << 2;
    // Swapping the two 08:30 entries changes nothing, so 3! / 2! = 3 orders remain.
    QTest::newRow("shuffled: a repeated time, three orders")
        << SaatiOku << "08:30 08:30 12:10" << duzen::Karisik << 3;
    QTest::newRow("shuffled: one time alone") << SaatiOku << "08:30" << duzen::Karisik << 1;
    QTest::newRow("matching, shuffled: four sheets")
        << etkinlik::SaatleriEslestir << "08:30 12:10 15:20 20:15 07:05 10:10 11:11"
        << duzen::Karisik << 4;
}

// Never more sheets asked for than there are orders: the plan still ends.
void TstSaatlerimKagidi::gruplar_differWhileHerTimesAllow() {
    QFETCH(QString, etkinlik);
    QFETCH(QString, saatler);
    QFETCH(QString, sira);
    QFETCH(int, farkli);
    const CalismaAyarlari a = kendi_ayarlar(etkinlik, saatler, sira);
    QRandomGenerator rastgele(1);
    const QList<QList<Soru>> gruplar = gruplari_belirle(a, 4, rastgele);
    QCOMPARE(gruplar.size(), 4);
    // Group A is what a single sheet of the same generator holds.
    QRandomGenerator tek(1);
    // Both generators start from the same seed, so this holds only while the first group is drawn
    // before anything else consumes random numbers differently from a single sheet.
    QCOMPARE(sorulari_belirle(a, tek), gruplar[0]);
    QList<QList<Soru>> ayri;
    for (const QList<Soru> &g : gruplar) {
        // A repeated time keeps its own question; dropping duplicates would make the group shorter
        // than the typed list.
        QCOMPARE(g.size(), saatlerim::girdiler(saatler).size());
        if (!ayri.contains(g))
            ayri << g;
    }
    QCOMPARE(ayri.size(), farkli);
}

// Saved and read back from a real settings file, her design writes the very same files.
void TstSaatlerimKagidi::kayit_aRowReadBackWritesTheSameSheet() {
    // The typed text holds a line break, a hyphen and an en dash, all of which must survive being
    // stored.
    CalismaAyarlari a = kendi_ayarlar(etkinlik::BitisSaatiniGoster,
                                      QStringLiteral("08:30-09:10\n13:00–15:45"), duzen::Karisik);
    a.grup_sayisi = 2;
    const QString ev = evler.yeni_ev();
    AyarDeposu depo(ev + QStringLiteral("/saat_sistemi.db"));
    QVERIFY2(depo.kaydet(a), qPrintable(depo.hata()));
    // The database lies in a new home and has been given one record, so the oldest record is the
    // one just saved.
    const std::optional<CalismaAyarlari> okunan = depo.en_eski_kayit();
    // Comparing optionals makes a missing record fail here, before okunan is dereferenced below.
    QCOMPARE(okunan, std::optional(a));

    // Both writes pass the same last argument and differ only in their settings and home, so a
    // difference in the files points to the stored record.
    const YazilanCift once = anahtarli_yaz(a, evler.yeni_ev(), 12);
    const YazilanCift sonra = anahtarli_yaz(*okunan, evler.yeni_ev(), 12);
    QVERIFY2(once.kagit.belge && sonra.kagit.belge, qPrintable(sonra.kagit.sonuc.hata));
    QCOMPARE(tarihsiz(sonra.kagit.ham), tarihsiz(once.kagit.ham));
    QCOMPARE(tarihsiz(sonra.anahtar.ham), tarihsiz(once.anahtar.ham));
    // Sorted because the order is shuffled. This also shows that the equal files really hold the
    // typed times, with 13:00 and 15:45 printed as 01:00 and 03:45.
    QCOMPARE(sirali(basili_saatler(sonra.anahtar)), sirali({"08:30", "09:10", "01:00", "03:45"}));
}

// Supplies main. The moc file has to be included after it because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TstSaatlerimKagidi)
#include "tst_saatlerim_kagidi.moc"
