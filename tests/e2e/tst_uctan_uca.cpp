#include "ekran_surucusu.h"
#include "erisilebilirlik.h"
#include "goruntuleyici_kaydi.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <poppler-qt6.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <utility>

// The main window's buttons are flat, so they are found by their exact colours. The workbench's
// buttons are drawn with a gradient; only the recall button has a colour nothing else in the
// settings column comes near, so it is the anchor from which the keyboard reaches its neighbours.
namespace {
const QColor tezgah_dugmesi(0x34, 0x98, 0xdb);
const QColor son_ayarlar_dugmesi(0x16, 0xa0, 0x85);
const QString ana_pencere_basligi = QStringLiteral("Morvane v1.0");
const QString tezgah_basligi = QStringLiteral("Saat Üretim Tezgahı");
// Qt's own title of its colour dialog, in Turkish.
const QString renk_diyalogu_basligi = QStringLiteral("Renk Seç");
// Steps forward in the tab order from the recall button.
const int hizli_pdf_adimi = 1;
const int kaydet_adimi = 2;
const int yukle_adimi = 3;
// Back from the recall button: the print, the class list, the hour order, the page grid (only while
// a one-clock exercise is chosen), the group count, the exercise, the clock count, "Rakamlar Önde",
// the numeral style, the clock type, then the colour buttons.
const int grup_sayisi_adimi = -5;
const int saat_turu_adimi = -10;
const int dakika_rengi_adimi = -11;

// The times written as digits ("09:45") on the first `sayfa_sayisi` pages, page by page and
// each page top to bottom, left to right: the order of the clocks, whatever the drawing order.
QStringList rakamla_saatler(const Poppler::Document &belge, int sayfa_sayisi) {
    static const QRegularExpression rakamla(QStringLiteral("^\\d\\d:\\d\\d$"));
    QStringList saatler;
    for (int s = 0; s < sayfa_sayisi; ++s) {
        QList<std::pair<QPointF, QString>> sayfadakiler;
        for (const auto &kutu : belge.page(s)->textList()) {
            if (rakamla.match(kutu->text()).hasMatch())
                sayfadakiler.append({kutu->boundingBox().topLeft().toPoint(), kutu->text()});
        }
        std::sort(sayfadakiler.begin(), sayfadakiler.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        for (const auto &[konum, metin] : sayfadakiler)
            saatler << metin;
    }
    return saatler;
}
} // namespace

class TstUctanUca : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void teacherDesignsSavesRestoresAndPrints();
    void teacherPrintsTwoGroupsOfShowTheTime();
    void teacherPrintsElapsedTime();
    void colourDialog_isTurkishOnAnEnglishSystem();

  private:
    // Waits until the program has printed `satir` as a whole line.
    bool satir_bekle(const QString &satir, int ms = 10000);
    // A sheet the viewer was asked to open and its key, read once the program has reported both;
    // null when it did not.
    struct Belgeler {
        std::unique_ptr<Poppler::Document> kagit;
        std::unique_ptr<Poppler::Document> anahtar;
    };
    Belgeler kagit_ve_anahtar(const QString &kagit_yolu);
    bool tikla(const QRect &alan, const QColor &renk);
    // Whether a window's status line shows `metin`, read as a screen reader reads it; true
    // without looking under Wine, whose programs publish nothing on the accessibility bus.
    bool durum_cubugunda(const QString &metin);
    // Walks the tab order `adim` steps from the focused widget (back when negative).
    bool sekme(int adim);
    // Clicks the recall button, then walks the tab order `adim` steps.
    bool son_ayarlardan_git(int adim);
    // Picks the clock type after the current one.
    bool sonraki_saat_turu();
    // Presses the workbench button `adim` steps after the recall button.
    bool tezgah_dugmesine_bas(int adim);

    QRect tezgah;

    QString evde(const QString &ad) const { return QDir(ev_yolu).filePath(ad); }
    // What the stand-in viewer was asked to open so far, in order.
    QStringList acilanlari_oku() const {
        QFile f(evde(QStringLiteral("acilanlar.txt")));
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }
    // A path the program printed or opened, as this process reaches it.
    QString yerel(const QString &programdaki) const {
        return programdaki.startsWith(program_evi) ? ev_yolu + programdaki.mid(program_evi.size())
                                                   : programdaki;
    }

