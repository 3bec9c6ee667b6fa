/*
 * Shows one page of a document set in its own window and pages through the set by key. The set is
 * flattened into a page list that gosterilen_sayfa indexes. Opening, paging, resizing and a new
 * set while visible lead to ciz, which requests that single page at the label's current height.
 * The image arrives later through goster, so the previous picture stays up until then.
 */
#include "kagit_onizleme.h"

#include "ekran_resmi.h"
#include "sayfa_cizici.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

// Of the screen's free height, what the window takes when it opens.
constexpr double EkranPayi = 0.92;
// An A4 page's width over its height.
constexpr double A4Orani = 210.0 / 297.0;

} // namespace

KagitOnizleme::KagitOnizleme(QWidget *parent)
    : QWidget(parent, Qt::Window), cizici(new SayfaCizici(this)) {
    setWindowTitle(QStringLiteral("Kâğıt Önizleme"));
    setFocusPolicy(Qt::StrongFocus);
    resim_etiketi = new QLabel;
    resim_etiketi->setAlignment(Qt::AlignCenter);
    // The window decides the page's size, never the page the window's.
    resim_etiketi->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    baslik_etiketi = new QLabel;
    baslik_etiketi->setAlignment(Qt::AlignCenter);
    auto *duzen = new QVBoxLayout(this);
    // The stretch of 1 gives the picture all the spare height; the caption keeps only its own.
    duzen->addWidget(resim_etiketi, 1);
    duzen->addWidget(baslik_etiketi);
    connect(cizici, &SayfaCizici::cizildi, this, &KagitOnizleme::goster);
}

void KagitOnizleme::belgeleri_ayarla(std::vector<BelgeTanimi> belgeler) {
    takim = std::move(belgeler);
    sayfa_listesi = onizleme_sayfalari(takim);
    // The reader's place survives a change of set but is pulled into range: index 5 becomes 2 when
    // the new set has 3 pages. The inner max keeps the upper bound at 0 for an empty set.
    gosterilen_sayfa = std::clamp(gosterilen_sayfa, 0, std::max(int(sayfa_listesi.size()) - 1, 0));
    if (isVisible())
        ciz();
}

void KagitOnizleme::bildir(const QString &metin) {
    // Emptying the list first also makes ciz return early, so a later resize cannot draw a page
    // over the message.
    belgeleri_ayarla({});
    // An empty request drops a drawing still under way.
    cizici->ciz({}, 1);
    resim_etiketi->setText(metin);
    baslik_etiketi->clear();
}

void KagitOnizleme::ac(int sira) {
    if (!isVisible()) {
        const QRect alan = screen()->availableGeometry();
        // The width follows from the height: 1000 free units give a height of 920 and a width of
        // 651.
        const int yukseklik = qCeil(alan.height() * EkranPayi);
        resize(qCeil(yukseklik * A4Orani), yukseklik);
        move(alan.center().x() - width() / 2, alan.top());
    }
    show();
    raise();
    activateWindow();
    git(sira);
}

void KagitOnizleme::git(int sira) {
    gosterilen_sayfa = std::clamp(sira, 0, std::max(int(sayfa_listesi.size()) - 1, 0));
    ciz();
}

void KagitOnizleme::ciz() {
    if (sayfa_listesi.isEmpty())
        return;
    const OnizlemeSayfasi &sayfa = sayfa_listesi.at(gosterilen_sayfa);
    // In the screen's own pixels, so that a scaled display shows the page sharp.
    cizici->ciz({{takim[std::size_t(sayfa.belge)], sayfa.sira}},
                qRound(std::max(resim_etiketi->height(), 1) * devicePixelRatioF()));
}

void KagitOnizleme::goster(const QList<QList<QImage>> &resimler) {
    if (resimler.isEmpty() || resimler.first().isEmpty())
        return;
    resim_etiketi->setPixmap(ekran_resmi(resimler.first().first(), devicePixelRatioF()));
    baslik_etiketi->setText(sayfa_listesi.at(gosterilen_sayfa).baslik);
}

void KagitOnizleme::keyPressEvent(QKeyEvent *olay) {
    switch (olay->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // git clamps the index, so paging past either end just redraws the same page.
        git(gosterilen_sayfa + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        git(gosterilen_sayfa - 1);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(olay);
    }
}

void KagitOnizleme::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // A resize while hidden draws nothing; ac requests the page itself after showing the window.
    if (isVisible())
        ciz();
}
