/*
 * Tests the text form of a CalismaAyarlari: yaz turns a design into JSON and oku turns the text
 * back into settings plus a report of what it could not use. Tests of reading take a written
 * design as JSON, change some of it and feed it back, or pass short texts written by hand.
 * Expected results are built from two samples, varsayilan_ayarlar for default values and
 * zengin_tasarim for a filled design. The report has separate parts for refused values
 * (uygulanmayan), unknown fields (bilinmeyen) and the version, and the reading tests check that
 * nothing lands in the wrong one. Text that is no design at all gives an empty optional instead of
 * a report.
 */
#include "ayar_sutunlari.h"
#include "etkinlikler.h"
#include "ornek_tasarim.h"
#include "saat_turleri.h"
#include "tasarim_bicimi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using tasarim_bicimi::Uygulanmayan;
using Uygulanmayanlar = QList<Uygulanmayan>;

// Goes through the real writer, so tests that alter the object start from what yaz produces. Text
// that did not parse as an object would come back as an empty object, and the key checks would
// then fail.
QJsonObject nesnesi(const CalismaAyarlari &a) {
    return QJsonDocument::fromJson(tasarim_bicimi::yaz(a).toUtf8()).object();
}

QString metin(const QJsonObject &o) {
    return QString::fromUtf8(QJsonDocument(o).toJson());
}

// The brackets are there so that a bare value such as 5 or null is parsed as an array element: "5"
// becomes "[5]" and element 0 is the number 5. Text that does not parse leaves an empty array,
// whose at(0) is Undefined; callers must check for that.
QJsonValue json(const char *metin) {
    return QJsonDocument::fromJson(QByteArray("[") + metin + ']').array().at(0);
}

// Takes the list by value, so the caller's list keeps its order.
QStringList siralanmis(QStringList liste) {
    liste.sort();
    return liste;
}

// Must stay in QString sort order, as it is compared with sorted keys. The underscore sorts before
// small letters, which is why saat_turu comes before saatlerim. A new top-level field has to be
// added here at its sorted place.
const QStringList AlanAdlari{QStringLiteral("akrep_renk"),      QStringLiteral("baski"),
                             QStringLiteral("birlikte_turler"), QStringLiteral("cerceve_renk"),
                             QStringLiteral("dakika_renk"),     QStringLiteral("ek_bolumler"),
                             QStringLiteral("etkinlik"),        QStringLiteral("grup_sayisi"),
                             QStringLiteral("meb_not"),         QStringLiteral("ogretmen"),
                             QStringLiteral("rakam_stili"),     QStringLiteral("rakamlar_onde"),
                             QStringLiteral("saat_kaynagi"),    QStringLiteral("saat_sayisi"),
                             QStringLiteral("saat_sirasi"),     QStringLiteral("saat_turu"),
                             QStringLiteral("saatlerim"),       QStringLiteral("sayfadaki_saat"),
                             QStringLiteral("sinif_listesi"),   QStringLiteral("soru_koku"),
                             QStringLiteral("surum"),           QStringLiteral("yelkovan_renk")};
// The fields of one element of ek_bolumler, in sort order for the same reason.
const QStringList BolumAlanlari{QStringLiteral("birlikte_turler"), QStringLiteral("etkinlik"),
                                QStringLiteral("saat_kaynagi"),    QStringLiteral("saat_sayisi"),
                                QStringLiteral("saat_turu"),       QStringLiteral("saatlerim"),
                                QStringLiteral("soru_koku")};

} // namespace

// Qt Test needs these declarations to carry the types through addColumn and QFETCH. They must
// stand outside any namespace. A QList of a declared type needs no declaration of its own, so
// Uygulanmayanlar works as a column too.
Q_DECLARE_METATYPE(CalismaAyarlari)
Q_DECLARE_METATYPE(Uygulanmayan)

