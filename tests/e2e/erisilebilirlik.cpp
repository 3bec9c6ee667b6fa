/*
 * Runs a private D-Bus session bus and reads the accessible names of whatever programs publish
 * themselves on it. The bus must be started first, because its address goes both into the
 * program's environment and into the later queries. Each query asks the session bus for the
 * accessibility bus's address, then walks the object tree there from the registry root, collecting
 * names depth first. Waiting for a text repeats that whole walk until the name turns up or time
 * runs out.
 */
#include "erisilebilirlik.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

namespace {

const QString Erisilebilir = QStringLiteral("org.a11y.atspi.Accessible");
// Far more objects than the two windows hold: only a tree that loops would reach it.
constexpr int EnCokNesne = 5000;

// Blocks for up to 5 seconds; a failure or timeout comes back as an error message, so callers
// check the reply type before reading arguments.
QDBusMessage cagir(const QDBusConnection &bag, const QString &servis, const QString &yol,
                   const QString &arayuz, const QString &yontem, const QVariantList &arguman = {}) {
    QDBusMessage mesaj = QDBusMessage::createMethodCall(servis, yol, arayuz, yontem);
    mesaj.setArguments(arguman);
    return bag.call(mesaj, QDBus::Block, 5000);
}

// Adds the name of the object at `servis`/`yol` and of everything under it.
void topla(const QDBusConnection &bag, const QString &servis, const QString &yol,
           QStringList &adlar, int &sayi) {
    // The count is shared by the whole recursion, so the 5001st visit and later ones return at
    // once, keeping the names gathered so far.
    if (++sayi > EnCokNesne)
        return;
    const QDBusMessage ad =
        cagir(bag, servis, yol, QStringLiteral("org.freedesktop.DBus.Properties"),
              QStringLiteral("Get"), {Erisilebilir, QStringLiteral("Name")});
    if (ad.type() == QDBusMessage::ReplyMessage && !ad.arguments().isEmpty())
        adlar << ad.arguments().first().value<QDBusVariant>().variant().toString();
    const QDBusMessage cocuklar =
        cagir(bag, servis, yol, Erisilebilir, QStringLiteral("GetChildren"));
    // A failed reply ends only this branch; the object's own name is already in the list.
    if (cocuklar.type() != QDBusMessage::ReplyMessage || cocuklar.arguments().isEmpty())
        return;
    // Each child is a (bus name, object path) pair, since a child can live in another program than
    // its parent.
    const QDBusArgument liste = cocuklar.arguments().first().value<QDBusArgument>();
    QList<std::pair<QString, QString>> altlar;
    liste.beginArray();
    while (!liste.atEnd()) {
        QString alt_servis;
        QDBusObjectPath alt_yol;
        liste.beginStructure();
        liste >> alt_servis >> alt_yol;
        liste.endStructure();
        altlar.append({alt_servis, alt_yol.path()});
    }
    liste.endArray();
    for (const auto &[alt_servis, alt_yol] : altlar)
        topla(bag, alt_servis, alt_yol, adlar, sayi);
}

} // namespace

Erisilebilirlik::~Erisilebilirlik() {
    if (oturum.state() != QProcess::NotRunning) {
        oturum.terminate();
        if (!oturum.waitForFinished(5000)) {
            oturum.kill();
            oturum.waitForFinished();
        }
    }
}

bool Erisilebilirlik::baslat() {
    // Without forking, the daemon stays this object's child, so the destructor can stop it;
    // descriptor 1 puts the address on the output read below.
    oturum.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    if (!oturum.waitForStarted()) {
        son_hata = QStringLiteral("dbus-daemon: ") + oturum.errorString();
        return false;
    }
    QDeadlineTimer sure(10000);
    while (!oturum.canReadLine() && !sure.hasExpired())
        oturum.waitForReadyRead(100);
    adres = QString::fromUtf8(oturum.readLine()).trimmed();
    if (adres.isEmpty())
        son_hata = QStringLiteral("dbus-daemon gave no address");
    return !adres.isEmpty();
}

void Erisilebilirlik::ortama_ekle(QProcessEnvironment &ortam) const {
    ortam.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adres);
    // An inherited address could send the program to another accessibility bus than the one found
    // through this session bus.
    ortam.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    ortam.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

QStringList Erisilebilirlik::metinler() {
    // Qt keeps connections by name, so repeated polls reuse these two.
    const QDBusConnection oturum_bagi =
        QDBusConnection::connectToBus(adres, QStringLiteral("morvane_oturum"));
    const QDBusMessage erisim_adresi =
        cagir(oturum_bagi, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
              QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (erisim_adresi.type() != QDBusMessage::ReplyMessage || erisim_adresi.arguments().isEmpty())
        return {};
    const QDBusConnection bag = QDBusConnection::connectToBus(
        erisim_adresi.arguments().first().toString(), QStringLiteral("morvane_erisim"));
    QStringList adlar;
    int sayi = 0;
    topla(bag, QStringLiteral("org.a11y.atspi.Registry"),
          QStringLiteral("/org/a11y/atspi/accessible/root"), adlar, sayi);
    return adlar;
}

bool Erisilebilirlik::metin_bekle(const QString &metin, int ms) {
    QDeadlineTimer sure(ms);
    // Matches a whole name, not part of one, and looks at least once even when `ms` is 0.
    while (!metinler().contains(metin)) {
        if (sure.hasExpired())
            return false;
        QThread::msleep(200);
    }
    return true;
}
