/*
 * Exercises a store of named designs, TasarimDeposu, on real SQLite files, each test row in a
 * temporary folder of its own. The tests drive the store through depo(), whose clock reads simdi,
 * and use raw SQL through Ham to look at or damage what it wrote. For failure cases hazirla builds
 * the file with its obstacle, and engel_altinda then runs the operation and compares bytes and
 * folder entries before and after. The settings kept by AyarDeposu share the same database, so
 * many tests also check that their table did not change. One test starts two child processes to
 * make saves collide.
 */
#include "ayar_deposu.h"
#include "ham_veritabani.h"
#include "ornek_tasarim.h"
#include "saat_turleri.h"
#include "tasarim_deposu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Serves as the file name in each folder and as the stem of the "-journal" name that SQLite uses
// beside it.
const QString DosyaAdi = QStringLiteral("saat_sistemi.db");
// Path of the helper program, set as a macro by the build. It takes the database path, a name, a
// question text and a mode word, prints "hazir", waits for "basla" and then prints the outcome of
// its save.
const QString Cocuk = QStringLiteral(TASARIM_KAYDEDEN);
// Limit in milliseconds for each single wait on a child process, not for a whole test.
constexpr int BeklemeMs = 30000;
// A fixed UTC time with a fraction of a second, so that the stored text must keep the
// milliseconds: 2024-09-16T08:30:00.250Z.
const QDateTime Ilk(QDate(2024, 9, 16), QTime(8, 30, 0, 250), Qt::UTC);

using Kip = TasarimDeposu::Kip;
using Sonuc = TasarimDeposu::Sonuc;

// What the settings' table holds, its definition and every row, as text.
QStringList ayar_tablosu(const QString &yol) {
    Ham h(yol, true);
    // The definition comes before the rows, so a migrated or recreated table differs even when its
    // rows are equal. Ordering by id makes two snapshots comparable as plain lists.
    return h.satirlar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ayarlar'")) +
           h.satirlar(QStringLiteral("SELECT * FROM ayarlar ORDER BY id"));
}

// Turns a listing into names, marking damaged ones. A failed listing gives the same empty result
// as an empty store, so a caller that must tell them apart also checks hata().
QStringList adlar(const std::optional<QList<TasarimOzeti>> &liste) {
    QStringList sonuc;
    for (const TasarimOzeti &t : liste.value_or(QList<TasarimOzeti>{}))
        sonuc << t.ad + (t.bozuk ? QStringLiteral(" (bozuk)") : QString());
    return sonuc;
}

// Hidden entries count too, so a leftover journal or temporary file shows up whatever its name.
QStringList klasordekiler(const QString &klasor) {
    return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Saves settings twice, the second time with another clock type and teacher, so that a lookup by
// type has more than one record to choose from. False means that one of the two saves failed.
bool ayarlari_kaydet(const QString &yol) {
    CalismaAyarlari a = zengin_tasarim(QStringLiteral("ayar"));
    a.ek_bolumler.clear();
    AyarDeposu d(yol);
    if (!d.kaydet(a))
        return false;
    a.saat_turu = saat::Yarim;
    a.ogretmen = QStringLiteral("İkinci satır");
    return d.kaydet(a);
}

// What can stand in the way of a save.
enum class Engel {
    CopDosya,
    // Only the part of the first page after the 100-byte SQLite header is hit, so the file still
    // looks like a database at its start.
    SemaSayfasiBozuk,
    DosyaYerindeKlasor,
    GunlukYerindeKlasor,
    // The file itself is sound; the lock exists only while engel_altinda runs the operation.
    KilitTutuluyor,
    BaskaBicimdeTablo,  // a designs' table someone made without the unique names
    EklemeReddediliyor, // a trigger refuses every new row, after a replace's delete succeeded
};

// What is tried against an obstacle. YeniAd uses a name that hazirla did not save, while the other
// two aim at "Sabah", which the sound files contain.
enum class Islem { YeniAd, YerineYaz, Sil };

} // namespace

// Lets these types travel through QTest::addColumn and QFETCH as QVariant. The macro has to stand
// outside any namespace, hence its place after the unnamed one closes.
Q_DECLARE_METATYPE(Engel)
Q_DECLARE_METATYPE(Islem)
Q_DECLARE_METATYPE(Kip)

class TstTasarimDeposu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();

    void firstSave_makesItsTableBesideTheSettingsAndOpensWhole();
    void saveSequence_listsNewestFirstWithTheirTimes_data();
    void saveSequence_listsNewestFirstWithTheirTimes();
    void takenName_onlyIfFreeChangesNothing_replaceWins();
    void names_trimmedAndBlankRefused();
    void missingDesign_openAndDeleteSaySo_data();
    void missingDesign_openAndDeleteSaySo();
    void damagedRow_listedAsDamagedTheOthersOpen_data();
    void damagedRow_listedAsDamagedTheOthersOpen();
    void editedToNewerVersionWithUnknownField_opensWithWhatItKnowsAndSaysSo();
    void twoCopiesSavingAtOnce_keepBothWhole_data();
    void twoCopiesSavingAtOnce_keepBothWhole();
    void unwritableDatabase_saysSoAndKeepsWhatWasThere_data();
    void unwritableDatabase_saysSoAndKeepsWhatWasThere();
    void unreadableDatabase_saysWhatFailed_data();
    void unreadableDatabase_saysWhatFailed();
    void pathUnderRegularFile_saveFailsReadsFindNothing();
    void cutOffSave_readsRollBackToLastCommit_data();
    void cutOffSave_readsRollBackToLastCommit();
    void settingsAndDesigns_keepOutOfEachOthersWay_data();
    void settingsAndDesigns_keepOutOfEachOthersWay();

  private:
    // Must run before engel_altinda; false means the setup itself failed, so the test has nothing
    // to judge.
    bool hazirla(Engel engel);
    void engel_altinda(Engel engel, const std::function<void()> &islem);
    std::unique_ptr<TasarimDeposu> depo();

    std::unique_ptr<QTemporaryDir> klasor;
    QString yol;
    // The time that stores made by depo() see. They read it at each call, so a test moves the
    // clock by assigning here, even after the store was made.
    QDateTime simdi;
    // Not set for CopDosya and DosyaYerindeKlasor, which never have a settings' table, so it is
    // compared only where the file is a valid database.
    QStringList ayarlar_once;
};

