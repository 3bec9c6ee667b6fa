#pragma once
// The "Kâğıt Önizleme" window: one page of the set at the window's height, every group's sheet and
// key paged through with Page Down / Page Up and the arrow keys, closed with Escape. Only the page
// shown is drawn, away from the interface, and again whenever the set changes while it is open.

#include "belge_cizimi.h"
#include "onizleme_sayfalari.h"

#include <QList>
#include <QWidget>

#include <vector>

class QLabel;
class SayfaCizici;

class KagitOnizleme : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KagitOnizleme)

  public:
    explicit KagitOnizleme(QWidget *parent = nullptr);

    // The set's documents in writing order; an open window shows the new drawing of its page.
    void belgeleri_ayarla(std::vector<BelgeTanimi> belgeler);
    // Shows the window at page `sira` of the set, first opening it nearly as tall as the screen.
    void ac(int sira);
    // In place of the page, why nothing would be written (`metin`); the next set ends it.
    void bildir(const QString &metin);

    int sayfa() const { return gosterilen_sayfa; }
    const std::vector<BelgeTanimi> &belgeler() const { return takim; }
    const QList<OnizlemeSayfasi> &sayfalar() const { return sayfa_listesi; }

    QLabel *resim_etiketi = nullptr;
    QLabel *baslik_etiketi = nullptr;

  protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

  private:
    void git(int sira);
    void ciz();
    void goster(const QList<QList<QImage>> &resimler);

    std::vector<BelgeTanimi> takim;
    QList<OnizlemeSayfasi> sayfa_listesi;
    int gosterilen_sayfa = 0;
    SayfaCizici *cizici = nullptr;
};