class TstTasarimBicimi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name without
    // the ending once for each row. The two names must therefore match exactly.
    void design_roundTripsWhole_data();
    void design_roundTripsWhole();
    void writtenForm_namesEveryFieldWithItsVersion();
    void everySettingsColumn_isAFieldOfADesign();
    void earlierDesign_missingFieldsTakeDefaults_data();
    void earlierDesign_missingFieldsTakeDefaults();
    void unknownFieldsOrNewerVersion_openWithWhatIsKnownAndSaySo_data();
    void unknownFieldsOrNewerVersion_openWithWhatIsKnownAndSaySo();
    void wrongTypeOrNoItem_namedAndLeftAtDefault_data();
    void wrongTypeOrNoItem_namedAndLeftAtDefault();
    void textThatIsNoDesign_isDamaged_data();
    void textThatIsNoDesign_isDamaged();
};

void TstTasarimBicimi::design_roundTripsWhole_data() {
    QTest::addColumn<CalismaAyarlari>("tasarim");

    QTest::newRow("fresh start") << varsayilan_ayarlar();
    QTest::newRow("every setting changed, three sections of mixed types") << zengin_tasarim();
    // The text looks like the start of a design and holds both kinds of quote, a backslash, a tab,
    // a line break, a character that takes two UTF-16 units and Turkish letters, so it comes back
    // whole only if escaping and encoding are right in both directions.
    CalismaAyarlari tuhaf = zengin_tasarim(QStringLiteral("{\"surum\": 9} ' \" \\ \t\n 🕒 ışğü"));
    tuhaf.ogretmen.clear();
    // Closing brackets and a NUL in the middle. QStringLiteral takes its length from the literal,
    // so the part after the NUL belongs to the text and must survive as well.
    tuhaf.ek_bolumler[1].soru_koku = QStringLiteral("]}\u0000 sonu");
    QTest::newRow("awkward texts") << tuhaf;
    CalismaAyarlari alti = varsayilan_ayarlar();
    // Five extra sections make six, because the first section lives in the design's own fields.
    // The index 5 - i runs from 5 down to 1 and never equals i, so a section's mixed type is taken
    // from another place in the list than its own type. This needs at least six clock types and
    // five exercises. The count of 50 is the largest accepted; 51 is refused in a later test.
    for (int i = 0; i < 5; ++i)
        alti.ek_bolumler << Bolum{etkinlik::etkinlikler().at(i),
                                  50,
                                  saat::turler().at(i),
                                  QString::number(i),
                                  {saat::turler().at(5 - i)},
                                  saatlerim::Rastgele,
                                  QString()};
    QTest::newRow("six sections") << alti;
}

void TstTasarimBicimi::design_roundTripsWhole() {
    QFETCH(CalismaAyarlari, tasarim);

    const std::optional<tasarim_bicimi::Okuma> okuma =
        tasarim_bicimi::oku(tasarim_bicimi::yaz(tasarim));
    // QVERIFY leaves the test on failure, so the optional is not dereferenced when empty.
    QVERIFY(okuma);
    QCOMPARE(okuma->ayarlar, tasarim);
    QCOMPARE(okuma->surum, 1);
    QVERIFY(!okuma->daha_yeni());
    QCOMPARE(okuma->uygulanmayan, Uygulanmayanlar());
    QCOMPARE(okuma->bilinmeyen, QStringList());
}

