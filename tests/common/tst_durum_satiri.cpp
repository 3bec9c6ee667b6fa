#include "bildirim.h"
#include "durum_cocugu.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// How long a step that should finish at once may take before the test counts it as stuck.
constexpr int TakilmaMs = 10000;

// A pipe that standard output can be pointed at, with a thread of the test's that reads it once
// asked. Nothing is asserted while standard output is the pipe: the test log goes there too.
class BoruCikisi {
  public:
    BoruCikisi() { hazir_ = ::pipe(uclar) == 0; }
    ~BoruCikisi() {
        geri_al();
        if (okuyucu)
            okuyucu->wait();
        for (int &uc : uclar) {
            if (uc >= 0)
                ::close(uc);
        }
    }
    Q_DISABLE_COPY_MOVE(BoruCikisi)

    bool hazir() const { return hazir_; }
    int yazma_ucu() const { return uclar[1]; }

    // Nobody will ever read: writes get EPIPE.
    void okuma_ucunu_kapat() { kapat(uclar[0]); }

    void yonlendir() {
        // Lines queued before belong to the output of before.
        durum_bekle();
        std::fflush(stdout);
        eski = ::dup(STDOUT_FILENO);
        ::dup2(uclar[1], STDOUT_FILENO);
    }

    void okumaya_basla() {
        okuyucu.reset(QThread::create([this] {
            char tampon[4096];
            ssize_t n;
            while ((n = ::read(uclar[0], tampon, sizeof tampon)) > 0)
                okunan.append(tampon, n);
        }));
        okuyucu->start();
    }

    // Points standard output back, closes the write end and returns all the reader got by the
    // end of the pipe; `tamam` tells whether that end came in time.
    QByteArray bitir(bool &tamam) {
        geri_al();
        kapat(uclar[1]);
        tamam = okuyucu && okuyucu->wait(QDeadlineTimer(TakilmaMs));
        return tamam ? okunan : QByteArray();
    }

  private:
    void geri_al() {
        if (eski < 0)
            return;
        ::dup2(eski, STDOUT_FILENO);
        kapat(eski);
    }
    static void kapat(int &uc) {
        ::close(uc);
        uc = -1;
    }

    int uclar[2] = {-1, -1};
    bool hazir_ = false;
    int eski = -1;
    std::unique_ptr<QThread> okuyucu;
    QByteArray okunan;
};

QByteArray satirlar(const QStringList &liste) {
    QByteArray sonuc;
    for (const QString &satir : liste)
        sonuc += satir.toUtf8() + '\n';
    return sonuc;
}

} // namespace

class TstDurumSatiri : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fullPipe_callerNeverWaits_thenAReaderGetsEveryKeptLineInOrderAndTheDroppedCount();
    void closedPipe_lineIsLostWithoutEndingTheProcess();
    void exit_givesQueuedLinesToAReaderThatReads();
    void exit_doesNotWaitForAReaderThatNeverReads();
};