// Qt Test calls this before every data row, not once per function, so no row sees another's file
// or clock. No database exists at yol until a test saves something.
void TstTasarimDeposu::init() {
    klasor = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function, which would otherwise work on an
    // unusable path.
    QVERIFY(klasor->isValid());
    yol = klasor->filePath(DosyaAdi);
    simdi = Ilk;
}

void TstTasarimDeposu::cleanup() {
    // Destroying the QTemporaryDir removes the folder with its content. The stores are locals of
    // the test functions, so they are already gone by then.
    klasor.reset();
}

// Each call gives a separate store on the same path. The clock captures this and not a copy of
// simdi, so the store must not outlive the test object.
std::unique_ptr<TasarimDeposu> TstTasarimDeposu::depo() {
    return std::make_unique<TasarimDeposu>(yol, [this] { return simdi; });
}

// Settings and two designs, "Sabah" and "Öğle", then the obstacle; ayarlar_once is what the
// settings' table held before it.
bool TstTasarimDeposu::hazirla(Engel engel) {
    // The && chain stops at the first failed save. Both designs get the same time, since simdi
    // does not move between them; the listings that follow still expect "Öğle", saved later, to
    // come first.
    const auto gecerli_dosya = [this] {
        const bool tamam =
            ayarlari_kaydet(yol) &&
            depo()->kaydet(QStringLiteral("Sabah"), zengin_tasarim(QStringLiteral("sabah")),
                           Kip::AdBossa) == Sonuc::Kaydedildi &&
            depo()->kaydet(QStringLiteral("Öğle"), zengin_tasarim(QStringLiteral("öğle")),
                           Kip::AdBossa) == Sonuc::Kaydedildi;
        // Taken before any obstacle is laid, because a garbled schema page could no longer be
        // queried.
        ayarlar_once = ayar_tablosu(yol);
        return tamam;
    };
    switch (engel) {
    case Engel::CopDosya:
        // About 47 bytes in UTF-8, repeated 200 times, make some 9400 bytes: more than two pages
        // of 4096, so the file cannot be taken for an empty or merely short one.
        return yaz(yol, QByteArray("Bir veritabanı değil, öğretmenin notları. ").repeated(200));
    case Engel::SemaSayfasiBozuk:
        // The range starts after the 100-byte header and covers 4096 - 100 = 3996 bytes, the rest
        // of a 4096-byte first page, where SQLite keeps the root of its schema table.
        return gecerli_dosya() && boz(yol, 100, 4096 - 100);
    case Engel::DosyaYerindeKlasor:
        return QDir(klasor->path()).mkdir(DosyaAdi);
    case Engel::GunlukYerindeKlasor:
        // SQLite cannot make its rollback journal: the read-only file root cannot get otherwise.
        return gecerli_dosya() && QDir(klasor->path()).mkdir(DosyaAdi + QStringLiteral("-journal"));
    case Engel::KilitTutuluyor:
        // No lock yet: a connection opened here would close on return and release it.
        return gecerli_dosya();
    case Engel::BaskaBicimdeTablo:
        if (!ayarlari_kaydet(yol))
            return false;
        // The settings are snapshotted before the foreign table is added with raw SQL. Its ad
        // column has no UNIQUE, so an upsert that names that column finds no constraint to match,
        // and SQLite's error text mentions ON CONFLICT.
        ayarlar_once = ayar_tablosu(yol);
        return Ham(yol).calistir(QStringLiteral(
            "CREATE TABLE tasarimlar (id INTEGER PRIMARY KEY, ad TEXT, "
            "kayit_zamani TEXT, deger TEXT); INSERT INTO tasarimlar (ad, deger) VALUES "
            "('Sabah', '{\"surum\": 1}')"));
    case Engel::EklemeReddediliyor:
        // The trigger is added after both designs are in, since it would refuse them as well.
        // RAISE(ABORT) undoes only the failing statement, so an earlier delete in the same
        // transaction comes back only through a rollback.
        return gecerli_dosya() &&
               Ham(yol).calistir(QStringLiteral(
                   "CREATE TRIGGER hayir BEFORE INSERT ON tasarimlar BEGIN SELECT RAISE(ABORT, "
                   "'yeni tasarım yok'); END"));
    }
    // Reached only by a value outside the enumerators, as every case above returns.
    return false;
}

// Runs `islem` with the obstacle in place, the lock held where it is one, and checks that the file
// and its folder are as they were.
void TstTasarimDeposu::engel_altinda(Engel engel, const std::function<void()> &islem) {
    // Both snapshots are taken before the lock and compared after it is released, so reading the
    // file here never competes with the lock.
    const QByteArray once = baytlar(yol);
    const QStringList girdiler = klasordekiler(klasor->path());
    {
        // Stays empty for the other obstacles. Declared outside the if so that the connection, and
        // with it the exclusive lock, lives through islem() and ends at the closing brace.
        std::optional<Ham> kilit;
        if (engel == Engel::KilitTutuluyor)
            QVERIFY(kilit.emplace(yol).calistir(QStringLiteral("BEGIN EXCLUSIVE")));
        // A failed check inside islem returns only from the lambda, so the comparisons below still
        // run; a caller that goes on afterwards has to ask QTest::currentTestFailed().
        islem();
    }
    QCOMPARE(baytlar(yol), once);
    QCOMPARE(klasordekiler(klasor->path()), girdiler);
}