// The form docs/tasarim_bicimi.md describes.
void TstTasarimBicimi::writtenForm_namesEveryFieldWithItsVersion() {
    // Looks at the JSON itself rather than reading it back with oku: a field renamed in both yaz
    // and oku would still pass the round trip, but not this test. The literal values below are
    // those of zengin_tasarim, so changing that sample means changing them too.
    const CalismaAyarlari a = zengin_tasarim();
    const QJsonObject o = nesnesi(a);

    // Comparing the whole list catches an extra field as well as a missing one.
    QCOMPARE(siralanmis(o.keys()), AlanAdlari);
    QCOMPARE(o.value(QStringLiteral("surum")), QJsonValue(1));
    QCOMPARE(o.value(QStringLiteral("saat_turu")), QJsonValue(saat::CeyrekKala));
    QCOMPARE(o.value(QStringLiteral("meb_not")), QJsonValue(a.meb_not));
    QCOMPARE(o.value(QStringLiteral("akrep_renk")), QJsonValue(QStringLiteral("#112233")));
    QCOMPARE(o.value(QStringLiteral("saat_sayisi")), QJsonValue(12));
    QCOMPARE(o.value(QStringLiteral("grup_sayisi")), QJsonValue(4));
    QCOMPARE(o.value(QStringLiteral("sayfadaki_saat")), QJsonValue(4));
    QCOMPARE(o.value(QStringLiteral("birlikte_turler")),
             QJsonValue(QJsonArray{saat::Yarim, saat::CeyrekGece}));

    const QJsonArray bolumler = o.value(QStringLiteral("ek_bolumler")).toArray();
    QCOMPARE(bolumler.size(), 3);
    // Index 1 is the second extra section.
    const QJsonObject ikinci = bolumler.at(1).toObject();
    QCOMPARE(siralanmis(ikinci.keys()), BolumAlanlari);
    QCOMPARE(ikinci.value(QStringLiteral("etkinlik")), QJsonValue(etkinlik::SaatleriEslestir));
    QCOMPARE(ikinci.value(QStringLiteral("saat_sayisi")), QJsonValue(5));
    QCOMPARE(ikinci.value(QStringLiteral("saat_turu")), QJsonValue(saat::TamSaat));
    QCOMPARE(ikinci.value(QStringLiteral("soru_koku")),
             QJsonValue(QStringLiteral("Eşleştiriniz.")));
    QCOMPARE(ikinci.value(QStringLiteral("birlikte_turler")),
             QJsonValue(QJsonArray{saat::Yarim, saat::CeyrekKala, saat::Karisik}));
    // A design without extra sections still writes the field, as an empty array. A missing key
    // would give Undefined, which is not equal to that.
    QCOMPARE(nesnesi(varsayilan_ayarlar()).value(QStringLiteral("ek_bolumler")),
             QJsonValue(QJsonArray()));
}

// A setting stored by "DB'ye Kaydet" that a design forgot would be lost by "Aç".
void TstTasarimBicimi::everySettingsColumn_isAFieldOfADesign() {
    // Starting from the defaults also shows that yaz does not leave out a field because it holds
    // its default value. The check goes one way: a field without a column is not reported here.
    const QJsonObject o = nesnesi(varsayilan_ayarlar());
    for (const AyarSutunu &sutun : ayar_sutunlari())
        QVERIFY2(o.contains(QLatin1String(ayar_sql::adi(sutun))), ayar_sql::adi(sutun));
}

void TstTasarimBicimi::earlierDesign_missingFieldsTakeDefaults_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<CalismaAyarlari>("beklenen");

    QTest::newRow("version alone") << QStringLiteral("{\"surum\": 1}") << varsayilan_ayarlar();

    CalismaAyarlari bazi = varsayilan_ayarlar();
    bazi.saat_turu = saat::Yarim;
    bazi.grup_sayisi = 3;
    QTest::newRow("a few fields")
        << QStringLiteral("{\"surum\": 1, \"saat_turu\": \"Yarım\", \"grup_sayisi\": 3}") << bazi;

    // What a design saved before sections and mixed types would hold.
    QJsonObject eski = nesnesi(zengin_tasarim());
    eski.remove(QStringLiteral("ek_bolumler"));
    eski.remove(QStringLiteral("birlikte_turler"));
    // Clearing stands in for taking the default, so this row holds only while both lists are empty
    // in varsayilan_ayarlar.
    CalismaAyarlari eskisi = zengin_tasarim();
    eskisi.ek_bolumler.clear();
    eskisi.birlikte_turler.clear();
    QTest::newRow("before sections and mixed types") << metin(eski) << eskisi;

    // A section lacking a field has a fresh start's first section's.
    const CalismaAyarlari v = varsayilan_ayarlar();
    CalismaAyarlari bolumlu = varsayilan_ayarlar();
    // The first section names only its clock type and the second is an empty object. An empty
    // object still counts as a section and is filled entirely with defaults, so two sections are
    // expected, not one.
    bolumlu.ek_bolumler = {Bolum{v.etkinlik, v.saat_sayisi, saat::Karisik, v.soru_koku,
                                 v.birlikte_turler, v.saat_kaynagi, v.saatlerim},
                           Bolum{v.etkinlik, v.saat_sayisi, v.saat_turu, v.soru_koku,
                                 v.birlikte_turler, v.saat_kaynagi, v.saatlerim}};
    QTest::newRow("sections lacking fields")
        << QStringLiteral("{\"surum\": 1, \"ek_bolumler\": [{\"saat_turu\": \"Saatler "
                          "Karışık\"}, {}]}")
        << bolumlu;
}

