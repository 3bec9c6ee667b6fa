// The texts of one click's writing, built without the window from results made up here: the
// message for what could not be written, the no-viewer message, the lines of standard output and
// the window's status line.

#include "cikti_adlari.h"
#include "yazim_raporu.h"

#include <QDir>
#include <QTest>

namespace {

using Sonuclar = QList<KagitVeAnahtar>;
// The trailing slash matters, since names are appended by plain concatenation. The last two
// folders, Desktop/Çıktılar, are what acilamadi() expects in the short text.
const QString Klasor = QStringLiteral("/ev/Desktop/Çıktılar/");

// An empty grup gives the name without a group part: yol({}, false) ends in
// Analog_Saat_094512.pdf, while group A's sheet ends in Analog_Saat_094512_A_Grubu.pdf.
QString yol(const QString &grup, bool anahtar) {
    return Klasor + cikti_adi::ad(QStringLiteral("094512"), grup, anahtar);
}

// Used where a message shows a path to the reader. The lines of durum_satirlari are compared with
// the path as stored, so they do not pass through here.
QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

// Both the made-up results and the expected texts take the error from here, so a row passes only
// if the report quotes hata unchanged.
QString klasor_var(const QString &yol) {
    return QStringLiteral("PDF dosyası yazılamadı: %1 (bu adda bir klasör var).").arg(yerel(yol));
}

// The path is filled in whatever the state, even for a file that failed or was not attempted. A
// report therefore has to go by durum, not by whether a path is present; hata is set for a failure
// only.
void durum(KagitSonucu &k, const QString &dosya, KagitDurumu d) {
    k.dosya_yolu = dosya;
    k.durum = d;
    if (d == KagitDurumu::Yazilamadi)
        k.hata = klasor_var(dosya);
}

// One group's results: its sheet and key as given, a failure standing as a folder in the way.
KagitVeAnahtar dosyalar(const QString &harf, KagitDurumu kagit, KagitDurumu anahtar) {
    // The class list is left as constructed, and no text expected from these results mentions one.
    // listeli() sets it where a test needs it.
    KagitVeAnahtar g;
    g.grup = harf;
    durum(g.kagit, yol(harf, false), kagit);
    durum(g.anahtar, yol(harf, true), anahtar);
    return g;
}

constexpr KagitDurumu Yazildi = KagitDurumu::Yazildi;
constexpr KagitDurumu Yazilamadi = KagitDurumu::Yazilamadi;
constexpr KagitDurumu Denenmedi = KagitDurumu::Denenmedi;

Sonuclar iki_grup_yazildi() {
    return {dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
            dosyalar(QStringLiteral("B"), Yazildi, Yazildi)};
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta-type system. The macro
// specialises a global template, so it stands outside the unnamed namespace and ahead of the first
// table that uses the type.
Q_DECLARE_METATYPE(Sonuclar)
Q_DECLARE_METATYPE(yazim_raporu::Acilamama)

class TstYazimRaporu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls a _data slot first and then runs the slot of the same name once per row, so
    // the two names must stay paired. The last three slots have no table and run once.
    void eksikler_data();
    void eksikler();
    void acilamadi_data();
    void acilamadi();
    void durum_satirlari_data();
    void durum_satirlari();
    void yazildi_data();
    void yazildi();
    void sinifListesi_isNamedInEveryReport();
    void sinifListesiYazilamadi_isTheMessage();
    void acilamadi_namesTheFolderWritten();
};

// The title follows the kind of file that failed: a sheet gives "PDF oluşturulamadı", a key whose
// sheet was written gives "Cevap anahtarı oluşturulamadı". The closing sentence about other groups
// is expected only where there are other groups.
void TstYazimRaporu::eksikler_data() {
    QTest::addColumn<Sonuclar>("sonuclar");
    QTest::addColumn<QString>("baslik"); // empty: no message at all
    QTest::addColumn<QString>("metin");

    QTest::newRow("everything written") << iki_grup_yazildi() << QString() << QString();

    // With one ungrouped sheet the text is the bare error. The key that was not attempted is not
    // mentioned.
    QTest::newRow("the single sheet failed")
        << Sonuclar{dosyalar({}, Yazilamadi, Denenmedi)} << QStringLiteral("PDF oluşturulamadı")
        << klasor_var(yol({}, false));

    const QString b = QStringLiteral("B");
    // The opening sentence counts B's key as unsaved too, but only the sheet's error is quoted,
    // because a key that was not attempted has no error of its own.
    QTest::newRow("group B's sheet failed among three")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                    dosyalar(b, Yazilamadi, Denenmedi),
                    dosyalar(QStringLiteral("C"), Yazildi, Yazildi)}
        << QStringLiteral("PDF oluşturulamadı")
        << QStringLiteral("B grubunun çalışma kâğıdı ve cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol(b, false)) +
               QStringLiteral("\n\nDiğer grupların dosyaları kaydedildi.");

    // B's sheet exists here, so the sentence says so and the quoted path is the key's.
    QTest::newRow("group B's key failed among two")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                    dosyalar(b, Yazildi, Yazilamadi)}
        << QStringLiteral("Cevap anahtarı oluşturulamadı")
        << QStringLiteral("B grubunun çalışma kâğıdı kaydedildi, cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol(b, true)) +
               QStringLiteral("\n\nDiğer grupların dosyaları kaydedildi.");

    QTest::newRow("the single key failed")
        << Sonuclar{dosyalar({}, Yazildi, Yazilamadi)}
        << QStringLiteral("Cevap anahtarı oluşturulamadı")
        << QStringLiteral("Çalışma kâğıdı kaydedildi, cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol({}, true));
}

void TstYazimRaporu::eksikler() {
    QFETCH(Sonuclar, sonuclar);
    QFETCH(QString, baslik);
    QFETCH(QString, metin);
    const std::optional<yazim_raporu::Mesaj> mesaj = yazim_raporu::eksikler(sonuclar);
    // Presence is compared before anything is dereferenced. A failed QCOMPARE leaves the slot, so
    // past the next check a message was both expected and given.
    QCOMPARE(mesaj.has_value(), !baslik.isEmpty());
    if (!mesaj)
        return;
    QCOMPARE(mesaj->baslik, baslik);
    QCOMPARE(mesaj->metin, metin);
}

void TstYazimRaporu::acilamadi_data() {
    QTest::addColumn<Sonuclar>("yazilanlar");
    QTest::addColumn<yazim_raporu::Acilamama>("neden");
    QTest::addColumn<QString>("metin");

    // Ends with the full stop, so both rows that use it go straight on with the blank line before
    // the file list.
    const QString yok = QStringLiteral("bu bilgisayarda PDF dosyalarını açabilen bir program "
                                       "bulunamadı.");
    // The .arg() call binds to the last literal alone, not to the whole sum. Giving it all four
    // paths at once fills the markers in one pass, so a percent sign inside a path would not be
    // taken for a marker.
    QTest::newRow("no viewer, two groups")
        << iki_grup_yazildi() << yazim_raporu::Acilamama::GoruntuleyiciYok
        << QStringLiteral("Çalışma kâğıtları ve cevap anahtarları kaydedildi, ama ") + yok +
               QStringLiteral("\n\nA grubu:\nÇalışma kâğıdı: %1\nCevap anahtarı: %2"
                              "\n\nB grubu:\nÇalışma kâğıdı: %3\nCevap anahtarı: %4")
                   .arg(yerel(yol(QStringLiteral("A"), false)),
                        yerel(yol(QStringLiteral("A"), true)),
                        yerel(yol(QStringLiteral("B"), false)),
                        yerel(yol(QStringLiteral("B"), true)));
    QTest::newRow("no viewer, a single sheet and key")
        << Sonuclar{dosyalar({}, Yazildi, Yazildi)} << yazim_raporu::Acilamama::GoruntuleyiciYok
        << QStringLiteral("Çalışma kâğıdı ve cevap anahtarı kaydedildi, ama ") + yok +
               QStringLiteral("\n\nÇalışma kâğıdı: %1\nCevap anahtarı: %2")
                   .arg(yerel(yol({}, false)), yerel(yol({}, true)));
    // The failed key is neither claimed in the opening sentence nor listed below it.
    QTest::newRow("the viewer would not start, a sheet whose key failed")
        << Sonuclar{dosyalar({}, Yazildi, Yazilamadi)} << yazim_raporu::Acilamama::Baslatilamadi
        << QStringLiteral("Çalışma kâğıdı kaydedildi, ama varsayılan PDF görüntüleyici "
                          "başlatılamadı.\n\nÇalışma kâğıdı: ") +
               yerel(yol({}, false));
    // One key was not attempted and the other failed; both are left out alike, while two sheets
    // still call for the plural and the group headings.
    QTest::newRow("the viewer would not start, two groups without keys")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Denenmedi),
                    dosyalar(QStringLiteral("B"), Yazildi, Yazilamadi)}
        << yazim_raporu::Acilamama::Baslatilamadi
        << QStringLiteral("Çalışma kâğıtları kaydedildi, ama varsayılan PDF görüntüleyici "
                          "başlatılamadı.\n\nA grubu:\nÇalışma kâğıdı: %1\n\nB grubu:\n"
                          "Çalışma kâğıdı: %2")
               .arg(yerel(yol(QStringLiteral("A"), false)), yerel(yol(QStringLiteral("B"), false)));
}

