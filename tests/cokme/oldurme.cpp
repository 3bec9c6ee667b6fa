/*
 * Derives settings, labels and time stamps from a write number, and runs a child program that is
 * killed after a given time. The child and the test both call the same builders, so the number
 * alone tells the test what a finished step should have written. The run first waits for the
 * child's ready line, then sleeps, kills, and collects the numbers reported until then.
 */
#include "oldurme.h"

#include "etkinlikler.h"
#include "saat_turleri.h"

#include <QProcess>
#include <QThread>

namespace oldurme {

namespace {
// Generous, for a loaded machine: only a child that hangs or dies early ever reaches it.
constexpr int BeklemeMs = 60000;
} // namespace

// The number must not be negative, since its remainders serve as list indexes.
CalismaAyarlari kayit(int sira) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.soru_koku = QStringLiteral("kayıt %1").arg(sira);
    a.saat_turu = saat::turler().at(sira % saat::turler().size());
    // Six hexadecimal digits padded with zeros: save 255 gives "#0000ff".
    a.akrep_renk = QStringLiteral("#%1").arg(sira % 0x1000000, 6, 16, QLatin1Char('0'));
    a.saat_sayisi = 1 + sira % 50;
    a.etkinlik = etkinlik::etkinlikler().at(sira % etkinlik::etkinlikler().size());
    // Halving first keeps a count for two saves in a row: 6 and 7 both give 1 + 3 % EnFazla.
    a.grup_sayisi = 1 + sira / 2 % grup::EnFazla;
    return a;
}

CalismaAyarlari kagit_ayarlari() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_sayisi = 50;
    return a;
}

CalismaAyarlari grup_ayarlari(int sira) {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.saat_sayisi = 10;
    a.soru_koku = uretim_etiketi(sira);
    // kagit_ani cycles through three stamps; each stamp gets 2, 3, 4, 2, ... groups in turn.
    a.grup_sayisi = 2 + sira / 3 % 3;
    return a;
}

// The number must stay at the end: the group test chops the 0 off label 0 and searches for the
// rest followed by digits.
QString uretim_etiketi(int sira) {
    return QStringLiteral("Üretim %1").arg(sira);
}

// Writes 0 and 3 both get 09:45:12, so names recur after three writes.
QDateTime kagit_ani(int sira) {
    return QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12 + sira % 3));
}

Sonuc calistir_ve_oldur(const QString &program, const QStringList &argumanlar,
                        std::chrono::microseconds sure, const QProcessEnvironment &ortam) {
    Sonuc sonuc;
    QProcess cocuk;
    cocuk.setProcessEnvironment(ortam);
    cocuk.start(program, argumanlar);
    if (!cocuk.waitForStarted(BeklemeMs)) {
        sonuc.hata = QStringLiteral("başlatılamadı: ") + cocuk.errorString();
        return sonuc;
    }
    // Waits for a whole line, as the output may arrive in pieces. The wait also fails when the
    // child has ended.
    while (!cocuk.canReadLine()) {
        if (!cocuk.waitForReadyRead(BeklemeMs)) {
            cocuk.kill();
            cocuk.waitForFinished(BeklemeMs);
            sonuc.hata =
                QStringLiteral("hazır olmadı: ") + QString::fromUtf8(cocuk.readAllStandardError());
            return sonuc;
        }
    }
    // Taking this line out here keeps it from being counted among the finished steps.
    const QByteArray ilk = cocuk.readLine().trimmed();
    if (ilk != "hazir") {
        cocuk.kill();
        cocuk.waitForFinished(BeklemeMs);
        sonuc.hata = QStringLiteral("beklenmeyen ilk satır: ") + QString::fromUtf8(ilk);
        return sonuc;
    }
    QThread::usleep(sure.count());
    cocuk.kill();
    // The exit status and the last output are complete only once the child has ended.
    cocuk.waitForFinished(BeklemeMs);
    // Only a kill counts; a child that stopped by itself failed at something.
    if (cocuk.exitStatus() != QProcess::CrashExit)
        sonuc.hata = QStringLiteral("kendiliğinden bitti (%1): ").arg(cocuk.exitCode()) +
                     QString::fromUtf8(cocuk.readAllStandardError());
    // A line cut off by the kill is no finished step.
    const QList<QByteArray> satirlar = cocuk.readAllStandardOutput().split('\n');
    // Both "0\n1\n2" and "0\n1\n" give 0 and 1: the part after the last line feed is dropped,
    // whether cut off or empty.
    for (qsizetype i = 0; i + 1 < satirlar.size(); ++i)
        sonuc.satirlar << QString::fromUtf8(satirlar[i]);
    return sonuc;
}

} // namespace oldurme
