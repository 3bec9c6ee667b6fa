// A real write of four groups, watched through its system calls under strace: every file of the
// set is on the disk before it takes its name (or, copied where the folder has no way to move
// it, before it is closed), and the folder is synced after the set's last file, so that a power
// cut leaves each sheet whole or absent.

#include "cikti_adlari.h"
#include "dosya_engeli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

const QString Strace = QStringLiteral(STRACE);
const QString Cocuk = QStringLiteral(IKI_KOPYA_COCUGU);
constexpr int BeklemeMs = 60000;

struct Cagri {
    QString ad;
    QString argumanlar;
    qint64 sonuc;
};

// A string of strace -x: bytes outside ASCII come as \xHH (with -x strace writes every byte of
// such a string so).
QString cozulmus(const QString &dizgi) {
    QByteArray bayt;
    for (qsizetype i = 0; i < dizgi.size(); ++i) {
        if (dizgi.mid(i, 2) == QLatin1String("\\x")) {
            bayt += char(dizgi.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            bayt += dizgi.at(i).toLatin1();
        }
    }
    return QString::fromUtf8(bayt);
}

// The quoted strings among a call's arguments: its paths.
QStringList dizgiler(const QString &argumanlar) {
    static const QRegularExpression tirnakli(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList sonuc;
    for (const QRegularExpressionMatch &m : tirnakli.globalMatch(argumanlar))
        sonuc << cozulmus(m.captured(1));
    return sonuc;
}

// The calls of a strace -f log in order, each whole even where strace split it because another
// thread's call came in between.
QList<Cagri> cagrilar(const QString &iz) {
    static const QRegularExpression satir(QStringLiteral(R"(^(\d+)\s+(.*)$)"));
    static const QRegularExpression surdu(QStringLiteral(R"(^<\.\.\. \w+ resumed>(.*)$)"));
    static const QRegularExpression tam(QStringLiteral(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+))"));
    const QString yarim_sonu = QStringLiteral(" <unfinished ...>");
    QHash<QString, QString> yarimlar;
    QList<Cagri> sonuc;
    for (const QString &s : iz.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = satir.match(s);
        if (!m.hasMatch())
            continue;
        QString govde = m.captured(2);
        if (govde.endsWith(yarim_sonu)) {
            yarimlar[m.captured(1)] = govde.chopped(yarim_sonu.size());
            continue;
        }
        if (const QRegularExpressionMatch d = surdu.match(govde); d.hasMatch())
            govde = yarimlar.take(m.captured(1)) + d.captured(1);
        if (const QRegularExpressionMatch t = tam.match(govde); t.hasMatch())
            sonuc.append({t.captured(1), t.captured(2), t.captured(3).toLongLong()});
    }
    return sonuc;
}

// What the calls show of the set written into `klasor`: for each file, where it took its name,
// and every way that went against the order a power cut needs.
struct Yerlesme {
    QMap<QString, qsizetype> yerlesen; // file name → the call that put it in place
    QStringList ihlaller;
};

Yerlesme izle(const QList<Cagri> &calls, const QString &klasor) {
    Yerlesme y;
    QHash<qint64, QString> acik; // fd → path
    QSet<qint64> olusturulan;    // fds of final names created new (a copy)
    QSet<QString> diskte;        // paths whose bytes reached the disk
    qsizetype son_klasor_esitleme = -1;
    static const QRegularExpression set_adi(
        QRegularExpression::anchoredPattern(cikti_adi::ad_deseni(QStringLiteral("094512"))));
    // The name of a file of the set when `yol` is one, in the folder.
    const auto son_ad = [&klasor](const QString &yol) -> std::optional<QString> {
        const QFileInfo f(yol);
        if (QDir::cleanPath(f.path()) != QDir::cleanPath(klasor) ||
            !set_adi.match(f.fileName()).hasMatch())
            return std::nullopt;
        return f.fileName();
    };
    const auto yerlesti = [&](qsizetype i, const QString &ad, const QString &baytlari) {
        y.yerlesen[ad] = i;
        if (!diskte.contains(baytlari))
            y.ihlaller << QStringLiteral("%1 took its name before it was on the disk").arg(ad);
    };
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Cagri &c = calls[i];
        if (c.sonuc < 0)
            continue;
        if (c.ad == QLatin1String("openat")) {
            const QString yol = dizgiler(c.argumanlar).value(0);
            acik[c.sonuc] = yol;
            if (c.argumanlar.contains(QLatin1String("O_CREAT")) && son_ad(yol))
                olusturulan.insert(c.sonuc);
        } else if (c.ad == QLatin1String("close")) {
            const qint64 fd = c.argumanlar.toLongLong();
            if (olusturulan.remove(fd))
                yerlesti(i, *son_ad(acik[fd]), acik[fd]);
            acik.remove(fd);
        } else if (c.ad == QLatin1String("fdatasync") || c.ad == QLatin1String("fsync")) {
            const QString yol = acik.value(c.argumanlar.toLongLong());
            diskte.insert(yol);
            if (QDir::cleanPath(yol) == QDir::cleanPath(klasor))
                son_klasor_esitleme = i;
        } else if (c.ad.startsWith(QLatin1String("rename")) ||
                   c.ad.startsWith(QLatin1String("link"))) {
            const QStringList yollar = dizgiler(c.argumanlar);
            if (const std::optional<QString> ad = son_ad(yollar.value(1)))
                yerlesti(i, *ad, yollar.value(0));
        }
    }
    qsizetype son_yerlesme = -1;
    for (const qsizetype i : std::as_const(y.yerlesen))
        son_yerlesme = std::max(son_yerlesme, i);
    if (son_klasor_esitleme < son_yerlesme)
        y.ihlaller << QStringLiteral("the folder was not synced after the set's last file");
    return y;
}

} // namespace

