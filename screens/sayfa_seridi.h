#pragma once
// The strip of pages in the main window's panel: the pages of a few documents side by side at the
// strip's height, each framed with its caption under it, scrolling sideways when they do not fit.
// A click on a page asks for it to be shown large.

#include "belge_cizimi.h"

#include <QList>
#include <QScrollArea>

#include <vector>

class QHBoxLayout;
class QLabel;
class SayfaCizici;

class SayfaSeridi : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayfaSeridi)

  public:
    explicit SayfaSeridi(QWidget *parent = nullptr);

    // Draws the pages of `belgeler` away from the interface; they replace the shown ones once
    // drawn. Captions leave out the group: the strip shows one group.
    void goster(std::vector<BelgeTanimi> belgeler);
    // In place of the pages, why nothing would be written (`metin`); the next goster ends it.
    void bildir(const QString &metin);
    // The documents whose pages are shown, or are being drawn.
    const std::vector<BelgeTanimi> &belgeler() const { return gosterilen; }

    // The shown pages and their captions, in order.
    QList<QLabel *> sayfa_etiketleri;
    QList<QLabel *> baslik_etiketleri;
    // Shown, instead of pages, by bildir.
    QLabel *uyari_etiketi = nullptr;

  Q_SIGNALS:
    // Page `sira` of the strip (0 = first) was clicked.
    void sayfa_secildi(int sira);

  protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void ciz();
    void yerlestir(const QList<QList<QImage>> &resimler);
    // The pages' height: what the strip's height leaves beside the caption and a scroll bar, which
    // is counted whether shown or not, so that its coming and going never changes the pages.
    int resim_yuksekligi() const;

    std::vector<BelgeTanimi> gosterilen;
    SayfaCizici *cizici = nullptr;
    QHBoxLayout *sira_duzeni = nullptr;
    int cizilen_yukseklik = 0;
};