void TstTasarimDeposu::firstSave_makesItsTableBesideTheSettingsAndOpensWhole() {
    QVERIFY(ayarlari_kaydet(yol));
    const QStringList ayarlar = ayar_tablosu(yol);

    auto d = depo();
    QCOMPARE(d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    QVERIFY(d->hata().isEmpty());

    Ham h(yol, true);
    // Each row arrives as its columns joined by '|'. The id shows 0 under notnull because INTEGER
    // PRIMARY KEY does not set that flag, while ad and deger must be declared NOT NULL.
    QCOMPARE(
        h.satirlar(QStringLiteral("SELECT name, type, pk, \"notnull\" FROM "
                                  "pragma_table_info('tasarimlar') ORDER BY cid")),
        (QStringList{QStringLiteral("id|INTEGER|1|0"), QStringLiteral("ad|TEXT|0|1"),
                     QStringLiteral("kayit_zamani|TEXT|0|0"), QStringLiteral("deger|TEXT|0|1")}));
    // Read past the store, so that a matching error in writing and reading cannot hide: the time
    // is UTC text with milliseconds and the value is exactly what tasarim_bicimi::yaz gives.
    QCOMPARE(h.satirlar(QStringLiteral("SELECT ad, kayit_zamani, deger FROM tasarimlar")),
             QStringList{QStringLiteral("Sabah|2024-09-16T08:30:00.250Z|") +
                         tasarim_bicimi::yaz(zengin_tasarim())});

    const std::optional<tasarim_bicimi::Okuma> okuma = d->ac(QStringLiteral("Sabah"));
    QVERIFY2(okuma, qPrintable(d->hata()));
    QCOMPARE(okuma->ayarlar, zengin_tasarim());
    // A design written by this same program must come back with nothing left over: no field
    // unapplied, none unknown and no newer version.
    QVERIFY(okuma->uygulanmayan.isEmpty() && okuma->bilinmeyen.isEmpty() && !okuma->daha_yeni());
    QCOMPARE(d->listele(), std::optional(QList<TasarimOzeti>{{QStringLiteral("Sabah"), Ilk}}));
    // Creating the designs' table must change neither the definition nor the rows of the settings'
    // table.
    QCOMPARE(ayar_tablosu(yol), ayarlar);
}

void TstTasarimDeposu::saveSequence_listsNewestFirstWithTheirTimes_data() {
    // "+A" saves A only if the name is free, "=A" saves it in place of any A, "-A" deletes it; each
    // step a minute after the one before. The list: each name with the step that saved it.
    QTest::addColumn<QString>("adimlar");
    QTest::addColumn<QString>("liste");

    // Row name, steps, expected list. Traced for "+A +B +A": step 0 saves A, step 1 saves B, step
    // 2 finds A taken and changes nothing, so the list is "B@1 A@0". With "=A" as the last step it
    // would be "A@2 B@1".
    const char *const satirlar[][3] = {
        {"three saves", "+A +B +C", "C@2 B@1 A@0"},
        {"a replaced design comes first", "+A +B +C =A", "A@3 C@2 B@1"},
        {"replacing the newest keeps it first", "+A +B =B", "B@2 A@0"},
        {"a taken name keeps its design", "+A +B +A", "B@1 A@0"},
        {"deleted, then saved again", "+A +B -A +A", "A@3 B@1"},
        {"the newest deleted, then another saved", "+A +B -B +C", "C@3 A@0"},
        {"replace under a free name", "=A +B", "B@1 A@0"},
        {"all deleted", "+A +B -A -B", ""},
    };
    for (const auto &[ad, adimlar, liste] : satirlar)
        QTest::newRow(ad) << QString::fromLatin1(adimlar) << QString::fromLatin1(liste);
}

// Each save puts its name and step number into the design's question text, such as "A@3". Reading
// the designs back then shows which save every listed row came from.
void TstTasarimDeposu::saveSequence_listsNewestFirstWithTheirTimes() {
    QFETCH(QString, adimlar);
    QFETCH(QString, liste);

    auto d = depo();
    const QStringList adim = adimlar.split(QLatin1Char(' '));
    for (int i = 0; i < adim.size(); ++i) {
        // Set before the step runs, because the store reads the clock during the save. Step 3
        // happens at 08:33.
        simdi = Ilk.addSecs(60 * i);
        const QString ad = adim[i].mid(1);
        const QString soru = ad + QLatin1Char('@') + QString::number(i);
        switch (adim[i].at(0).toLatin1()) {
        case '+':
            // Accepts both Kaydedildi and AdKullaniliyor, since some rows add a taken name on
            // purpose; the final list tells which of the two happened.
            QVERIFY(d->kaydet(ad, zengin_tasarim(soru), Kip::AdBossa) != Sonuc::Kaydedilemedi);
            break;
        case '=':
            QCOMPARE(d->kaydet(ad, zengin_tasarim(soru), Kip::YerineYaz), Sonuc::Kaydedildi);
            break;
        case '-':
            QVERIFY2(d->sil(ad), qPrintable(d->hata()));
            break;
        }
    }

    const std::optional<QList<TasarimOzeti>> listelenen = d->listele();
    QVERIFY2(listelenen, qPrintable(d->hata()));
    QStringList okunan;
    for (const TasarimOzeti &t : *listelenen) {
        const std::optional<tasarim_bicimi::Okuma> okuma = d->ac(t.ad);
        QVERIFY2(okuma, qPrintable(d->hata()));
        const QString soru = okuma->ayarlar.soru_koku;
        // Ties the listed time to the content: "A@3" yields 3, so the time must be 180 seconds
        // after Ilk. A replace that kept the old time, or a refused save that moved it, fails
        // here.
        QCOMPARE(t.kayit_zamani, Ilk.addSecs(60 * soru.section(QLatin1Char('@'), 1).toInt()));
        QVERIFY(!t.bozuk);
        okunan << soru;
    }
    // With nothing listed the join gives an empty text, which is what the "all deleted" row
    // expects.
    QCOMPARE(okunan.join(QLatin1Char(' ')), liste);
}

void TstTasarimDeposu::takenName_onlyIfFreeChangesNothing_replaceWins() {
    auto d = depo();
    QCOMPARE(
        d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(QStringLiteral("eski")), Kip::AdBossa),
        Sonuc::Kaydedildi);
    // The reference for the refused save, which must leave the file equal byte for byte and not
    // just in its visible rows.
    const QByteArray once = baytlar(yol);

    // A day later, so that a time changed by the refused save would show, and so that the replace
    // has a time of its own.
    simdi = Ilk.addDays(1);
    QCOMPARE(
        d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(QStringLiteral("yeni")), Kip::AdBossa),
        Sonuc::AdKullaniliyor);
    // A taken name is an outcome of its own and not an error, so no message is set.
    QVERIFY(d->hata().isEmpty());
    QCOMPARE(baytlar(yol), once);
    QCOMPARE(klasordekiler(klasor->path()), QStringList{DosyaAdi});
    QCOMPARE(d->ac(QStringLiteral("Sabah"))->ayarlar, zengin_tasarim(QStringLiteral("eski")));

    QCOMPARE(
        d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(QStringLiteral("yeni")), Kip::YerineYaz),
        Sonuc::Kaydedildi);
    QCOMPARE(d->ac(QStringLiteral("Sabah"))->ayarlar, zengin_tasarim(QStringLiteral("yeni")));
    // Still one entry, now with the time of the replace: replacing neither adds a second row nor
    // keeps the first time.
    QCOMPARE(d->listele(),
             std::optional(QList<TasarimOzeti>{{QStringLiteral("Sabah"), Ilk.addDays(1)}}));
}