void TstTasarimBicimi::earlierDesign_missingFieldsTakeDefaults() {
    QFETCH(QString, metin);
    QFETCH(CalismaAyarlari, beklenen);

    // A missing field is not an error: the default is taken silently, and both report lists must
    // stay empty.
    const std::optional<tasarim_bicimi::Okuma> okuma = tasarim_bicimi::oku(metin);
    QVERIFY(okuma);
    QCOMPARE(okuma->ayarlar, beklenen);
    QVERIFY(!okuma->daha_yeni());
    QCOMPARE(okuma->uygulanmayan, Uygulanmayanlar());
    QCOMPARE(okuma->bilinmeyen, QStringList());
}

void TstTasarimBicimi::unknownFieldsOrNewerVersion_openWithWhatIsKnownAndSaySo_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("surum");
    QTest::addColumn<QStringList>("bilinmeyen");

    // Builds the text of zengin_tasarim under the given version, with unknown fields added on
    // request. The known fields stay untouched, so each row expects the same settings.
    const auto duzenli = [](int surum, bool yeni_alanlar) {
        QJsonObject o = nesnesi(zengin_tasarim());
        o.insert(QStringLiteral("surum"), surum);
        if (yeni_alanlar) {
            o.insert(QStringLiteral("zil_saatleri"), QJsonArray{480, 545});
            o.insert(QStringLiteral("kenar"), QJsonObject{{QStringLiteral("kalinlik"), 2}});
            // toArray and toObject return copies, so the changed section has to be put back into
            // the array and the array back into the object. Without both steps the unknown field
            // inside the section would be lost.
            QJsonArray bolumler = o.value(QStringLiteral("ek_bolumler")).toArray();
            QJsonObject ikinci = bolumler.at(1).toObject();
            ikinci.insert(QStringLiteral("zil_saatleri"), QJsonArray{600});
            bolumler.replace(1, ikinci);
            o.insert(QStringLiteral("ek_bolumler"), bolumler);
        }
        return metin(o);
    };
    // The same name is used at the top and inside a section to show that the path tells them
    // apart. An unknown object is named once: kenar is listed, but not the kalinlik inside it.
    const QStringList yeniler{QStringLiteral("ek_bolumler[1].zil_saatleri"),
                              QStringLiteral("kenar"), QStringLiteral("zil_saatleri")};
    // The three rows vary version and unknown fields separately: a newer version may bring no
    // unknown field, and unknown fields may appear under version 1.
    QTest::newRow("newer version with new fields") << duzenli(2, true) << 2 << yeniler;
    QTest::newRow("newer version, no field unknown") << duzenli(7, false) << 7 << QStringList();
    QTest::newRow("new fields in this version") << duzenli(1, true) << 1 << yeniler;
}