// A terminal paused with Ctrl-S or a launcher's pipe nobody drains: the write would block.
void TstDurumSatiri::
    fullPipe_callerNeverWaits_thenAReaderGetsEveryKeptLineInOrderAndTheDroppedCount() {
    BoruCikisi boru;
    QVERIFY(boru.hazir());
    const qint64 dolgu = durum_cocugu::boruyu_doldur(boru.yazma_ucu());
    QVERIFY(dolgu > 0);

    // Far more lines than the queue holds. The caller works in a thread of the test's, so that a
    // caller that blocks fails the test instead of hanging it.
    constexpr int Deneme = 4 * DurumKuyruguBoyu;
    std::vector<char> kabul(Deneme);
    QStringList okunanlar;
    for (int i = 0; i < DurumKuyruguBoyu; ++i)
        okunanlar << QStringLiteral("okunurken %1: çeyrek geçe").arg(i);
    bool okunanlar_kabul = true;

    boru.yonlendir();
    std::unique_ptr<QThread> cagiran(QThread::create([&kabul] {
        for (int i = 0; i < Deneme; ++i)
            kabul[i] = durum_yaz(QStringLiteral("dolu %1: yarım").arg(i));
    }));
    cagiran->start();
    const bool dondu = cagiran->wait(QDeadlineTimer(TakilmaMs));
    // Someone starts reading; a caller that was stuck gets free again.
    boru.okumaya_basla();
    cagiran->wait();
    const bool ilkler_cikti = durum_bekle();
    for (const QString &satir : okunanlar)
        okunanlar_kabul = durum_yaz(satir) && okunanlar_kabul;
    const bool sonlar_cikti = durum_bekle();
    bool okuma_bitti = false;
    const QByteArray gelen = boru.bitir(okuma_bitti);

    QVERIFY2(dondu, "durum_yaz blocked on a full pipe");
    QVERIFY(ilkler_cikti);
    QVERIFY(sonlar_cikti);
    QVERIFY(okuma_bitti);

    // The queue filled up, one line was in the writer's hands, the rest were dropped.
    QStringList tutulan;
    for (int i = 0; i < Deneme; ++i) {
        if (kabul[i])
            tutulan << QStringLiteral("dolu %1: yarım").arg(i);
    }
    QVERIFY2(tutulan.size() >= DurumKuyruguBoyu && tutulan.size() <= DurumKuyruguBoyu + 1,
             qPrintable(QString::number(tutulan.size())));
    // While someone reads, nothing is dropped: every line whole, in the order given. Each run of
    // dropped lines is counted in a line of its own before the next line kept: usually one run,
    // but two when the writer took its first line only after the queue had filled.
    QVERIFY(okunanlar_kabul);
    QVERIFY(gelen.startsWith(QByteArray(dolgu, '.')));
    const QStringList cikanlar =
        QString::fromUtf8(gelen.mid(dolgu)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression sayac(
        QStringLiteral("^Çıktı okunmadığı için (\\d+) durum satırı yazılamadı\\.$"));
    QStringList kalanlar;
    qsizetype dusen = 0;
    for (const QString &satir : cikanlar) {
        if (const QRegularExpressionMatch m = sayac.match(satir); m.hasMatch())
            dusen += m.captured(1).toLongLong();
        else
            kalanlar << satir;
    }
    QCOMPARE(kalanlar, tutulan + okunanlar);
    QCOMPARE(dusen, Deneme - tutulan.size());
    // The last count stands right before the first line written while someone reads.
    QVERIFY(cikanlar.at(cikanlar.indexOf(okunanlar.first()) - 1).contains(sayac));
}

void TstDurumSatiri::closedPipe_lineIsLostWithoutEndingTheProcess() {
    {
        BoruCikisi boru;
        QVERIFY(boru.hazir());
        boru.okuma_ucunu_kapat();
        boru.yonlendir();
        const bool kuyrukta = durum_yaz(QStringLiteral("Sistem veritabanına kaydedildi."));
        const bool cikti = durum_bekle();
        bool okuma_bitti = false;
        boru.bitir(okuma_bitti);
        // Still here: the write failed instead of SIGPIPE ending the process.
        QVERIFY(kuyrukta);
        QVERIFY(cikti);
    }
    // The writer carries on with the next reader.
    BoruCikisi boru;
    QVERIFY(boru.hazir());
    boru.yonlendir();
    boru.okumaya_basla();
    const bool kuyrukta = durum_yaz(QStringLiteral("çıktı yine yazılıyor"));
    durum_bekle();
    bool okuma_bitti = false;
    const QByteArray gelen = boru.bitir(okuma_bitti);
    QVERIFY(kuyrukta);
    QVERIFY(okuma_bitti);
    QCOMPARE(gelen, QByteArray("çıktı yine yazılıyor\n"));
}

void TstDurumSatiri::exit_givesQueuedLinesToAReaderThatReads() {
    QProcess cocuk;
    cocuk.start(QStringLiteral(DURUM_COCUGU), {QStringLiteral("okunan")});
    QVERIFY2(cocuk.waitForFinished(TakilmaMs), qPrintable(cocuk.errorString()));
    QCOMPARE(cocuk.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cocuk.exitCode(), 0);

    QStringList beklenen;
    for (int i = 0; i < durum_cocugu::SatirSayisi; ++i)
        beklenen << durum_cocugu::satir(i);
    const QByteArray gelen = cocuk.readAllStandardOutput();
    QCOMPARE(gelen.count('\n'), beklenen.size());
    QVERIFY(gelen == satirlar(beklenen));
}

void TstDurumSatiri::exit_doesNotWaitForAReaderThatNeverReads() {
    QProcess cocuk;
    cocuk.start(QStringLiteral(DURUM_COCUGU), {QStringLiteral("okunmayan")});
    QVERIFY2(cocuk.waitForFinished(TakilmaMs), "the exit waited on a reader that never reads");
    QCOMPARE(cocuk.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cocuk.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstDurumSatiri)
#include "tst_durum_satiri.moc"