    // The program's home: a fresh temporary folder, or the one the caller names in MORVANE_EV
    // (the Wine test's profile folder, which the program itself calls MORVANE_PROGRAM_EVI).
    QTemporaryDir ev;
    QString ev_yolu;
    QString program_evi;
    QProcess program;
    QStringList satirlar;
    EkranSurucusu ekran;
    std::unique_ptr<Erisilebilirlik> erisim; // null under Wine
};

void TstUctanUca::initTestCase() {
    QVERIFY(ev.isValid());
    ev_yolu = qEnvironmentVariable("MORVANE_EV", ev.path());
    program_evi = qEnvironmentVariable("MORVANE_PROGRAM_EVI", ev_yolu);
    // A stand-in desktop viewer that only notes which file it was asked to open.
    QVERIFY(QDir(ev_yolu).mkpath(QStringLiteral("bin")));
    QFile goruntuleyici(evde(QStringLiteral("bin/xdg-open")));
    QVERIFY(goruntuleyici.open(QIODevice::WriteOnly));
    goruntuleyici.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$HOME/acilanlar.txt\"\n");
    goruntuleyici.close();
    goruntuleyici.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner);
    // Registered as a PDF program, or the program would not even try to open the sheet.
    QVERIFY(goruntuleyici_kaydi::pdf_goruntuleyicisi_kaydet(
        goruntuleyici_kaydi::kullanici_uygulamalari(ev_yolu)));

    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("HOME"), ev_yolu);
    ortam.remove(QStringLiteral("XDG_DATA_HOME"));
    ortam.insert(QStringLiteral("PATH"),
                 evde(QStringLiteral("bin")) + QLatin1Char(':') + ortam.value("PATH"));
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A system set to English: the program's standard dialogs must still speak Turkish.
    ortam.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ortam.remove(QStringLiteral("LANGUAGE"));
    // The Wine test names the profile folder of its Windows program.
    if (!qEnvironmentVariableIsSet("MORVANE_EV")) {
        erisim = std::make_unique<Erisilebilirlik>();
        QVERIFY2(erisim->baslat(), qPrintable(erisim->hata()));
        erisim->ortama_ekle(ortam);
    }
    program.setProcessEnvironment(ortam);
    program.setWorkingDirectory(ev_yolu);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The installation test points this at an installed copy of the program.
    const QString yol = qEnvironmentVariable("MORVANE_PROGRAMI", QStringLiteral(MORVANE_PROGRAMI));
    program.start(yol, {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    // Every case starts from the open workbench, so that each can also run alone in a program of
    // its own (the Wine test runs them so).
    const auto ana = ekran.pencere_bul(ana_pencere_basligi);
    QVERIFY2(ana, "main window never appeared");
    // A window can be on screen a moment before it takes input (under Wine above all), so the
    // click is repeated until the workbench opens.
    // Only the button row: a focused text box is framed in a blue close to the button's.
    QRect dugme_satiri = *ana;
    dugme_satiri.setTop(ana->top() + ana->height() * 4 / 5);
    std::optional<QRect> tezgah_alani;
    for (int deneme = 0; deneme < 5 && !tezgah_alani; ++deneme) {
        QVERIFY2(tikla(dugme_satiri, tezgah_dugmesi), "no 'Tezgahta Oluştur' button");
        tezgah_alani = ekran.pencere_bul(tezgah_basligi, 4000);
    }
    QVERIFY2(tezgah_alani, "workbench never appeared");
    tezgah = *tezgah_alani;
}

void TstUctanUca::cleanupTestCase() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}

bool TstUctanUca::satir_bekle(const QString &satir, int ms) {
    QDeadlineTimer sure(ms);
    while (!satirlar.contains(satir) && !sure.hasExpired() &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        while (program.canReadLine()) {
            // Windows writes its text-mode line ends as "\r\n".
            QString satir = QString::fromUtf8(program.readLine());
            while (satir.endsWith(QLatin1Char('\n')) || satir.endsWith(QLatin1Char('\r')))
                satir.chop(1);
            satirlar << satir;
        }
    }
    return satirlar.contains(satir);
}

TstUctanUca::Belgeler TstUctanUca::kagit_ve_anahtar(const QString &kagit_yolu) {
    const QString anahtar_yolu = kagit_yolu.chopped(4) + QStringLiteral("_Cevap_Anahtari.pdf");
    if (!satir_bekle(QStringLiteral("PDF oluşturuldu: ") + kagit_yolu) ||
        !satir_bekle(QStringLiteral("Cevap anahtarı oluşturuldu: ") + anahtar_yolu))
        return {};
    return {Poppler::Document::load(yerel(kagit_yolu)),
            Poppler::Document::load(yerel(anahtar_yolu))};
}

