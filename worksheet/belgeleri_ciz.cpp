#include "belgeleri_ciz.h"

#include <QThreadPool>

#include <atomic>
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

    void ciz() {
        for (std::size_t i = siradaki++; i < belgeler.size(); i = siradaki++) {
            try {
                sozler[i].set_value(belgeyi_ciz(belgeler[i]));
            } catch (...) {
                sozler[i].set_exception(std::current_exception());
            }
        }
    }

  private:
    const std::vector<BelgeTanimi> belgeler;
    std::vector<std::promise<QByteArray>> sozler;
    std::atomic<std::size_t> siradaki{0};
};

} // namespace

std::vector<QByteArray> belgeleri_ciz(std::vector<BelgeTanimi> belgeler) {
    const std::size_t adet = belgeler.size();
    const auto cizimler = std::make_shared<Cizimler>(std::move(belgeler));
    std::vector<std::future<QByteArray>> sonuclar;
    for (std::size_t i = 0; i < adet; ++i)
        sonuclar.push_back(cizimler->sonuc(i));

    // One pool thread per core besides this one; a thread that starts late finds nothing left.
    QThreadPool *havuz = QThreadPool::globalInstance();
    const std::size_t yardimci =
        std::min<std::size_t>(adet, std::size_t(havuz->maxThreadCount())) - (adet > 0 ? 1 : 0);
    for (std::size_t i = 0; i < yardimci; ++i)
        havuz->start([cizimler] { cizimler->ciz(); });
    cizimler->ciz();

    std::vector<QByteArray> pdfler;
    pdfler.reserve(adet);
    for (std::future<QByteArray> &sonuc : sonuclar) {
        try {
            pdfler.push_back(sonuc.get());
        } catch (const std::exception &) {
            // Out of memory in one drawing, say: that document is reported as not written.
            pdfler.emplace_back();
        }
    }
    return pdfler;
}