void TstTasarimBicimi::unknownFieldsOrNewerVersion_openWithWhatIsKnownAndSaySo() {
    QFETCH(QString, metin);
    QFETCH(int, surum);
    QFETCH(QStringList, bilinmeyen);

    const std::optional<tasarim_bicimi::Okuma> okuma = tasarim_bicimi::oku(metin);
    QVERIFY(okuma);
    QCOMPARE(okuma->ayarlar, zengin_tasarim());
    QCOMPARE(okuma->surum, surum);
    QCOMPARE(okuma->daha_yeni(), surum > 1);
    // Both sides are sorted, so the order in which oku lists unknown fields is left open. Refused
    // values, by contrast, are compared in order in wrongTypeOrNoItem_namedAndLeftAtDefault.
    QCOMPARE(siralanmis(okuma->bilinmeyen), siralanmis(bilinmeyen));
    QCOMPARE(okuma->uygulanmayan, Uygulanmayanlar());
}

void TstTasarimBicimi::wrongTypeOrNoItem_namedAndLeftAtDefault_data() {
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("deger"); // JSON
    QTest::addColumn<CalismaAyarlari>("beklenen");
    QTest::addColumn<Uygulanmayanlar>("uygulanmayan");

    const CalismaAyarlari z = zengin_tasarim();
    const CalismaAyarlari v = varsayilan_ayarlar();
    // Adds a row in which one field of zengin_tasarim gets a bad value. Expected are the same
    // settings with just that member at its default, and one report entry with field name, label
    // and refused value. For "count above fifty", 51 leaves saat_sayisi at the default and reports
    // saat_sayisi, "saat sayısı" and "51". The sample's value must differ from the default, or the
    // row could not tell a reset field from an untouched one.
    const auto satir = [&](const char *ad, const char *alan, const char *deger,
                           auto CalismaAyarlari::*uye, const char *etiket, const char *gosterilen) {
        CalismaAyarlari beklenen = z;
        beklenen.*uye = v.*uye;
        QTest::newRow(ad) << QString::fromLatin1(alan) << QString::fromUtf8(deger) << beklenen
                          << Uygulanmayanlar{{QString::fromLatin1(alan), QString::fromUtf8(etiket),
                                              QString::fromUtf8(gosterilen)}};
    };
    using C = CalismaAyarlari;
    satir("clock type a number", "saat_turu", "5", &C::saat_turu, "saat türü", "5");
    // Items must match whole: "Yarım" is a clock type, "Yarım Saat" is not. Refused texts are
    // shown without their JSON quotes.
    satir("clock type no item", "saat_turu", "\"Yarım Saat\"", &C::saat_turu, "saat türü",
          "Yarım Saat");
    // A field that is present but null is refused and reported, whereas a missing field takes its
    // default silently.
    satir("exercise null", "etkinlik", "null", &C::etkinlik, "etkinlik", "null");
    satir("numerals no item", "rakam_stili", "\"Arap\"", &C::rakam_stili, "rakam stili", "Arap");
    // No conversion takes place: the text "12" is not read as the number 12, nor is 2.5 below
    // rounded.
    satir("count a text", "saat_sayisi", "\"12\"", &C::saat_sayisi, "saat sayısı", "12");
    satir("count a fraction", "saat_sayisi", "2.5", &C::saat_sayisi, "saat sayısı", "2.5");
    satir("count zero", "saat_sayisi", "0", &C::saat_sayisi, "saat sayısı", "0");
    satir("count above fifty", "saat_sayisi", "51", &C::saat_sayisi, "saat sayısı", "51");
    satir("five groups", "grup_sayisi", "5", &C::grup_sayisi, "grup sayısı", "5");
    satir("eight clocks a page", "sayfadaki_saat", "8", &C::sayfadaki_saat, "sayfadaki saat", "8");
    satir("order no item", "saat_sirasi", "\"Ters\"", &C::saat_sirasi, "saat sırası", "Ters");
    satir("class list true", "sinif_listesi", "true", &C::sinif_listesi, "sınıf listesi", "true");
    satir("print no item", "baski", "\"Mavi\"", &C::baski, "baskı", "Mavi");
    satir("colour no colour", "akrep_renk", "\"kırmızımsı\"", &C::akrep_renk, "akrep rengi",
          "kırmızımsı");
    satir("colour a number", "dakika_renk", "255", &C::dakika_renk, "dakika çizgileri rengi",
          "255");
    // Lists and objects are shown as compact JSON, with the quotes inside them kept.
    satir("question a list", "soru_koku", "[\"a\"]", &C::soru_koku, "soru kökü", "[\"a\"]");
    satir("teacher an object", "ogretmen", "{\"ad\":\"Ayşe\"}", &C::ogretmen, "hazırlayan öğretmen",
          "{\"ad\":\"Ayşe\"}");
    // "Yarım" would be valid as an element, but here it stands in place of the list, so the whole
    // field falls back to its default.
    satir("mixed types a text", "birlikte_turler", "\"Yarım\"", &C::birlikte_turler,
          "birlikte sorulacak tür", "Yarım");
    satir("sections an object", "ek_bolumler", "{}", &C::ek_bolumler, "bölüm", "{}");
    // The number 1 does not pass for true.
    satir("numerals in front a number", "rakamlar_onde", "1", &C::rakamlar_onde, "rakamlar önde",
          "1");
    satir("times from no item", "saat_kaynagi", "\"Benim\"", &C::saat_kaynagi, "saatler", "Benim");
    satir("her times a list", "saatlerim", "[\"08:30\"]", &C::saatlerim, "saatlerim",
          "[\"08:30\"]");

    // Of a list, each element on its own.
    CalismaAyarlari turler = z;
    // Elements 0 and 3 are kept in their order and the two bad ones dropped. The reported indexes,
    // 1 and 2, count places in the list as it was written, not in the list that results.
    turler.birlikte_turler = {saat::Yarim, saat::Karisik};
    QTest::newRow("mixed types with a number and no item")
        << QStringLiteral("birlikte_turler")
        << QStringLiteral("[\"Yarım\", 3, \"Öğle\", \"Saatler Karışık\"]") << turler
        << Uygulanmayanlar{{QStringLiteral("birlikte_turler[1]"),
                            QStringLiteral("birlikte sorulacak tür"), QStringLiteral("3")},
                           {QStringLiteral("birlikte_turler[2]"),
                            QStringLiteral("birlikte sorulacak tür"), QStringLiteral("Öğle")}};

    const QJsonArray bolumler = nesnesi(z).value(QStringLiteral("ek_bolumler")).toArray();
    QJsonArray bozuk_bolumlu = bolumler;
    // The 7 pushes the later sections back by one place. It is dropped rather than turned into a
    // default section, so the result equals the untouched sample with its three extra sections.
    bozuk_bolumlu.insert(1, 7);
    QTest::newRow("a section that is a number")
        << QStringLiteral("ek_bolumler") << QString::fromUtf8(QJsonDocument(bozuk_bolumlu).toJson())
        << z
        << Uygulanmayanlar{
               {QStringLiteral("ek_bolumler[1]"), QStringLiteral("bölüm"), QStringLiteral("7")}};

    QJsonArray yanlis_alanli = bolumler;
    QJsonObject ucuncu = yanlis_alanli.at(2).toObject();
    ucuncu.insert(QStringLiteral("etkinlik"), QStringLiteral("Uç"));
    ucuncu.insert(QStringLiteral("saat_sayisi"), QStringLiteral("yedi"));
    ucuncu.insert(QStringLiteral("birlikte_turler"), QJsonArray{saat::Yarim, false});
    yanlis_alanli.replace(2, ucuncu);
    CalismaAyarlari bolumu_eksik = z;
    // A bad field costs only that field: the section stays and its other values are kept. Of the
    // mixed types just the element false goes.
    bolumu_eksik.ek_bolumler[2].etkinlik = v.etkinlik;
    bolumu_eksik.ek_bolumler[2].saat_sayisi = v.saat_sayisi;
    bolumu_eksik.ek_bolumler[2].birlikte_turler = {saat::Yarim};
    // Paths count extra sections from 0, while labels count from 1 and include the first section
    // held in the design's own fields. Hence ek_bolumler[2] is labelled as the fourth section.
    QTest::newRow("fields of the fourth section")
        << QStringLiteral("ek_bolumler") << QString::fromUtf8(QJsonDocument(yanlis_alanli).toJson())
        << bolumu_eksik
        << Uygulanmayanlar{{QStringLiteral("ek_bolumler[2].etkinlik"),
                            QStringLiteral("etkinlik (4. bölüm)"), QStringLiteral("Uç")},
                           {QStringLiteral("ek_bolumler[2].saat_sayisi"),
                            QStringLiteral("saat sayısı (4. bölüm)"), QStringLiteral("yedi")},
                           {QStringLiteral("ek_bolumler[2].birlikte_turler[1]"),
                            QStringLiteral("birlikte sorulacak tür (4. bölüm)"),
                            QStringLiteral("false")}};
}