bool TstUctanUca::durum_cubugunda(const QString &metin) {
    if (!erisim || erisim->metin_bekle(metin))
        return true;
    qWarning() << "the windows show:" << erisim->metinler();
    return false;
}

bool TstUctanUca::tikla(const QRect &alan, const QColor &renk) {
    const auto nokta = ekran.renk_bul(alan, renk);
    return nokta && ekran.tikla(*nokta, alan.bottomRight() - QPoint(5, 5));
}

bool TstUctanUca::son_ayarlardan_git(int adim) {
    // Only the settings column: the preview's green dial is close to the button's colour.
    QRect ayarlar_sutunu = tezgah;
    ayarlar_sutunu.setWidth(tezgah.width() * 2 / 5);
    return tikla(ayarlar_sutunu, son_ayarlar_dugmesi) && sekme(adim);
}

bool TstUctanUca::sekme(int adim) {
    bool tamam = true;
    for (int i = 0; tamam && i < qAbs(adim); ++i)
        tamam = ekran.tus(adim > 0 ? QStringLiteral("Tab") : QStringLiteral("shift+Tab"));
    return tamam;
}

bool TstUctanUca::sonraki_saat_turu() {
    return son_ayarlardan_git(saat_turu_adimi) && ekran.tus(QStringLiteral("Down"));
}

bool TstUctanUca::tezgah_dugmesine_bas(int adim) {
    return son_ayarlardan_git(adim) && ekran.tus(QStringLiteral("space"));
}