void TstYazimRaporu::acilamadi() {
    QFETCH(Sonuclar, yazilanlar);
    QFETCH(yazim_raporu::Acilamama, neden);
    QFETCH(QString, metin);
    // The title and the short text do not depend on the reason or on the number of files, so they
    // are checked here instead of in the table.
    const yazim_raporu::Mesaj mesaj = yazim_raporu::acilamadi(yazilanlar, neden);
    QCOMPARE(mesaj.baslik, QStringLiteral("PDF açılamadı"));
    QCOMPARE(mesaj.metin, metin);
    QCOMPARE(mesaj.kisa, QStringLiteral("PDF açılamadı; dosyalar Desktop/Çıktılar klasöründe"));
}

void TstYazimRaporu::durum_satirlari_data() {
    QTest::addColumn<Sonuclar>("sonuclar");
    QTest::addColumn<QStringList>("satirlar");

    // One line per written file, the sheet before its key, with the path exactly as the result
    // holds it.
    QTest::newRow("a single sheet and key")
        << Sonuclar{dosyalar({}, Yazildi, Yazildi)}
        << QStringList{QStringLiteral("PDF oluşturuldu: ") + yol({}, false),
                       QStringLiteral("Cevap anahtarı oluşturuldu: ") + yol({}, true)};

    // Of six possible lines three remain: A's sheet, A's key and C's sheet. Failed and unattempted
    // files leave no line, not even an empty one.
    QTest::newRow("one sheet and one key failed")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                    dosyalar(QStringLiteral("B"), Yazilamadi, Denenmedi),
                    dosyalar(QStringLiteral("C"), Yazildi, Yazilamadi)}
        << QStringList{QStringLiteral("PDF oluşturuldu: ") + yol(QStringLiteral("A"), false),
                       QStringLiteral("Cevap anahtarı oluşturuldu: ") +
                           yol(QStringLiteral("A"), true),
                       QStringLiteral("PDF oluşturuldu: ") + yol(QStringLiteral("C"), false)};
    QTest::newRow("nothing written")
        << Sonuclar{dosyalar({}, Yazilamadi, Denenmedi)} << QStringList{};
}

