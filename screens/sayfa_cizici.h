#pragma once
// Draws the pages of documents on Qt's global thread pool and hands the images to the GUI thread.
// Each request makes every earlier one stale: a stale drawing not yet begun is skipped, and one
// that finishes anyway is dropped, so only the latest request's images ever arrive.

#include "belge_cizimi.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>

// One document's pages to draw: all of them, or page `sira` alone (0 = first).
struct SayfaIstegi {
    BelgeTanimi belge;
    std::optional<int> sira;
};

class SayfaCizici : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayfaCizici)

  public:
    explicit SayfaCizici(QObject *parent = nullptr);
    // Waits for the drawings under way, made stale first so that each stops after its current
    // document: one that finished after this object had gone would hand its images to nothing.
    ~SayfaCizici() override;

    // Returns at once; `cizildi` brings the pages `yukseklik` pixels tall, unless another request
    // came before they were done.
    void ciz(QList<SayfaIstegi> istekler, int yukseklik);

  Q_SIGNALS:
    // One list per entry of the request, in its order (empty for a page past the last).
    void cizildi(const QList<QList<QImage>> &resimler);

  private:
    // Shared with the drawings under way.
    std::shared_ptr<std::atomic<quint64>> son_istek;
    QList<QFuture<QList<QList<QImage>>>> surenler;
};
