#include "belgeleri_ciz.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <memory>

namespace {

// The documents, immutable once made, and each one's promised bytes. Every thread takes the next
// document nobody has started, so the work spreads over however many threads turn up.
class Cizimler {
  public:
    explicit Cizimler(std::vector<BelgeTanimi> tanimlar)
        : belgeler(std::move(tanimlar)), sozler(belgeler.size()) {}

    std::future<QByteArray> sonuc(std::size_t i) { return sozler[i].get_future(); }

    // Draws the next document nobody has started; false when none is left.
    bool birini_ciz() {
        const std::size_t i = siradaki++;
        if (i >= belgeler.size())
            return false;
        try {
            sozler[i].set_value(belgeyi_ciz(belgeler[i]));
        } catch (...) {
            sozler[i].set_exception(std::current_exception());
        }
        return true;
    }

    void ciz() {
        while (birini_ciz()) {
        }
    }

  private:
    const std::vector<BelgeTanimi> belgeler;
    std::vector<std::promise<QByteArray>> sozler;
    std::atomic<std::size_t> siradaki{0};
};

} // namespace

void belgeleri_ciz(std::vector<BelgeTanimi> belgeler,
                   const std::function<void(std::size_t sira, const QByteArray &pdf)> &teslim) {
    const std::size_t adet = belgeler.size();
    const auto cizimler = std::make_shared<Cizimler>(std::move(belgeler));
    std::vector<std::future<QByteArray>> sonuclar;
    for (std::size_t i = 0; i < adet; ++i)
        sonuclar.push_back(cizimler->sonuc(i));

    if (adet > 1) {
        // The pool's threads, one per core, draw while this thread puts the finished documents
        // in place; a single document is drawn here, where a handover would only add to it.
        QThreadPool *havuz = QThreadPool::globalInstance();
        const std::size_t cizen = std::min<std::size_t>(adet, std::size_t(havuz->maxThreadCount()));
        for (std::size_t i = 0; i < cizen; ++i)
            havuz->start([cizimler] { cizimler->ciz(); });
    }

    for (std::size_t i = 0; i < adet; ++i) {
        // Rather than sit waiting for the next document, draw one nobody has started; this also
        // sees everything drawn should the pool start no thread at all.
        while (sonuclar[i].wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
               cizimler->birini_ciz()) {
        }
        QByteArray pdf;
        try {
            pdf = sonuclar[i].get();
        } catch (...) {
            // Out of memory in one drawing, say: that document is reported as not written.
        }
        teslim(i, pdf);
    }
}