void TstYazimRaporu::durum_satirlari() {
    QFETCH(Sonuclar, sonuclar);
    QFETCH(QStringList, satirlar);
    QCOMPARE(yazim_raporu::durum_satirlari(sonuclar), satirlar);
}

// The status line names the first sheet written, the other groups' sheets by what follows the
// shared part, and the keys when every written sheet has its own.
void TstYazimRaporu::yazildi_data() {
    QTest::addColumn<Sonuclar>("sonuclar");
    QTest::addColumn<QString>("metin");

    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    QTest::newRow("a single sheet and key")
        << Sonuclar{dosyalar({}, Yazildi, Yazildi)}
        << QStringLiteral("Yazıldı: Analog_Saat_094512.pdf ve cevap anahtarı");
    QTest::newRow("two groups")
        << iki_grup_yazildi()
        << QStringLiteral("Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf ve cevap "
                          "anahtarları");
    // Only the sheet's path is moved to the second number. The key keeps its 094512 path, which
    // the expected text does not show.
    KagitVeAnahtar ikinci = dosyalar({}, Yazildi, Yazildi);
    ikinci.kagit.dosya_yolu = Klasor + cikti_adi::ad(QStringLiteral("094512_2"), {}, false);
    QTest::newRow("a second set in the same second")
        << Sonuclar{ikinci}
        << QStringLiteral("Yazıldı: Analog_Saat_094512_2.pdf ve cevap anahtarı");
    // The loop takes each group by reference; with a copy the paths would stay at 094512 and the
    // row would repeat the plain two-group case.
    Sonuclar ikinci_gruplar = iki_grup_yazildi();
    for (KagitVeAnahtar &g : ikinci_gruplar)
        g.kagit.dosya_yolu = Klasor + cikti_adi::ad(QStringLiteral("094512_2"), g.grup, false);
    // The shared part now includes the number's suffix, Analog_Saat_094512_2, so group B is still
    // shortened to …_B_Grubu.pdf.
    QTest::newRow("a second set of two groups")
        << ikinci_gruplar
        << QStringLiteral("Yazıldı: Analog_Saat_094512_2_A_Grubu.pdf, …_B_Grubu.pdf ve cevap "
                          "anahtarları");
    // The full name must come from the first sheet written, here B's, not from the first group in
    // the list.
    QTest::newRow("group A's sheet failed, B and C written")
        << Sonuclar{dosyalar(a, Yazilamadi, Denenmedi), dosyalar(b, Yazildi, Yazildi),
                    dosyalar(c, Yazildi, Yazildi)}
        << QStringLiteral("Yazıldı: Analog_Saat_094512_B_Grubu.pdf, …_C_Grubu.pdf ve cevap "
                          "anahtarları");
    // A's key was written, yet one missing key is enough to drop the words about keys for the
    // whole set.
    QTest::newRow("one key of two failed: the keys are not claimed")
        << Sonuclar{dosyalar(a, Yazildi, Yazildi), dosyalar(b, Yazildi, Yazilamadi)}
        << QStringLiteral("Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf");
    QTest::newRow("a sheet without a key asked for")
        << Sonuclar{dosyalar({}, Yazildi, Denenmedi)}
        << QStringLiteral("Yazıldı: Analog_Saat_094512.pdf");
    // An empty text is how the function says that no sheet was written.
    QTest::newRow("nothing written") << Sonuclar{dosyalar({}, Yazilamadi, Denenmedi)} << QString();
}

