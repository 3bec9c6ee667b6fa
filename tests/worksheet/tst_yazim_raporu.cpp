// The texts of one click's writing, built without the window from results made up here: the
// message for what could not be written or removed, the no-viewer message and the status lines.

#include "cikti_adlari.h"
#include "yazim_raporu.h"

#include <QDir>
#include <QTest>

namespace {

using Sonuclar = QList<KagitVeAnahtar>;
// The trailing slash is needed, because yol() simply appends the file name. The folder is only
// text here; nothing is written to it.
const QString Klasor = QStringLiteral("/ev/Desktop/Çıktılar/");

// The name comes from the program's own naming function, so these expectations follow a change of
// the naming scheme. An empty group stands for a set with a single sheet.
QString yol(const QString &grup, bool anahtar) {
    return Klasor + cikti_adi::ad(QStringLiteral("094512"), grup, anahtar);
}

// Message texts show paths with the platform's separators, so their expected values go through
// this. The status lines are expected with the path as it is stored.
QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

// The same text serves as the error given to a failed result and as part of the expected message,
// which checks that the report passes the error on unchanged. Inside this function the parameter
// hides the function yol().
QString klasor_var(const QString &yol) {
    return QStringLiteral("PDF dosyası yazılamadı: %1 (bu adda bir klasör var).").arg(yerel(yol));
}

void durum(KagitSonucu &k, const QString &dosya, KagitDurumu d) {
    k.dosya_yolu = dosya;
    k.durum = d;
    // Only a failed file carries an error text. A file that was not tried still gets its path, so
    // a report that listed it by mistake would show up in the comparison.
    if (d == KagitDurumu::Yazilamadi)
        k.hata = klasor_var(dosya);
}

// One group's results: its sheet and key as given, a failure standing as a folder in the way.
KagitVeAnahtar dosyalar(const QString &harf, KagitDurumu kagit, KagitDurumu anahtar) {
    // The lists of earlier files, removed or not, keep their defaults; rows that need them fill
    // them in afterwards.
    KagitVeAnahtar g;
    g.grup = harf;
    durum(g.kagit, yol(harf, false), kagit);
    durum(g.anahtar, yol(harf, true), anahtar);
    return g;
}

constexpr KagitDurumu Yazildi = KagitDurumu::Yazildi;
constexpr KagitDurumu Yazilamadi = KagitDurumu::Yazilamadi;
// Used for a key that was never attempted, as in the rows where the sheet itself failed.
constexpr KagitDurumu Denenmedi = KagitDurumu::Denenmedi;

Sonuclar iki_grup_yazildi() {
    return {dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
            dosyalar(QStringLiteral("B"), Yazildi, Yazildi)};
}

} // namespace

// Lets the result lists and the reason travel through the data tables. It has to stand at global
// scope and before the first addColumn or QFETCH of these types.
Q_DECLARE_METATYPE(Sonuclar)
Q_DECLARE_METATYPE(yazim_raporu::Acilamama)

class TstYazimRaporu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test finds the table of a test by the _data suffix and runs the test once per row, so the
    // two slots must be renamed together.
    void eksikler_data();
    void eksikler();
    void acilamadi_data();
    void acilamadi();
    void durum_satirlari_data();
    void durum_satirlari();
};

