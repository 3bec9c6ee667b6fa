/*
 * Draws the requested pages on a pool thread and emits them on this object's own thread. Each ciz
 * call, and the destructor, raises the shared counter son_istek. A drawing compares its own number
 * with the counter before each document and once more on delivery, and its images are dropped when
 * the two differ.
 */
#include "sayfa_cizici.h"

#include "sayfa_resimleri.h"

#include <QPromise>
#include <QThreadPool>

using Resimler = QList<QList<QImage>>;

SayfaCizici::SayfaCizici(QObject *parent)
    : QObject(parent), son_istek(std::make_shared<std::atomic<quint64>>(0)) {}

SayfaCizici::~SayfaCizici() {
    ++*son_istek;
    for (QFuture<Resimler> &suren : surenler)
        suren.waitForFinished();
}

void SayfaCizici::ciz(QList<SayfaIstegi> istekler, int yukseklik) {
    const quint64 bu_istek = ++*son_istek;
    const auto vaat = std::make_shared<QPromise<Resimler>>();
    // Finished drawings are cleared out at each request, so the list does not grow with every page
    // turned.
    surenler.removeIf([](const QFuture<Resimler> &f) { return f.isFinished(); });
    surenler << vaat->future();
    // Carried out on this object's thread, and never once this object is gone.
    vaat->future().then(this, [this, bu_istek](const Resimler &resimler) {
        if (bu_istek == *son_istek)
            Q_EMIT cizildi(resimler);
    });
    // The task carries its own copies of the request and of the counter's pointer, so the pool
    // thread never reaches into this object.
    QThreadPool::globalInstance()->start(
        [vaat, istekler = std::move(istekler), yukseklik, son = son_istek, bu_istek] {
            vaat->start();
            Resimler resimler;
            try {
                for (const SayfaIstegi &istek : istekler) {
                    // Stopping here leaves a shortened list, which is still handed over below; the
                    // same comparison on delivery keeps it from being shown.
                    if (bu_istek != *son)
                        break;
                    if (!istek.sira) {
                        resimler << sayfa_resimleri(istek.belge, yukseklik);
                        continue;
                    }
                    const QImage resim = sayfa_resmi(istek.belge, *istek.sira, yukseklik);
                    // A null image becomes an empty list rather than being skipped, which keeps
                    // the results in step with the requests.
                    resimler << (resim.isNull() ? QList<QImage>() : QList<QImage>{resim});
                }
            } catch (...) {
                // Out of memory for the images, say: nothing is shown rather than the
                // program ending; the next change draws again.
                resimler.clear();
            }
            vaat->addResult(resimler);
            vaat->finish();
        });
}