class TstDiskeYazma : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void herDosya_isOnTheDiskBeforeItsNameAndTheFolderAfter_data();
    void herDosya_isOnTheDiskBeforeItsNameAndTheFolderAfter();
};

void TstDiskeYazma::herDosya_isOnTheDiskBeforeItsNameAndTheFolderAfter_data() {
    QTest::addColumn<bool>("tasimasiz");
    QTest::newRow("moved without replacing") << false;
    QTest::newRow("copied where nothing moves") << true;
}

void TstDiskeYazma::herDosya_isOnTheDiskBeforeItsNameAndTheFolderAfter() {
    QFETCH(bool, tasimasiz);
    if (tasimasiz && !dosya_engeli::yuklu())
        QSKIP("needs the dosya_engeli library preloaded (Linux, run through CTest)");
    QTemporaryDir ev;
    QVERIFY(ev.isValid());
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("HOME"), ev.path());
    if (tasimasiz)
        ortam.insert(QStringLiteral("MORVANE_TASIMASIZ"), QStringLiteral("1"));
    const QString iz_dosyasi = ev.filePath(QStringLiteral("strace.txt"));

    QProcess cocuk;
    cocuk.setProcessEnvironment(ortam);
    cocuk.setWorkingDirectory(ev.path());
    cocuk.start(Strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-x"),
                         QStringLiteral("-o"), iz_dosyasi, QStringLiteral("-e"),
                         QStringLiteral("trace=openat,close,fsync,fdatasync,rename,renameat,"
                                        "renameat2,link,linkat"),
                         Cocuk, ev.path(), QStringLiteral("Diske yazma"), QStringLiteral("5")});
    while (!cocuk.canReadLine())
        QVERIFY2(cocuk.waitForReadyRead(BeklemeMs), qPrintable(cocuk.readAllStandardError()));
    QCOMPARE(cocuk.readLine().trimmed(), QByteArray("hazir"));
    cocuk.write("basla\n");
    QVERIFY(cocuk.waitForFinished(BeklemeMs));
    QVERIFY2(cocuk.exitStatus() == QProcess::NormalExit && cocuk.exitCode() == 0,
             qPrintable(cocuk.readAllStandardError()));

    QFile iz(iz_dosyasi);
    QVERIFY(iz.open(QIODevice::ReadOnly));
    const QString klasor = QDir(ev.path()).filePath(QStringLiteral("Desktop/Çıktılar"));
    const Yerlesme y = izle(cagrilar(QString::fromUtf8(iz.readAll())), klasor);

    QStringList set;
    for (int g = 0; g < 4; ++g)
        for (const bool anahtar : {false, true})
            set << cikti_adi::ad(QStringLiteral("094512"), QString(QChar(u'A' + g)), anahtar);
    set.sort();
    QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System), set);
    QCOMPARE(y.yerlesen.keys(), set);
    QVERIFY2(y.ihlaller.isEmpty(), qPrintable(y.ihlaller.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstDiskeYazma)
#include "tst_diske_yazma.moc"