void TstYazimRaporu::eksikler_data() {
    QTest::addColumn<Sonuclar>("sonuclar");
    QTest::addColumn<QString>("baslik"); // empty: no message at all
    QTest::addColumn<QString>("metin");

    QTest::newRow("everything written") << iki_grup_yazildi() << QString() << QString();

    // Without a group letter the message is the sheet's error alone. The untried key gets no
    // sentence of its own.
    QTest::newRow("the single sheet failed")
        << Sonuclar{dosyalar({}, Yazilamadi, Denenmedi)} << QStringLiteral("PDF oluşturulamadı")
        << klasor_var(yol({}, false));

    const QString b = QStringLiteral("B");
    // The key was not tried once its sheet failed, so the two are reported missing together and
    // only the sheet's error is shown. The closing sentence is there because A and C were written.
    QTest::newRow("group B's sheet failed among three")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                    dosyalar(b, Yazilamadi, Denenmedi),
                    dosyalar(QStringLiteral("C"), Yazildi, Yazildi)}
        << QStringLiteral("PDF oluşturulamadı")
        << QStringLiteral("B grubunun çalışma kâğıdı ve cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol(b, false)) +
               QStringLiteral("\n\nDiğer grupların dosyaları kaydedildi.");

    // The heading names the key, not the PDF, since the sheet itself was saved.
    QTest::newRow("group B's key failed among two")
        << Sonuclar{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                    dosyalar(b, Yazildi, Yazilamadi)}
        << QStringLiteral("Cevap anahtarı oluşturulamadı")
        << QStringLiteral("B grubunun çalışma kâğıdı kaydedildi, cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol(b, true)) +
               QStringLiteral("\n\nDiğer grupların dosyaları kaydedildi.");

    // The removed earlier key bears the path the new key should have had. Its line follows the
    // error after a single line break, as part of the same failure, and with one group there is no
    // sentence about others.
    KagitVeAnahtar silinen = dosyalar({}, Yazildi, Yazilamadi);
    silinen.silinen_eski_anahtar = yol({}, true);
    QTest::newRow("the key failed after an earlier key was removed")
        << Sonuclar{silinen} << QStringLiteral("Cevap anahtarı oluşturulamadı")
        << QStringLiteral("Çalışma kâğıdı kaydedildi, cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol({}, true)) +
               QStringLiteral("\nAynı adı taşıyan önceki bir cevap anahtarı, yeni kâğıdın "
                              "anahtarı sanılmasın diye silindi: ") +
               yerel(yol({}, true));

    // Both groups are complete, yet a message is still due: files of a group C remain in the
    // folder beside the new A and B. Each gets the full sentence, separated by a blank line.
    Sonuclar silinemeyen = iki_grup_yazildi();
    silinemeyen.first().silinemeyen_eskiler = {yol(QStringLiteral("C"), false),
                                               yol(QStringLiteral("C"), true)};
    const QString silinemedi =
        QStringLiteral("Adında aynı saat bulunan eski bir dosya silinemedi; başka bir program "
                       "açık tutuyor olabilir. Bu tıklamanın dosyalarından değildir: ");
    QTest::newRow("two earlier files could not be removed, all written")
        << silinemeyen << QStringLiteral("Eski dosya silinemedi")
        << silinemedi + yerel(yol(QStringLiteral("C"), false)) + QStringLiteral("\n\n") +
               silinemedi + yerel(yol(QStringLiteral("C"), true));

    // With both kinds of trouble the failed sheet decides the heading and comes first; the file
    // that could not be removed is named last.
    Sonuclar ikisi{dosyalar(QStringLiteral("A"), Yazilamadi, Denenmedi),
                   dosyalar(b, Yazildi, Yazildi)};
    ikisi.first().silinemeyen_eskiler = {yol({}, false)};
    QTest::newRow("group A failed and an earlier file could not be removed")
        << ikisi << QStringLiteral("PDF oluşturulamadı")
        << QStringLiteral("A grubunun çalışma kâğıdı ve cevap anahtarı kaydedilemedi.\n") +
               klasor_var(yol(QStringLiteral("A"), false)) +
               QStringLiteral("\n\nDiğer grupların dosyaları kaydedildi.\n\n") + silinemedi +
               yerel(yol({}, false));
}

void TstYazimRaporu::eksikler() {
    QFETCH(Sonuclar, sonuclar);
    QFETCH(QString, baslik);
    QFETCH(QString, metin);
    const std::optional<yazim_raporu::Mesaj> mesaj = yazim_raporu::eksikler(sonuclar);
    // An empty heading in the table means that no message may be returned at all.
    QCOMPARE(mesaj.has_value(), !baslik.isEmpty());
    // The comparisons below dereference the optional, so the rows without a message end here.
    if (!mesaj)
        return;
    QCOMPARE(mesaj->baslik, baslik);
    QCOMPARE(mesaj->metin, metin);
}

void TstYazimRaporu::acilamadi_data() {
    QTest::addColumn<Sonuclar>("yazilanlar");
    QTest::addColumn<yazim_raporu::Acilamama>("neden");
    QTest::addColumn<QString>("metin");

    const QString yok = QStringLiteral("bu bilgisayarda PDF dosyalarını açabilen bir program "
                                       "bulunamadı.");
    // The call to arg() binds tighter than the plus signs, so it fills only the literal it
    // follows. Given all four paths at once, it replaces the markers in one pass and does not look
    // for markers inside the paths.
    QTest::newRow("no viewer, two groups")
        << iki_grup_yazildi() << yazim_raporu::Acilamama::GoruntuleyiciYok
        << QStringLiteral("Çalışma kâğıtları ve cevap anahtarları kaydedildi, ama ") + yok +
               QStringLiteral("\n\nA grubu:\nÇalışma kâğıdı: %1\nCevap anahtarı: %2"
                              "\n\nB grubu:\nÇalışma kâğıdı: %3\nCevap anahtarı: %4")
                   .arg(yerel(yol(QStringLiteral("A"), false)),
                        yerel(yol(QStringLiteral("A"), true)),
                        yerel(yol(QStringLiteral("B"), false)),
                        yerel(yol(QStringLiteral("B"), true)));
    // One unnamed group turns the opening into the singular and drops the group headings.
    QTest::newRow("no viewer, a single sheet and key")
        << Sonuclar{dosyalar({}, Yazildi, Yazildi)} << yazim_raporu::Acilamama::GoruntuleyiciYok
        << QStringLiteral("Çalışma kâğıdı ve cevap anahtarı kaydedildi, ama ") + yok +
               QStringLiteral("\n\nÇalışma kâğıdı: %1\nCevap anahtarı: %2")
                   .arg(yerel(yol({}, false)), yerel(yol({}, true)));
    // The failed key is neither mentioned nor listed: the message covers only files that exist to
    // be opened by hand.
    QTest::newRow("the viewer would not start, a sheet whose key failed")
        << Sonuclar{dosyalar({}, Yazildi, Yazilamadi)} << yazim_raporu::Acilamama::Baslatilamadi
        << QStringLiteral("Çalışma kâğıdı kaydedildi, ama varsayılan PDF görüntüleyici "
                          "başlatılamadı.\n\nÇalışma kâğıdı: ") +
               yerel(yol({}, false));
    // A key that was not tried and one that failed are left out alike, so the opening speaks of
    // sheets only, in the plural for two groups.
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
    const yazim_raporu::Mesaj mesaj = yazim_raporu::acilamadi(yazilanlar, neden);
    // The heading is the same for both reasons; only the text tells them apart.
    QCOMPARE(mesaj.baslik, QStringLiteral("PDF açılamadı"));
    QCOMPARE(mesaj.metin, metin);
}

void TstYazimRaporu::durum_satirlari_data() {
    QTest::addColumn<Sonuclar>("sonuclar");
    QTest::addColumn<QStringList>("satirlar");

    QTest::newRow("a single sheet and key")
        << Sonuclar{dosyalar({}, Yazildi, Yazildi)}
        << QStringList{QStringLiteral("PDF oluşturuldu: ") + yol({}, false),
                       QStringLiteral("Cevap anahtarı oluşturuldu: ") + yol({}, true)};

    // A is complete, B has nothing and C has only its sheet, so the written files give 2 + 0 + 1
    // lines. The two removed files come before them, five lines in all.
    Sonuclar silinenli{dosyalar(QStringLiteral("A"), Yazildi, Yazildi),
                       dosyalar(QStringLiteral("B"), Yazilamadi, Denenmedi),
                       dosyalar(QStringLiteral("C"), Yazildi, Yazilamadi)};
    silinenli.first().silinen_eskiler = {yol(QStringLiteral("D"), false),
                                         yol(QStringLiteral("D"), true)};
    const QString silindi = QStringLiteral("Adında aynı saat bulunan eski dosya silindi: ");
    QTest::newRow("earlier files removed, one sheet and one key failed")
        << silinenli
        << QStringList{
               silindi + yol(QStringLiteral("D"), false), silindi + yol(QStringLiteral("D"), true),
               QStringLiteral("PDF oluşturuldu: ") + yol(QStringLiteral("A"), false),
               QStringLiteral("Cevap anahtarı oluşturuldu: ") + yol(QStringLiteral("A"), true),
               QStringLiteral("PDF oluşturuldu: ") + yol(QStringLiteral("C"), false)};
    // Failures leave no status line; they are the business of eksikler().
    QTest::newRow("nothing written")
        << Sonuclar{dosyalar({}, Yazilamadi, Denenmedi)} << QStringList{};
}

void TstYazimRaporu::durum_satirlari() {
    QFETCH(Sonuclar, sonuclar);
    QFETCH(QStringList, satirlar);
    // Comparing the whole list checks the order and the number of lines as well as their texts.
    QCOMPARE(yazim_raporu::durum_satirlari(sonuclar), satirlar);
}

QTEST_MAIN(TstYazimRaporu)
#include "tst_yazim_raporu.moc"
