/*
 * Builds the wait handed to the folder lock: each round runs the Qt event loop for one interval,
 * then calls the lock's `dene`, until that returns true.
 */
#include "yazim_beklemesi.h"

#include "bildirim.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Handles the windows' events for `aralik`, sleeping while there are none.
void olaylari_isle(std::chrono::milliseconds aralik) {
    const QDeadlineTimer adim(aralik);
    // WaitForMoreEvents sleeps until something arrives; this timer's tick is what ends the sleep
    // in an idle program, so that the deadline is looked at again.
    QTimer uyandirici;
    uyandirici.setTimerType(Qt::PreciseTimer);
    uyandirici.start(aralik);
    while (!adim.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

KlasorKilidi::Bekleyis arayuzlu_bekleyis(std::function<QStatusBar *()> cubuk) {
    return [cubuk = std::move(cubuk)](std::chrono::milliseconds aralik,
                                      const std::function<bool()> &dene) {
        const QString metin = QStringLiteral("Başka bir Morvane penceresinin yazması bekleniyor…");
        bildir(cubuk(), {metin, {metin}});
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto imleci_geri_al = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // Waits before it tries, so `dene` first runs after one interval; the number of tries has
        // no limit.
        do
            olaylari_isle(aralik);
        while (!dene());
    };
}