void TstUctanUca::teacherDesignsSavesRestoresAndPrints() {
    const auto satir_var = [this](const QString &satir) {
        if (satir_bekle(satir))
            return true;
        // What the screen showed helps to see which step went wrong.
        ekran.ekran_goruntusu().save(QStringLiteral("uctan_uca_hata.png"));
        qWarning() << "printed so far:" << satirlar << "screen: uctan_uca_hata.png";
        return false;
    };

    // No database yet: recall stays silent and creates nothing.
    QVERIFY(sonraki_saat_turu()); // Tam Saat -> Çeyrek Geçe
    QTest::qWait(300);
    const QString db_yolu = evde(QStringLiteral("saat_sistemi.db"));
    QVERIFY(!QFile::exists(db_yolu));
    QVERIFY(satirlar.isEmpty());
    // The workbench's status line says so all the same.
    QVERIFY(durum_cubugunda(QStringLiteral("Bu saat türü için kayıtlı ayar yok: Tam Saat")));

    QVERIFY(tezgah_dugmesine_bas(kaydet_adimi));
    QVERIFY(satir_var(QStringLiteral("Sistem veritabanına kaydedildi.")));
    QVERIFY(durum_cubugunda(QStringLiteral("Ayarlar kaydedildi: Çeyrek Geçe")));
    QVERIFY(QFile::exists(db_yolu));

    QVERIFY(sonraki_saat_turu()); // Çeyrek Geçe was saved, so this recall finds it; then -> Yarım
    QVERIFY(satir_var(QStringLiteral("Çeyrek Geçe için son ayarlar başarıyla yüklendi.")));
    QVERIFY(durum_cubugunda(QStringLiteral("Son ayarlar getirildi: Çeyrek Geçe (kayıt 1)")));

    QVERIFY(tezgah_dugmesine_bas(yukle_adimi));
    QVERIFY(satir_var(QStringLiteral("Yarım için daha önce kaydedilmiş bir ayar bulunamadı.")));
    QVERIFY(satir_var(QStringLiteral("Ayarlar geri yüklendi.")));
    QVERIFY(durum_cubugunda(QStringLiteral("Geri yüklendi: Çeyrek Geçe (kayıt 1)")));

    // The restore brought back "Çeyrek Geçe": the worksheet must say so.
    const int onceden_acilan = acilanlari_oku().size();
    QVERIFY(tezgah_dugmesine_bas(hizli_pdf_adimi));
    QTRY_VERIFY_WITH_TIMEOUT(acilanlari_oku().size() > onceden_acilan, 10000);
    QCOMPARE(acilanlari_oku().size(), onceden_acilan + 1); // the sheet, not its key
    const QString pdf_yolu = QUrl(acilanlari_oku().at(onceden_acilan)).toLocalFile();
    QVERIFY2(pdf_yolu.startsWith(program_evi + QStringLiteral("/Desktop/Çıktılar/Analog_Saat_")),
             qPrintable(pdf_yolu));

    QVERIFY(satir_var(QStringLiteral("PDF oluşturuldu: ") + pdf_yolu));
    const QString anahtar_yolu = pdf_yolu.chopped(4) + QStringLiteral("_Cevap_Anahtari.pdf");
    QVERIFY(satir_var(QStringLiteral("Cevap anahtarı oluşturuldu: ") + anahtar_yolu));
    QVERIFY(durum_cubugunda(QStringLiteral("Yazıldı: ") + QFileInfo(pdf_yolu).fileName() +
                            QStringLiteral(" ve cevap anahtarı")));
    auto anahtar = Poppler::Document::load(yerel(anahtar_yolu));
    QVERIFY(anahtar);
    QCOMPARE(anahtar->numPages(), 2); // the two clock pages, answered

    auto belge = Poppler::Document::load(yerel(pdf_yolu));
    QVERIFY(belge);
    QCOMPARE(belge->numPages(), 3); // ten clocks: two clock pages and the class list
    // The installation test ships its own pair of font files beside the program.
    const QString beklenen_yazi_tipi = qEnvironmentVariable("MORVANE_BEKLENEN_YAZI_TIPI");
    if (!beklenen_yazi_tipi.isEmpty()) {
        const auto yazi_tipleri = belge->fonts();
        QCOMPARE(yazi_tipleri.size(), 2);
        for (const auto &yazi_tipi : yazi_tipleri)
            QVERIFY2(yazi_tipi.name().startsWith(beklenen_yazi_tipi), qPrintable(yazi_tipi.name()));
    }
    int iki_noktalar = 0;
    for (int s = 0; s < 2; ++s) {
        const auto metinler = belge->page(s)->textList();
        for (const auto &kutu : metinler)
            iki_noktalar += kutu->text() == QLatin1String(":");
        QVERIFY(belge->page(s)->text(QRectF()).contains(QStringLiteral("KONU: ÇEYREK GEÇE")));
    }
    QCOMPARE(iki_noktalar, 10); // one answer box per clock

    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(db_yolu.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
             SQLITE_OK);
    sqlite3_stmt *ifade = nullptr;
    QCOMPARE(
        sqlite3_prepare_v2(db, "SELECT saat_turu, saat_sayisi FROM ayarlar", -1, &ifade, nullptr),
        SQLITE_OK);
    QCOMPARE(sqlite3_step(ifade), SQLITE_ROW);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(ifade, 0))),
             QStringLiteral("Çeyrek Geçe"));
    QCOMPARE(sqlite3_column_int(ifade, 1), 10);
    QCOMPARE(sqlite3_step(ifade), SQLITE_DONE);
    sqlite3_finalize(ifade);
    sqlite3_close(db);

    QCOMPARE(program.state(), QProcess::Running);
}

// "Saati Göster" for two groups: each group's sheet shows the times in digits in its boxes and
// its key answers the same clocks; the groups' times differ.
void TstUctanUca::teacherPrintsTwoGroupsOfShowTheTime() {
    // Clicking the recall button recalls the type's design, so everything after it is keyboard.
    const int onceden_acilan = acilanlari_oku().size();
    QVERIFY(son_ayarlardan_git(grup_sayisi_adimi));
    QVERIFY(ekran.tus(QStringLiteral("Up"))); // 1 -> 2 groups
    QVERIFY(sekme(-1));
    QVERIFY(ekran.tus(QStringLiteral("Down"))); // Saati Oku -> Saati Göster
    // The group count, the page grid, the hour order, the class list, the print, recall, quick PDF.
    QVERIFY(sekme(7));
    QVERIFY(ekran.tus(QStringLiteral("space")));

    // Both groups' sheets are opened, keys are not. Four files, each forced to disk, take a
    // while under Wine on a machine busy with the rest of the suite.
    QTRY_VERIFY_WITH_TIMEOUT(acilanlari_oku().size() >= onceden_acilan + 2, 30000);
    const QStringList acilan_yollar = acilanlari_oku().mid(onceden_acilan);
    QCOMPARE(acilan_yollar.size(), 2);

    QList<QStringList> grup_saatleri;
    for (int g = 0; g < 2; ++g) {
        const QString harf(QChar(u'A' + g));
        const QString kagit_yolu = QUrl(acilan_yollar.at(g)).toLocalFile();
        QVERIFY2(
            kagit_yolu.startsWith(program_evi + QStringLiteral("/Desktop/Çıktılar/Analog_Saat_")),
            qPrintable(kagit_yolu));
        QVERIFY2(kagit_yolu.endsWith(QLatin1Char('_') + harf + QStringLiteral("_Grubu.pdf")),
                 qPrintable(kagit_yolu));
        const auto [kagit, anahtar] = kagit_ve_anahtar(kagit_yolu);
        QVERIFY(kagit && anahtar);
        QCOMPARE(kagit->numPages(), 3);
        QCOMPARE(anahtar->numPages(), 2);
        for (int s = 0; s < 2; ++s) {
            for (const auto *belge : {kagit.get(), anahtar.get()})
                QVERIFY(belge->page(s)->text(QRectF()).contains(harf + QStringLiteral(" GRUBU")));
        }
        const QStringList saatler = rakamla_saatler(*kagit, 2);
        QCOMPARE(saatler.size(), 10); // one time per clock, in its box
        QCOMPARE(rakamla_saatler(*anahtar, 2), saatler);
        grup_saatleri << saatler;
    }
    QCOMPARE(acilan_yollar.at(0).chopped(12), acilan_yollar.at(1).chopped(12)); // one hhmmss
    QVERIFY(grup_saatleri.at(0) != grup_saatleri.at(1));
    QCOMPARE(program.state(), QProcess::Running);
}