void TstYazimRaporu::yazildi() {
    QFETCH(Sonuclar, sonuclar);
    QFETCH(QString, metin);
    QCOMPARE(yazim_raporu::yazildi(sonuclar), metin);
}

namespace {

// Two groups written, and beside them the set's class list in the state given.
Sonuclar listeli(KagitDurumu liste) {
    Sonuclar sonuclar = iki_grup_yazildi();
    // The list belongs to the whole set but is carried by the first group's result. first() on the
    // non-const list gives a reference, so the change lands in what is returned.
    durum(sonuclar.first().sinif_listesi,
          Klasor + cikti_adi::sinif_listesi_adi(QStringLiteral("094512")), liste);
    return sonuclar;
}

} // namespace

void TstYazimRaporu::sinifListesi_isNamedInEveryReport() {
    const Sonuclar sonuclar = listeli(Yazildi);
    const QString liste = Klasor + QStringLiteral("Analog_Saat_094512_Sinif_Listesi.pdf");
    QCOMPARE(yazim_raporu::yazildi(sonuclar),
             QStringLiteral("Yazıldı: Analog_Saat_094512_A_Grubu.pdf, …_B_Grubu.pdf ve cevap "
                            "anahtarları; sınıf listesi: Analog_Saat_094512_Sinif_Listesi.pdf"));
    // The class list comes after the lines of all groups, hence last().
    QCOMPARE(yazim_raporu::durum_satirlari(sonuclar).last(),
             QStringLiteral("Sınıf listesi oluşturuldu: ") + liste);
    QVERIFY(yazim_raporu::acilamadi(sonuclar, yazim_raporu::Acilamama::GoruntuleyiciYok)
                .metin.endsWith(QStringLiteral("\n\nSınıf listesi: ") + yerel(liste)));
    QVERIFY(!yazim_raporu::eksikler(sonuclar));
    // Not asked for: nothing of it anywhere.
    const Sonuclar listesiz = listeli(Denenmedi);
    // The search is case-sensitive and uses the lower-case form that the status line has in the
    // middle of its sentence.
    QVERIFY(!yazim_raporu::yazildi(listesiz).contains(QStringLiteral("sınıf")));
    // Two groups with a sheet and a key each make 4 lines; a list that was not asked for must not
    // add a fifth.
    QCOMPARE(yazim_raporu::durum_satirlari(listesiz).size(), 4);
}

void TstYazimRaporu::sinifListesiYazilamadi_isTheMessage() {
    // Both groups are fully written here, so the failed list alone has to raise the message.
    const std::optional<yazim_raporu::Mesaj> mesaj = yazim_raporu::eksikler(listeli(Yazilamadi));
    QVERIFY(mesaj);
    QCOMPARE(mesaj->baslik, QStringLiteral("Sınıf listesi oluşturulamadı"));
    QCOMPARE(mesaj->metin,
             QStringLiteral("Sınıf listesi kaydedilemedi.\n") +
                 klasor_var(Klasor + QStringLiteral("Analog_Saat_094512_Sinif_Listesi.pdf")));
}

// The status line names the folder the files are in, whatever the desktop is called.
void TstYazimRaporu::acilamadi_namesTheFolderWritten() {
    // Only the sheet's path is set. The expected text holds its last two folders, so a fixed
    // Desktop/Çıktılar would fail here.
    KagitVeAnahtar g;
    durum(g.kagit, QStringLiteral("/ev/Masaüstü/Çıktılar/Analog_Saat_094512.pdf"), Yazildi);
    QCOMPARE(yazim_raporu::acilamadi({g}, yazim_raporu::Acilamama::GoruntuleyiciYok).kisa,
             QStringLiteral("PDF açılamadı; dosyalar Masaüstü/Çıktılar klasöründe"));
}

QTEST_MAIN(TstYazimRaporu)
#include "tst_yazim_raporu.moc"
