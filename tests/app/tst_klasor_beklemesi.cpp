// A click on "PDF Yaz" while another copy of the program holds the output folder: the windows
// go on answering during the wait (a timer fires, the status line says what is awaited, the
// cursor shows it is busy), further clicks start no second write, and the write then succeeds
// once the other copy lets go, or fails after the wait with the message it has always given.

#include "analog_saat_sistemi.h"
#include "bildirim.h"
#include "goruntuleyici_kaydi.h"
#include "klasor_kilidi.h"

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString KilitTutan = QStringLiteral(KILIT_TUTAN);
constexpr int BeklemeMs = 60000;

// What the windows showed while the write waited.
struct Bekleyiste {
    int tik = 0;
    QString durum;
    bool mesgul_imleci = false;
};

} // namespace

class TstKlasorBeklemesi : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> ev;
    QStringList kutular;

  private Q_SLOTS:
    void initTestCase() {
        mesaj_kutusu_degistir(
            [this](const QString &, const QString &metin) { kutular.append(metin); });
    }
    void init() {
        ev = std::make_unique<QTemporaryDir>();
        QVERIFY(ev->isValid());
        QVERIFY(goruntuleyici_kaydi::ev_hazirla(ev->path()));
        kutular.clear();
    }
    void cleanup() { KlasorKilidi::bekleme_ayarla(10s); }

    void bekleyenYazim_keepsTheWindowsAnswering_data();
    void bekleyenYazim_keepsTheWindowsAnswering();
};

void TstKlasorBeklemesi::bekleyenYazim_keepsTheWindowsAnswering_data() {
    QTest::addColumn<bool>("tezgahtan");
    QTest::addColumn<bool>("birakir");
    QTest::newRow("main window, the other copy lets go") << false << true;
    QTest::newRow("workbench, the other copy lets go") << true << true;
    QTest::newRow("main window, the other copy holds on") << false << false;
}

void TstKlasorBeklemesi::bekleyenYazim_keepsTheWindowsAnswering() {
    QFETCH(bool, tezgahtan);
    QFETCH(bool, birakir);
    const QDir cikti(ev->filePath(QStringLiteral("Desktop/Çıktılar")));
    QVERIFY(cikti.mkpath(QStringLiteral(".")));
    QProcess diger;
    diger.start(KilitTutan, {cikti.path()});
    while (!diger.canReadLine())
        QVERIFY2(diger.waitForReadyRead(BeklemeMs), qPrintable(diger.readAllStandardError()));
    QCOMPARE(diger.readLine().trimmed(), QByteArray("tutuyor"));

    const QDateTime an(QDate(2025, 3, 7), QTime(9, 45, 12));
    AnalogSaatSistemi p([an] { return an; });
    QStringList acilanlar;
    p.dosya_ac = [&acilanlar](const QString &yol) {
        acilanlar << yol;
        return true;
    };
    QPushButton *dugme = tezgahtan ? p.mutfak->btn_hizli_pdf : p.btn_pdf;
    QStatusBar *cubuk = tezgahtan ? p.mutfak->durum_cubugu : p.durum_cubugu;
    if (!birakir)
        KlasorKilidi::bekleme_ayarla(300ms);

    Bekleyiste goruldu;
    QTimer gozcu;
    gozcu.setInterval(10);
    connect(&gozcu, &QTimer::timeout, this, [&] {
        if (++goruldu.tik == 1) {
            goruldu.durum = cubuk->currentMessage();
            const QCursor *imlec = QGuiApplication::overrideCursor();
            goruldu.mesgul_imleci = imlec && imlec->shape() == Qt::WaitCursor;
            // The teacher, impatient, clicks both buttons again.
            p.btn_pdf->click();
            p.mutfak->btn_hizli_pdf->click();
        } else if (goruldu.tik == 5 && birakir) {
            diger.write("birak\n");
        }
    });
    gozcu.start();
    dugme->click();
    gozcu.stop();

    QVERIFY(goruldu.tik >= (birakir ? 5 : 1));
    QCOMPARE(goruldu.durum, QStringLiteral("Başka bir Morvane penceresinin yazması bekleniyor…"));
    QVERIFY(goruldu.mesgul_imleci);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    const QStringList dosyalar = cikti.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (birakir) {
        QCOMPARE(cubuk->currentMessage(),
                 QStringLiteral("Yazıldı: Analog_Saat_094512.pdf ve cevap anahtarı"));
        QCOMPARE(dosyalar, QStringList({QStringLiteral("Analog_Saat_094512.pdf"),
                                        QStringLiteral("Analog_Saat_094512_Cevap_Anahtari.pdf")}));
        QCOMPARE(acilanlar, QStringList{cikti.filePath(QStringLiteral("Analog_Saat_094512.pdf"))});
        QVERIFY2(kutular.isEmpty(), qPrintable(kutular.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(kutular.size(), 1);
        QVERIFY2(kutular[0].contains(QStringLiteral("klasöre başka bir Morvane penceresi yazıyor; "
                                                    "biraz sonra yeniden deneyin")),
                 qPrintable(kutular[0]));
        QCOMPARE(dosyalar, QStringList{QStringLiteral(".morvane-yazim-kilidi")});
        QVERIFY(acilanlar.isEmpty());
        diger.write("birak\n");
    }
    // It may have ended during the wait already, its end seen there.
    QVERIFY(diger.state() == QProcess::NotRunning || diger.waitForFinished(BeklemeMs));
    QCOMPARE(diger.exitCode(), 0);
}

QTEST_MAIN(TstKlasorBeklemesi)
#include "tst_klasor_beklemesi.moc"