void TstTasarimBicimi::wrongTypeOrNoItem_namedAndLeftAtDefault() {
    QFETCH(QString, alan);
    QFETCH(QString, deger);
    QFETCH(CalismaAyarlari, beklenen);
    QFETCH(Uygulanmayanlar, uygulanmayan);

    QJsonObject o = nesnesi(zengin_tasarim());
    // Guards the row itself: a misspelt name would be inserted as an unknown field, and the test
    // would no longer be about a bad value.
    QVERIFY(o.contains(alan));
    const QJsonValue yeni = json(deger.toUtf8().constData());
    // Inserting an Undefined value removes the key from a QJsonObject, so a row with broken JSON
    // would quietly test a missing field instead.
    QVERIFY2(!yeni.isUndefined(), qPrintable(deger));
    o.insert(alan, yeni);

    const std::optional<tasarim_bicimi::Okuma> okuma = tasarim_bicimi::oku(metin(o));
    QVERIFY(okuma);
    QCOMPARE(okuma->ayarlar, beklenen);
    QCOMPARE(okuma->uygulanmayan, uygulanmayan);
    QCOMPARE(okuma->bilinmeyen, QStringList());
    QVERIFY(!okuma->daha_yeni());
}

void TstTasarimBicimi::textThatIsNoDesign_isDamaged_data() {
    QTest::addColumn<QString>("metin");

    QTest::newRow("empty") << QString();
    QTest::newRow("plain text") << QStringLiteral("Sabah tasarımı");
    // Dropping the last nine characters takes the closing brace with them, so the JSON is
    // incomplete.
    QTest::newRow("cut short") << tasarim_bicimi::yaz(zengin_tasarim()).chopped(9);
    // This row and the next wrap a valid design in an array and in a text. Neither is unwrapped:
    // the top level must be the object itself.
    QTest::newRow("an array") << QStringLiteral("[{\"surum\": 1}]");
    QTest::newRow("a text") << QStringLiteral("\"{\\\"surum\\\": 1}\"");
    QTest::newRow("a number") << QStringLiteral("1");
    // The version is the one field without a default. The rows below show that it must also be a
    // number, whole and at least 1; a higher one than 1 is accepted and reported as newer.
    QTest::newRow("no version") << QStringLiteral("{\"saat_turu\": \"Yarım\"}");
    QTest::newRow("version a text") << QStringLiteral("{\"surum\": \"1\"}");
    QTest::newRow("version zero") << QStringLiteral("{\"surum\": 0}");
    QTest::newRow("version negative") << QStringLiteral("{\"surum\": -2}");
    QTest::newRow("version a fraction") << QStringLiteral("{\"surum\": 1.5}");
    // A complete design followed by more text is refused, rather than read up to the end of the
    // first object.
    QTest::newRow("two objects") << QStringLiteral("{\"surum\": 1} {\"surum\": 1}");
}

void TstTasarimBicimi::textThatIsNoDesign_isDamaged() {
    QFETCH(QString, metin);
    QCOMPARE(tasarim_bicimi::oku(metin).has_value(), false);
}

// The guiless main sets up a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstTasarimBicimi)
#include "tst_tasarim_bicimi.moc"
