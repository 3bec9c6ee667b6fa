// The texts the settings buttons and the random clock type give the teacher, built without a
// window: the status line and the lines of standard output, which keep their old words.

#include "durum_metinleri.h"
#include "saat_turleri.h"

#include <QTest>

// Checks the durum_metni functions against the exact Turkish texts they must give, with one table
// and one test body. metinler_data calls the function under test while it fills a row, so the row
// carries a finished DurumMesaji, and metinler only compares its two parts, kisa and satirlar. The
// metatype declaration makes that value usable as a QTest column. Values that were not recognised
// are passed as pairs of a field and the text found, and many rows pin how such a list is worded.
Q_DECLARE_METATYPE(DurumMesaji)

class TstDurumMetinleri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void metinler_data();
    void metinler();
};

void TstDurumMetinleri::metinler_data() {
    // Names and types here have to match what the rows stream in and what QFETCH asks for; a
    // mismatch is noticed only when the test runs.
    QTest::addColumn<DurumMesaji>("mesaj");
    QTest::addColumn<QString>("kisa");
    QTest::addColumn<QStringList>("satirlar");

    using namespace durum_metni;
    // The clock type shows in the status line only; the line for standard output stays general.
    QTest::newRow("saved") << kaydedildi(saat::CeyrekGece)
                           << QStringLiteral("Ayarlar kaydedildi: Çeyrek Geçe")
                           << QStringList{QStringLiteral("Sistem veritabanına kaydedildi.")};
    // Without a third argument nothing was rejected, and the text ends after the record number.
    QTest::newRow("restored") << geri_yuklendi(saat::Yarim, 3)
                              << QStringLiteral("Geri yüklendi: Yarım (kayıt 3)")
                              << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    using A = AyarAlani;
    // The rejected value follows a semicolon, field name first and the text in quotes. Standard
    // output reads the same as after a full restore.
    QTest::newRow("restored, one value unknown")
        << geri_yuklendi(saat::Yarim, 3, {{A::RakamStili, QStringLiteral("Çivi Yazısı")}})
        << QStringLiteral("Geri yüklendi: Yarım (kayıt 3); tanınmayan rakam stili 'Çivi Yazısı' "
                          "için seçim değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // With SaatTuru among the rejected fields, the colon and type after "Geri yüklendi" go away,
    // although the type is still passed as the first argument. It appears only as the quoted text.
    QTest::newRow("restored, the clock type unknown: the type is not called restored")
        << geri_yuklendi(QStringLiteral("Çeyrek Saat"), 1,
                         {{A::SaatTuru, QStringLiteral("Çeyrek Saat")}})
        << QStringLiteral("Geri yüklendi (kayıt 1); tanınmayan saat türü 'Çeyrek Saat' için seçim "
                          "değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // Two items are joined by "ve" alone, with no comma.
    QTest::newRow("restored, two unknown")
        << geri_yuklendi(saat::Yarim, 2,
                         {{A::Etkinlik, QStringLiteral("Saati Çiz")},
                          {A::SayfadakiSaat, QStringLiteral("7")}})
        << QStringLiteral("Geri yüklendi: Yarım (kayıt 2); tanınmayan etkinlik 'Saati Çiz' ve "
                          "sayfadaki saat '7' için seçim değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // From three items on, commas separate them and "ve" stands before the last, in the order the
    // list was given. An empty text still shows as '', so its field is not left without a value.
    QTest::newRow("restored, four unknown")
        << geri_yuklendi(saat::Yarim, 2,
                         {{A::SaatSirasi, QStringLiteral("Rastgele")},
                          {A::SinifListesi, QStringLiteral("Arkada")},
                          {A::Baski, QStringLiteral("Sepya")},
                          {A::Etkinlik, QString()}})
        << QStringLiteral("Geri yüklendi: Yarım (kayıt 2); tanınmayan saat sırası 'Rastgele', "
                          "sınıf listesi 'Arkada', baskı 'Sepya' ve etkinlik '' için seçim "
                          "değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // Colours go into the same list as the other fields, each under its own name, with the text
    // quoted as it was found.
    QTest::newRow("restored, two colours unreadable")
        << geri_yuklendi(saat::Yarim, 2,
                         {{A::AkrepRengi, QStringLiteral("kırmızı")},
                          {A::DakikaRengi, QString()},
                          {A::Baski, QStringLiteral("Sepya")}})
        << QStringLiteral("Geri yüklendi: Yarım (kayıt 2); tanınmayan akrep rengi 'kırmızı', "
                          "dakika çizgileri rengi '' ve baskı 'Sepya' için seçim değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // The ending about rejected values is worded as after a restore; only the opening and the line
    // for standard output belong to the recall.
    QTest::newRow("recalled, a colour unreadable")
        << tur_kaydi_getirildi(saat::CeyrekKala, 12,
                               {{A::YelkovanRengi, QStringLiteral("#zzzzzz")},
                                {A::CerceveRengi, QStringLiteral("mavi")}})
        << QStringLiteral("Son ayarlar getirildi: Çeyrek Kala (kayıt 12); tanınmayan yelkovan "
                          "rengi '#zzzzzz' ve çerçeve rengi 'mavi' için seçim değişmedi")
        << QStringList{QStringLiteral("Çeyrek Kala için son ayarlar başarıyla yüklendi.")};
    // The same unknown text as in the SaatTuru row, but in another field: the sheet's own type was
    // recognised, so "Yarım" stays in the opening.
    QTest::newRow("restored, a type asked together unknown")
        << geri_yuklendi(saat::Yarim, 4, {{A::BirlikteTur, QStringLiteral("Çeyrek Saat")}})
        << QStringLiteral("Geri yüklendi: Yarım (kayıt 4); tanınmayan birlikte sorulacak tür "
                          "'Çeyrek Saat' için seçim değişmedi")
        << QStringList{QStringLiteral("Ayarlar geri yüklendi.")};
    // An empty list means nothing at all goes to standard output, not an empty line.
    QTest::newRow("nothing to restore")
        << geri_yuklenecek_kayit_yok() << QStringLiteral("Geri yüklenecek kayıtlı ayar yok")
        << QStringList{};
    // Here standard output names the clock type too, unlike the general line after a restore.
    QTest::newRow("recalled") << tur_kaydi_getirildi(saat::CeyrekKala, 12)
                              << QStringLiteral("Son ayarlar getirildi: Çeyrek Kala (kayıt 12)")
                              << QStringList{
                                     QStringLiteral("Çeyrek Kala için son ayarlar başarıyla "
                                                    "yüklendi.")};
    QTest::newRow("recalled, one value unknown")
        << tur_kaydi_getirildi(saat::CeyrekKala, 12, {{A::Baski, QStringLiteral("Sepya")}})
        << QStringLiteral("Son ayarlar getirildi: Çeyrek Kala (kayıt 12); tanınmayan baskı "
                          "'Sepya' için seçim değişmedi")
        << QStringList{QStringLiteral("Çeyrek Kala için son ayarlar başarıyla yüklendi.")};
    // The flag tells whether there is a file to look in. It decides only the line for standard
    // output: the status line is the same in this row and the next.
    QTest::newRow("nothing of the type in the file")
        << tur_kaydi_yok(saat::TamSaat, true)
        << QStringLiteral("Bu saat türü için kayıtlı ayar yok: Tam Saat")
        << QStringList{QStringLiteral("Tam Saat için daha önce kaydedilmiş bir ayar bulunamadı.")};
    QTest::newRow("no file at all: the terminal stays silent, as ever")
        << tur_kaydi_yok(saat::TamSaat, false)
        << QStringLiteral("Bu saat türü için kayıtlı ayar yok: Tam Saat") << QStringList{};
    QTest::newRow("random clock type")
        << rastgele_tur(saat::Yarim) << QStringLiteral("Saat türü rastgele seçildi: Yarım")
        << QStringList{};
}

void TstDurumMetinleri::metinler() {
    QFETCH(DurumMesaji, mesaj);
    QFETCH(QString, kisa);
    QFETCH(QStringList, satirlar);
    // A failed QCOMPARE leaves the function, so when the short text differs the lines of that row
    // are not compared.
    QCOMPARE(mesaj.kisa, kisa);
    QCOMPARE(mesaj.satirlar, satirlar);
}

// No window is opened, so a core application without the GUI is enough.
QTEST_GUILESS_MAIN(TstDurumMetinleri)
#include "tst_durum_metinleri.moc"