void TstTasarimDeposu::names_trimmedAndBlankRefused() {
    auto d = depo();
    // Tried with YerineYaz, so the refusal can only come from the blank name and not from a taken
    // one.
    for (const QString &bos : {QString(), QStringLiteral(" \t ")}) {
        QCOMPARE(d->kaydet(bos, zengin_tasarim(), Kip::YerineYaz), Sonuc::Kaydedilemedi);
        QVERIFY2(d->hata().startsWith(QStringLiteral("Tasarımın adı boş, tasarım kaydedilemedi")),
                 qPrintable(d->hata()));
    }
    // The name is checked before the database is touched: a refused save does not even create the
    // file.
    QVERIFY(!QFileInfo::exists(yol));

    QCOMPARE(d->kaydet(QStringLiteral("  Sabah\t"), zengin_tasarim(), Kip::AdBossa),
             Sonuc::Kaydedildi);
    QCOMPARE(adlar(d->listele()), QStringList{QStringLiteral("Sabah")});
    // The name is trimmed before it is compared, so "Sabah " meets the stored "Sabah" and is
    // refused as taken. Opening and deleting below trim in the same way.
    QCOMPARE(d->kaydet(QStringLiteral("Sabah "), zengin_tasarim(), Kip::AdBossa),
             Sonuc::AdKullaniliyor);
    QVERIFY(d->ac(QStringLiteral(" Sabah")));
    // Names are kept as written otherwise: another case is another design.
    QCOMPARE(d->kaydet(QStringLiteral("sabah"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    QVERIFY(d->sil(QStringLiteral("Sabah ")));
    // Shows that deleting "Sabah " removed just the one spelling and left "sabah" alone.
    QCOMPARE(adlar(d->listele()), QStringList{QStringLiteral("sabah")});
}

void TstTasarimDeposu::missingDesign_openAndDeleteSaySo_data() {
    QTest::addColumn<int>("durum"); // 0 no file, 1 settings only, 2 another design
    QTest::newRow("no file") << 0;
    QTest::newRow("settings only") << 1;
    QTest::newRow("another design") << 2;
}

void TstTasarimDeposu::missingDesign_openAndDeleteSaySo() {
    QFETCH(int, durum);

    auto d = depo();
    if (durum >= 1)
        QVERIFY(ayarlari_kaydet(yol));
    if (durum == 2)
        QCOMPARE(d->kaydet(QStringLiteral("Öğle"), zengin_tasarim(), Kip::AdBossa),
                 Sonuc::Kaydedildi);
    // Taken after the setup, so that the three calls below must leave everything as it is. With no
    // file at the start, this also means that none of them may create one.
    const QStringList girdiler = klasordekiler(klasor->path());
    const QByteArray once = baytlar(yol);

    QCOMPARE(adlar(d->listele()), durum == 2 ? QStringList{QStringLiteral("Öğle")} : QStringList());
    // Needed beside the list check, because adlar gives an empty list for a failed listing too. No
    // file, or no designs' table, counts as no designs and not as an error.
    QVERIFY2(d->hata().isEmpty(), qPrintable(d->hata()));
    QVERIFY(!d->ac(QStringLiteral("Sabah")));
    QVERIFY2(d->hata().startsWith(QStringLiteral("'Sabah' adlı tasarım yok, tasarım açılamadı")),
             qPrintable(d->hata()));
    QVERIFY(!d->sil(QStringLiteral("Sabah")));
    QVERIFY2(d->hata().startsWith(QStringLiteral("'Sabah' adlı tasarım yok, tasarım silinemedi")),
             qPrintable(d->hata()));

    QCOMPARE(klasordekiler(klasor->path()), girdiler);
    QCOMPARE(baytlar(yol), once);
}

void TstTasarimDeposu::damagedRow_listedAsDamagedTheOthersOpen_data() {
    // A QVariant column, so that a row can store a number as well as text.
    QTest::addColumn<QVariant>("deger");

    QTest::newRow("plain text") << QVariant(QStringLiteral("Sabah tasarımı"));
    // The first 40 characters only, so the JSON breaks off before its closing brace.
    QTest::newRow("cut short") << QVariant(tasarim_bicimi::yaz(zengin_tasarim()).left(40));
    // Valid JSON, but not an object, so a check of the syntax alone would let it through.
    QTest::newRow("an array") << QVariant(QStringLiteral("[]"));
    QTest::newRow("no version") << QVariant(QStringLiteral("{\"saat_turu\": \"Yarım\"}"));
    QTest::newRow("empty text") << QVariant(QStringLiteral(""));
    // The column has type TEXT, so SQLite stores the number as the text '17'.
    QTest::newRow("a number") << QVariant(17);
}

void TstTasarimDeposu::damagedRow_listedAsDamagedTheOthersOpen() {
    QFETCH(QVariant, deger);

    auto d = depo();
    for (const char *ad : {"A", "B", "C"})
        QCOMPARE(d->kaydet(QLatin1String(ad), zengin_tasarim(QLatin1String(ad)), Kip::AdBossa),
                 Sonuc::Kaydedildi);
    // Damages one row behind the store's back, so that a reader must cope with content the store
    // would not have written.
    QVERIFY(Ham(yol).calistir(QStringLiteral("UPDATE tasarimlar SET deger = ? WHERE ad = 'B'"),
                              {deger}));

    // All three were saved at the same time, so the later save is expected first. The damaged row
    // keeps its place in the order and does not make the listing fail.
    QCOMPARE(adlar(d->listele()),
             (QStringList{QStringLiteral("C"), QStringLiteral("B (bozuk)"), QStringLiteral("A")}));
    QVERIFY(!d->ac(QStringLiteral("B")));
    QVERIFY2(d->hata().startsWith(QStringLiteral("'B' adlı tasarım bozuk, tasarım açılamadı: ")),
             qPrintable(d->hata()));
    for (const char *ad : {"A", "C"}) {
        const std::optional<tasarim_bicimi::Okuma> okuma = d->ac(QLatin1String(ad));
        QVERIFY2(okuma, qPrintable(d->hata()));
        QCOMPARE(okuma->ayarlar, zengin_tasarim(QLatin1String(ad)));
    }

    // Replaced, it opens again; deleted, it is gone.
    QCOMPARE(d->kaydet(QStringLiteral("B"), zengin_tasarim(), Kip::YerineYaz), Sonuc::Kaydedildi);
    QCOMPARE(d->ac(QStringLiteral("B"))->ayarlar, zengin_tasarim());
    // Damaged a second time, because the replace above repaired it and the delete is to be tried
    // on a row that cannot be opened.
    QVERIFY(Ham(yol).calistir(QStringLiteral("UPDATE tasarimlar SET deger = ? WHERE ad = 'B'"),
                              {QStringLiteral("bozuk")}));
    QVERIFY(d->sil(QStringLiteral("B")));
    QCOMPARE(adlar(d->listele()), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
}

// As a later program would store it: a version this one does not know, with a field it lacks.
void TstTasarimDeposu::editedToNewerVersionWithUnknownField_opensWithWhatItKnowsAndSaysSo() {
    auto d = depo();
    QCOMPARE(d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    const QString deger =
        Ham(yol, true).satirlar(QStringLiteral("SELECT deger FROM tasarimlar")).value(0);
    QJsonObject o = QJsonDocument::fromJson(deger.toUtf8()).object();
    // Guards the premise of the test: the version set below is newer only as long as the current
    // one is 1.
    QCOMPARE(o.value(QStringLiteral("surum")).toInt(), 1);
    o.insert(QStringLiteral("surum"), 2);
    // The field is added to an otherwise complete design, so every known field can still be
    // compared with the original.
    o.insert(QStringLiteral("zil_saatleri"), QJsonArray{495, 610});
    QVERIFY(Ham(yol).calistir(QStringLiteral("UPDATE tasarimlar SET deger = ?"),
                              {QString::fromUtf8(QJsonDocument(o).toJson())}));

    QCOMPARE(adlar(d->listele()), QStringList{QStringLiteral("Sabah")});
    const std::optional<tasarim_bicimi::Okuma> okuma = d->ac(QStringLiteral("Sabah"));
    QVERIFY2(okuma, qPrintable(d->hata()));
    QCOMPARE(okuma->ayarlar, zengin_tasarim());
    QVERIFY(okuma->daha_yeni());
    QCOMPARE(okuma->surum, 2);
    // The unknown field is reported by name, not dropped in silence, while the known ones are
    // applied in full.
    QCOMPARE(okuma->bilinmeyen, QStringList{QStringLiteral("zil_saatleri")});
    QVERIFY(okuma->uygulanmayan.isEmpty());
}

void TstTasarimDeposu::twoCopiesSavingAtOnce_keepBothWhole_data() {
    QTest::addColumn<QString>("ikinci_ad");
    QTest::addColumn<Kip>("kip");

    QTest::newRow("two names") << QStringLiteral("Öğle") << Kip::AdBossa;
    QTest::newRow("one name, only if free") << QStringLiteral("Sabah") << Kip::AdBossa;
    QTest::newRow("one name, replacing") << QStringLiteral("Sabah") << Kip::YerineYaz;
}

// Two processes save at the same instant, ten times over, into a file with settings and a design
// of the teacher's: each save either succeeds whole or, for a taken name, is refused whole.
void TstTasarimDeposu::twoCopiesSavingAtOnce_keepBothWhole() {
    QFETCH(QString, ikinci_ad);
    QFETCH(Kip, kip);
    // Whether two saves really overlap depends on timing, so the race is repeated.
    constexpr int Tur = 10;

    for (int tur = 0; tur < Tur; ++tur) {
        const QString ne = QStringLiteral("run %1").arg(tur + 1);
        // All rounds of a row share one folder, so the file of the round before must go first.
        QVERIFY(!QFileInfo::exists(yol) || QFile::remove(yol));
        QVERIFY(ayarlari_kaydet(yol));
        QCOMPARE(depo()->kaydet(QStringLiteral("Akşam"), zengin_tasarim(QStringLiteral("akşam")),
                                Kip::AdBossa),
                 Sonuc::Kaydedildi);
        const QStringList ayarlar = ayar_tablosu(yol);

        // The first child always saves "Sabah"; the second uses another name or the same one, as
        // the row says. The question texts differ, which later shows whose design is stored.
        const std::array<QString, 2> ad{QStringLiteral("Sabah"), ikinci_ad};
        const std::array<QString, 2> soru{QStringLiteral("birinci"), QStringLiteral("ikinci")};
        std::array<QProcess, 2> cocuklar;
        for (std::size_t i = 0; i < cocuklar.size(); ++i)
            cocuklar[i].start(Cocuk, {yol, ad[i], soru[i],
                                      kip == Kip::YerineYaz ? QStringLiteral("yerine")
                                                            : QStringLiteral("bossa")});
        // Both ready before either saves, so that they reach the file together.
        for (QProcess &c : cocuklar) {
            // A readyRead may bring only part of a line, hence the loop. The wait also fails when
            // the child exits early, and its error output is then the message.
            while (!c.canReadLine())
                QVERIFY2(c.waitForReadyRead(BeklemeMs), qPrintable(c.readAllStandardError()));
            QCOMPARE(c.readLine().trimmed(), QByteArray("hazir"));
        }
        // Both get the signal before any waiting is done, which keeps the gap between their saves
        // small.
        for (QProcess &c : cocuklar)
            c.write("basla\n");
        // No event loop runs inside a test function, so these waits are what pushes the buffered
        // bytes to the children.
        for (QProcess &c : cocuklar)
            QVERIFY(c.waitForBytesWritten(BeklemeMs));
        QStringList sonuclar;
        for (QProcess &c : cocuklar) {
            QVERIFY(c.waitForFinished(BeklemeMs));
            QVERIFY2(c.exitStatus() == QProcess::NormalExit && c.exitCode() == 0,
                     qPrintable(ne + QStringLiteral(": ") +
                                QString::fromUtf8(c.readAllStandardError())));
            // The "hazir" line was already consumed, so what is left is the outcome of the save.
            sonuclar << QString::fromUtf8(c.readAllStandardOutput()).trimmed();
        }

        auto d = depo();
        const QStringList listelenen = adlar(d->listele());
        if (ikinci_ad != ad[0]) {
            // Different names do not conflict, so both must succeed, even if one had to wait for
            // the other's lock. With "Akşam" that makes three designs.
            QCOMPARE(sonuclar, QStringList(2, QStringLiteral("kaydedildi")));
            QCOMPARE(listelenen.size(), 3);
            for (std::size_t i = 0; i < ad.size(); ++i)
                QCOMPARE(d->ac(ad[i])->ayarlar, zengin_tasarim(soru[i]));
        } else {
            QCOMPARE(listelenen.size(), 2);
            // Either child may have come last. The design is rebuilt from the surviving question
            // text and compared as a whole, so a mixture of the two saves would fail.
            const QString kalan = d->ac(ad[0])->ayarlar.soru_koku;
            QVERIFY2(kalan == soru[0] || kalan == soru[1], qPrintable(kalan));
            QCOMPARE(d->ac(ad[0])->ayarlar, zengin_tasarim(kalan));
            if (kip == Kip::AdBossa) {
                // Sorted because it is not fixed which child wins; there must be exactly one
                // success and one refusal.
                sonuclar.sort();
                QCOMPARE(sonuclar, (QStringList{QStringLiteral("ad kullaniliyor"),
                                                QStringLiteral("kaydedildi")}));
            } else {
                // When replacing, both succeed, and the later save simply overwrites the earlier
                // one.
                QCOMPARE(sonuclar, QStringList(2, QStringLiteral("kaydedildi")));
            }
        }
        QCOMPARE(listelenen.last(), QStringLiteral("Akşam"));
        QCOMPARE(d->ac(QStringLiteral("Akşam"))->ayarlar, zengin_tasarim(QStringLiteral("akşam")));
        QCOMPARE(ayar_tablosu(yol), ayarlar);
        // SQLite answers with the single row "ok" when it finds no damage in the pages and
        // indexes.
        QCOMPARE(Ham(yol, true).satirlar(QStringLiteral("PRAGMA integrity_check")),
                 QStringList{QStringLiteral("ok")});
    }
}

void TstTasarimDeposu::unwritableDatabase_saysSoAndKeepsWhatWasThere_data() {
    QTest::addColumn<Engel>("engel");
    QTest::addColumn<Islem>("islem");
    QTest::addColumn<QString>("neden");

    // Five obstacles, each crossed with the three operations below, give 15 rows. The reasons are
    // parts of the expected message and go through fromUtf8 because of their Turkish letters.
    const struct {
        const char *ad;
        Engel engel;
        const char *neden;
    } engeller[] = {
        {"garbage file", Engel::CopDosya, "bozuk ya da bir veritabanı değil"},
        {"schema page garbled", Engel::SemaSayfasiBozuk, "bozuk ya da bir veritabanı değil"},
        {"folder where the file should be", Engel::DosyaYerindeKlasor, "erişilemedi"},
        {"journal cannot be made", Engel::GunlukYerindeKlasor, "erişilemedi"},
        {"lock held by another program", Engel::KilitTutuluyor,
         "başka bir program tarafından kilitli"},
    };
    const std::pair<const char *, Islem> islemler[] = {
        {"new name", Islem::YeniAd}, {"replace", Islem::YerineYaz}, {"delete", Islem::Sil}};
    for (const auto &e : engeller)
        for (const auto &[ad, islem] : islemler)
            QTest::addRow("%s, %s", e.ad, ad) << e.engel << islem << QString::fromUtf8(e.neden);
    // These three are not crossed with every operation, since they stop only the writing of a new
    // row; deleting would succeed.
    QTest::newRow("table without unique names, new name")
        << Engel::BaskaBicimdeTablo << Islem::YeniAd << QStringLiteral("ON CONFLICT");
    QTest::newRow("table without unique names, replace")
        << Engel::BaskaBicimdeTablo << Islem::YerineYaz << QStringLiteral("ON CONFLICT");
    QTest::newRow("insert refused, replace")
        << Engel::EklemeReddediliyor << Islem::YerineYaz
        << QStringLiteral("tasarımlar tablosu kaydı kabul etmedi");
}

void TstTasarimDeposu::unwritableDatabase_saysSoAndKeepsWhatWasThere() {
    QFETCH(Engel, engel);
    QFETCH(Islem, islem);
    QFETCH(QString, neden);

    QVERIFY(hazirla(engel));
    // Whether the file can still be read as a database once the obstacle is out of the way.
    // Decided here, before the operation, from the kind of obstacle and from yol being a regular
    // file.
    const bool gecerli =
        QFileInfo(yol).isFile() && engel != Engel::CopDosya && engel != Engel::SemaSayfasiBozuk;

    auto d = depo();
    engel_altinda(engel, [&] {
        const QString ad =
            islem == Islem::YeniAd ? QStringLiteral("Akşam") : QStringLiteral("Sabah");
        if (islem == Islem::Sil)
            QVERIFY(!d->sil(ad));
        else
            QCOMPARE(d->kaydet(ad, zengin_tasarim(),
                               islem == Islem::YeniAd ? Kip::AdBossa : Kip::YerineYaz),
                     Sonuc::Kaydedilemedi);
    });
    // The checks in the lambda and in engel_altinda return only from their own function, so the
    // test has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    const QString sonuc = islem == Islem::Sil ? QStringLiteral("tasarım silinemedi")
                                              : QStringLiteral("tasarım kaydedilemedi");
    // The message must give the cause and also name the operation that failed, followed by the
    // absolute path in the platform's own notation.
    QVERIFY2(d->hata().contains(neden), qPrintable(d->hata()));
    QVERIFY2(d->hata().contains(sonuc + QStringLiteral(": ") +
                                QDir::toNativeSeparators(QFileInfo(yol).absoluteFilePath())),
             qPrintable(d->hata()));

    // The folder must go before the designs are read, because it blocks reading as well. rmdir
    // removes only an empty folder, so this also shows that nothing was put into it.
    if (engel == Engel::GunlukYerindeKlasor)
        QVERIFY(QDir(klasor->path()).rmdir(DosyaAdi + QStringLiteral("-journal")));
    // The table without unique names is left out, since hazirla gave it a single bare row and not
    // the two designs compared here.
    if (gecerli && engel != Engel::BaskaBicimdeTablo) {
        QCOMPARE(adlar(d->listele()),
                 (QStringList{QStringLiteral("Öğle"), QStringLiteral("Sabah")}));
        QCOMPARE(d->ac(QStringLiteral("Sabah"))->ayarlar, zengin_tasarim(QStringLiteral("sabah")));
        QCOMPARE(d->ac(QStringLiteral("Öğle"))->ayarlar, zengin_tasarim(QStringLiteral("öğle")));
    }
    if (gecerli)
        QCOMPARE(ayar_tablosu(yol), ayarlar_once);
}

void TstTasarimDeposu::unreadableDatabase_saysWhatFailed_data() {
    QTest::addColumn<Engel>("engel");
    QTest::addColumn<QString>("neden");

    const QString bozuk = QStringLiteral("bozuk ya da bir veritabanı değil");
    QTest::newRow("garbage file") << Engel::CopDosya << bozuk;
    QTest::newRow("schema page garbled") << Engel::SemaSayfasiBozuk << bozuk;
    QTest::newRow("folder where the file should be")
        << Engel::DosyaYerindeKlasor << QStringLiteral("erişilemedi");
    // SQLite takes the folder for a journal left by a crash and cannot read it.
    QTest::newRow("folder where the journal should be")
        << Engel::GunlukYerindeKlasor << QStringLiteral("erişilemedi");
    QTest::newRow("lock held by another program")
        << Engel::KilitTutuluyor << QStringLiteral("başka bir program tarafından kilitli");
}

void TstTasarimDeposu::unreadableDatabase_saysWhatFailed() {
    QFETCH(Engel, engel);
    QFETCH(QString, neden);

    QVERIFY(hazirla(engel));
    auto d = depo();
    engel_altinda(engel, [&] {
        // No value at all, unlike the empty list for a missing file: a database that cannot be
        // read must not look like one without designs.
        QCOMPARE(d->listele(), std::nullopt);
        QVERIFY2(d->hata().contains(neden + QStringLiteral(", tasarımlar okunamadı")),
                 qPrintable(d->hata()));
        QVERIFY(!d->ac(QStringLiteral("Sabah")));
        QVERIFY2(d->hata().contains(neden + QStringLiteral(", tasarım açılamadı")),
                 qPrintable(d->hata()));
    });
}

void TstTasarimDeposu::pathUnderRegularFile_saveFailsReadsFindNothing() {
    const QString dosya = klasor->filePath(QStringLiteral("notlar.txt"));
    QVERIFY(yaz(dosya, "klasör değil"));
    // The path runs through a regular file as if it were a folder, so no database can be created
    // there.
    TasarimDeposu d(dosya + QLatin1Char('/') + DosyaAdi);

    QCOMPARE(d.kaydet(QStringLiteral("Sabah"), zengin_tasarim(), Kip::AdBossa),
             Sonuc::Kaydedilemedi);
    QVERIFY2(d.hata().contains(QStringLiteral("erişilemedi, tasarım kaydedilemedi")),
             qPrintable(d.hata()));
    QCOMPARE(baytlar(dosya), QByteArray("klasör değil"));
    // Nothing can exist at such a path, so reading treats it like a missing file. The empty
    // message also shows that the error of the failed save does not linger.
    QCOMPARE(d.listele(), std::optional(QList<TasarimOzeti>()));
    QVERIFY(d.hata().isEmpty());
}

void TstTasarimDeposu::cutOffSave_readsRollBackToLastCommit_data() {
    QTest::addColumn<bool>("ilk_kayit");
    QTest::newRow("a save cut before its commit") << false;
    QTest::newRow("the first save cut while making its table") << true;
}

// A save killed mid-way leaves its journal; the next read rolls it back, as SQLite does for a
// writer, and finds what the last commit left.
void TstTasarimDeposu::cutOffSave_readsRollBackToLastCommit() {
    // When true, only the settings were committed, so rolling back must undo the creation of the
    // designs' table too. Otherwise one design was committed before the cut.
    QFETCH(bool, ilk_kayit);

    auto d = depo();
    if (ilk_kayit)
        QVERIFY(ayarlari_kaydet(yol));
    else
        QCOMPARE(d->kaydet(QStringLiteral("Sabah"), zengin_tasarim(), Kip::AdBossa),
                 Sonuc::Kaydedildi);
    // The unfinished write deletes every design and adds a broken "Yarım". Without a rollback the
    // list would show "Yarım (bozuk)" in place of the committed state.
    QVERIFY(kesilmis_yazma_birak(
        yol, QStringLiteral("CREATE TABLE IF NOT EXISTS tasarimlar (id INTEGER PRIMARY KEY, ad "
                            "TEXT NOT NULL UNIQUE, kayit_zamani TEXT, deger TEXT NOT NULL); "
                            "DELETE FROM tasarimlar; INSERT INTO tasarimlar (ad, deger) VALUES "
                            "('Yarım', '{')")));
    // Without a journal on disk there would be nothing to roll back, and the checks below would
    // prove nothing.
    QVERIFY(QFileInfo::exists(yol + QStringLiteral("-journal")));

    const QStringList beklenen = ilk_kayit ? QStringList() : QStringList{QStringLiteral("Sabah")};
    QCOMPARE(adlar(d->listele()), beklenen);
    QVERIFY2(d->hata().isEmpty(), qPrintable(d->hata()));
    // The journal is gone after a mere listing, so the rollback was completed on disk and not only
    // worked around for that one read.
    QCOMPARE(klasordekiler(klasor->path()), QStringList{DosyaAdi});
    QCOMPARE(Ham(yol, true).satirlar(QStringLiteral("PRAGMA integrity_check")),
             QStringList{QStringLiteral("ok")});
    if (!ilk_kayit)
        QCOMPARE(d->ac(QStringLiteral("Sabah"))->ayarlar, zengin_tasarim());

    // A save after the recovery must work too, and must make the table itself where the cut-off
    // one was rolled back.
    QCOMPARE(d->kaydet(QStringLiteral("Öğle"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    QCOMPARE(adlar(d->listele()), QStringList{QStringLiteral("Öğle")} + beklenen);
}

void TstTasarimDeposu::settingsAndDesigns_keepOutOfEachOthersWay_data() {
    QTest::addColumn<int>("ayarlar"); // 0 none saved, 1 the current table, 2 the old one
    QTest::newRow("no settings saved") << 0;
    QTest::newRow("settings table") << 1;
    QTest::newRow("settings table of the program before exercises and groups") << 2;
}

// Every design operation leaves the settings' table and its rows as they were, "DB Geri Yükle"
// and the recall by type bring back what they did, and the settings' save, migration included,
// leaves the designs as they were.
void TstTasarimDeposu::settingsAndDesigns_keepOutOfEachOthersWay() {
    QFETCH(int, ayarlar);

    CalismaAyarlari eski = zengin_tasarim(QStringLiteral("eski"));
    eski.ek_bolumler.clear();
    if (ayarlar == 1)
        QVERIFY(ayarlari_kaydet(yol));
    // The block closes the raw connection before the two stores start to use the file.
    if (ayarlar == 2) {
        Ham h(yol);
        QVERIFY(eski_tablo_olustur(h) && eski_satir_ekle(h, eski));
    }
    AyarDeposu ayar_deposu(yol);
    // These answers, taken before any design exists, are the reference for the same calls after
    // the design operations.
    const auto geri_yuklenen = ayar_deposu.en_eski_kayit();
    const auto getirilen = ayar_deposu.turun_son_kaydi(saat::Yarim);
    QVERIFY(ayar_deposu.hata().isEmpty());
    const QStringList tablo = ayarlar > 0 ? ayar_tablosu(yol) : QStringList();

    auto d = depo();
    // Runs through the outcomes: two new names, one refusal, one replace, one delete and another
    // new name. A is replaced at 5 seconds, B goes and C comes at 5 seconds, so the list ends as
    // C, A.
    QCOMPARE(d->kaydet(QStringLiteral("A"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    QCOMPARE(d->kaydet(QStringLiteral("B"), zengin_tasarim(), Kip::AdBossa), Sonuc::Kaydedildi);
    QCOMPARE(d->kaydet(QStringLiteral("A"), zengin_tasarim(), Kip::AdBossa), Sonuc::AdKullaniliyor);
    simdi = Ilk.addSecs(5);
    QCOMPARE(d->kaydet(QStringLiteral("A"), zengin_tasarim(QStringLiteral("A")), Kip::YerineYaz),
             Sonuc::Kaydedildi);
    QVERIFY(d->sil(QStringLiteral("B")));
    QCOMPARE(d->kaydet(QStringLiteral("C"), zengin_tasarim(QStringLiteral("C")), Kip::AdBossa),
             Sonuc::Kaydedildi);

    if (ayarlar > 0)
        QCOMPARE(ayar_tablosu(yol), tablo);
    else
        QCOMPARE(Ham(yol, true).satirlar(
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ayarlar'")),
                 QStringList{QStringLiteral("0")});
    QCOMPARE(ayar_deposu.en_eski_kayit(), geri_yuklenen);
    // Checked beside the comparison, because two empty answers would be equal even if the second
    // call had failed.
    QVERIFY2(ayar_deposu.hata().isEmpty(), qPrintable(ayar_deposu.hata()));
    QCOMPARE(ayar_deposu.turun_son_kaydi(saat::Yarim), getirilen);
    QVERIFY2(ayar_deposu.hata().isEmpty(), qPrintable(ayar_deposu.hata()));

    // From here the direction is reversed: the settings are written, and the list, times included,
    // must stay the same.
    const std::optional<QList<TasarimOzeti>> liste = d->listele();
    QVERIFY(ayar_deposu.kaydet(zengin_tasarim(QStringLiteral("ayar"))));
    QCOMPARE(ayar_deposu.turun_son_kaydi(saat::CeyrekKala)->soru_koku, QStringLiteral("ayar"));
    QCOMPARE(d->listele(), liste);
    QCOMPARE(adlar(liste), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
    QCOMPARE(d->ac(QStringLiteral("A"))->ayarlar, zengin_tasarim(QStringLiteral("A")));
}

// Runs with a QCoreApplication and no GUI, which is enough for QProcess. The .moc include after it
// is needed because the class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TstTasarimDeposu)
#include "tst_tasarim_deposu.moc"