// "Geçen Süreyi Bul" for ten questions: two clocks a question, three to a page; the pupil's sheet
// asks for the span, the key gives both clocks' times.
void TstUctanUca::teacherPrintsElapsedTime() {
    const int onceden_acilan = acilanlari_oku().size();
    QVERIFY(son_ayarlardan_git(grup_sayisi_adimi)); // the recall brings back one group
    QVERIFY(sekme(-1));
    for (int i = 0; i < 4; ++i) // Saati Oku -> ... -> Geçen Süreyi Bul
        QVERIFY(ekran.tus(QStringLiteral("Down")));
    // The page grid is not offered to an elapsed-time exercise: Tab passes it by.
    // The group count, the hour order, the class list, the print, recall, quick PDF.
    QVERIFY(sekme(6));
    QVERIFY(ekran.tus(QStringLiteral("space")));

    QTRY_VERIFY_WITH_TIMEOUT(acilanlari_oku().size() > onceden_acilan, 10000);
    const QString kagit_yolu = QUrl(acilanlari_oku().at(onceden_acilan)).toLocalFile();
    const auto [kagit, anahtar] = kagit_ve_anahtar(kagit_yolu);
    QVERIFY(kagit && anahtar);
    QCOMPARE(kagit->numPages(), 5); // 3 + 3 + 3 + 1 questions and the class list
    QCOMPARE(anahtar->numPages(), 4);
    const QString ilk_sayfa = kagit->page(0)->text(QRectF()).simplified();
    for (const QString &metin :
         {QStringLiteral("geçen süreyi bulalım"), QStringLiteral("Başlangıç"),
          QStringLiteral("Bitiş"), QStringLiteral("Geçen süre"),
          QStringLiteral("....... saat ....... dakika")})
        QVERIFY2(ilk_sayfa.contains(metin), qPrintable(metin));
    QVERIFY(rakamla_saatler(*kagit, 4).isEmpty());
    QCOMPARE(rakamla_saatler(*anahtar, 4).size(), 20); // both clocks of every question
    QCOMPARE(program.state(), QProcess::Running);
}

void TstUctanUca::colourDialog_isTurkishOnAnEnglishSystem() {
    QVERIFY(tezgah_dugmesine_bas(dakika_rengi_adimi));
    const auto diyalog = ekran.pencere_bul(renk_diyalogu_basligi);
    QVERIFY2(diyalog, "no colour dialog titled 'Renk Seç'");
    // Without a window manager keys go to the window under the pointer; its corner is margin.
    const QPoint kose = diyalog->topLeft() + QPoint(3, 3);
    QVERIFY(ekran.tikla(kose, kose));
    QVERIFY(ekran.tus(QStringLiteral("Escape")));
    // Under Wine the dialog takes a second or two to go.
    QTRY_VERIFY2_WITH_TIMEOUT(!ekran.pencere_bul(renk_diyalogu_basligi, 0),
                              "colour dialog did not close", 10000);
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_MAIN(TstUctanUca)
#include "tst_uctan_uca.moc"
