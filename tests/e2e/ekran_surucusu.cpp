/*
 * Operates a program from outside, as a user would: xdotool finds windows and sends clicks and
 * keys, and a grab of the primary screen shows what is painted. A test can take a window's
 * rectangle from pencere_bul, look in it for a button's colour with renk_bul and pass the point
 * found to tikla. That works only while xdotool's coordinates and the pixels of the grab share
 * origin and scale. Both searches look at least once, then repeat until their time is up and
 * return nullopt.
 */
#include "ekran_surucusu.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

// Runs one command and blocks until it ends. True means a normal exit with code 0; `cikti` is also
// filled when the command ends with another code, but stays untouched when it does not start or
// finish in time.
bool EkranSurucusu::xdotool(const QStringList &argumanlar, QString *cikti) const {
    QProcess surec;
    surec.start(QStringLiteral(XDOTOOL_PROGRAMI), argumanlar);
    if (!surec.waitForFinished(10000))
        return false;
    if (cikti)
        *cikti = QString::fromUtf8(surec.readAllStandardOutput());
    return surec.exitStatus() == QProcess::NormalExit && surec.exitCode() == 0;
}

// xdotool reads the name as a regular expression, so the title is escaped. The expression is not
// anchored, so a window whose title merely contains `baslik` matches too.
std::optional<QRect> EkranSurucusu::pencere_bul(const QString &baslik, int ms) const {
    QDeadlineTimer sure(ms);
    do {
        QString kimlikler;
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QRegularExpression::escape(baslik)},
                    &kimlikler)) {
            // Several windows may match, one id per line, and the first is taken. value(0) gives
            // an empty text when there is none, where indexing would be out of range.
            const QString kimlik = kimlikler.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
            QString geometri;
            if (!kimlik.isEmpty() &&
                xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), kimlik},
                        &geometri)) {
                // Filled from lines such as X=100, Y=50, WIDTH=800 and HEIGHT=600. moveLeft and
                // moveTop keep the size, and setWidth and setHeight keep the corner, so the lines
                // may come in any order; other keys are ignored.
                QRect alan;
                for (const QString &satir : geometri.split(QLatin1Char('\n'))) {
                    const QString ad = satir.section(QLatin1Char('='), 0, 0);
                    const int deger = satir.section(QLatin1Char('='), 1).toInt();
                    if (ad == QLatin1String("X"))
                        alan.moveLeft(deger);
                    else if (ad == QLatin1String("Y"))
                        alan.moveTop(deger);
                    else if (ad == QLatin1String("WIDTH"))
                        alan.setWidth(deger);
                    else if (ad == QLatin1String("HEIGHT"))
                        alan.setHeight(deger);
                }
                // The rectangle starts out invalid and stays so until both width and height are
                // positive, so an incomplete answer leads to another try.
                if (alan.isValid())
                    return alan;
            }
        }
        QThread::msleep(100);
    } while (!sure.hasExpired());
    return std::nullopt;
}

// RGB32 makes each pixel one QRgb, which renk_bul relies on when it casts the scan lines.
QImage EkranSurucusu::ekran_goruntusu() const {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

namespace {

// Buttons without a border radius are painted with a slight gradient over their colour, so a
// button's pixels are near its colour rather than equal to it.
bool yakin(QRgb piksel, const QColor &renk) {
    // Applies to each channel separately: a channel of 100 accepts 60 to 140, and all three must
    // fit.
    const int tolerans = 40;
    return qAbs(qRed(piksel) - renk.red()) <= tolerans &&
           qAbs(qGreen(piksel) - renk.green()) <= tolerans &&
           qAbs(qBlue(piksel) - renk.blue()) <= tolerans;
}

} // namespace

// Returns the mean position of the matching pixels, so `alan` should hold a single area of that
// colour; two equal areas would give a point between them.
std::optional<QPoint> EkranSurucusu::renk_bul(const QRect &alan, QColor renk, int ms) const {
    QDeadlineTimer sure(ms);
    do {
        const QImage ekran = ekran_goruntusu();
        // A window may reach past the screen's edge; clipping keeps the loops inside the image.
        // With no overlap they do not run at all.
        const QRect bakilan = alan.intersected(ekran.rect());
        // The sums need 64 bits: on a 2560 x 1440 screen filled with the colour, the x values
        // alone add up to about 4.7 billion, beyond a 32-bit int.
        qint64 x_toplam = 0, y_toplam = 0, adet = 0;
        for (int y = bakilan.top(); y <= bakilan.bottom(); ++y) {
            const QRgb *satir = reinterpret_cast<const QRgb *>(ekran.constScanLine(y));
            for (int x = bakilan.left(); x <= bakilan.right(); ++x) {
                if (yakin(satir[x], renk)) {
                    x_toplam += x;
                    y_toplam += y;
                    ++adet;
                }
            }
        }
        // A button is hundreds of pixels; a few stray pixels of the same colour are not one.
        if (adet > 200)
            return QPoint(int(x_toplam / adet), int(y_toplam / adet));
        QThread::msleep(100);
    } while (!sure.hasExpired());
    return std::nullopt;
}

// One xdotool call moves to `nokta`, presses button 1 and leaves the pointer at `sonra`. The
// result tells that the command ran, not that the program reacted.
bool EkranSurucusu::tikla(QPoint nokta, QPoint sonra) const {
    // No --sync: it waits for the pointer to move and hangs when it is already there.
    const bool tamam = xdotool({QStringLiteral("mousemove"), QString::number(nokta.x()),
                                QString::number(nokta.y()), QStringLiteral("click"),
                                QStringLiteral("1"), QStringLiteral("mousemove"),
                                QString::number(sonra.x()), QString::number(sonra.y())});
    // The command can end before the program has handled the click, so this gives it a moment
    // before the caller looks at the screen.
    QThread::msleep(150);
    return tamam;
}

// Takes a key name as xdotool knows it, such as Return. The key goes to whichever window has the
// focus, because no window is named.
bool EkranSurucusu::tus(const QString &tus_adi) const {
    const bool tamam = xdotool({QStringLiteral("key"), tus_adi});
    QThread::msleep(50);
    return tamam;
}
