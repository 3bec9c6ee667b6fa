#include "sayfa_seridi.h"

#include "ekran_resmi.h"
#include "onizleme_sayfalari.h"
#include "sayfa_cizici.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int Kenar = 4;       // around the row of pages
constexpr int Cerceve = 1;     // each page's border
constexpr int BaslikArasi = 2; // between a page and its caption

} // namespace

SayfaSeridi::SayfaSeridi(QWidget *parent) : QScrollArea(parent), cizici(new SayfaCizici(this)) {
    // The panel's dashed border would otherwise reach every page and caption.
    setStyleSheet(QStringLiteral("border: none; background-color: transparent;"));
    setWidgetResizable(true);
    // A tab stop with no label above it: its name says what it holds.
    setAccessibleName(QStringLiteral("Kâğıdın sayfaları"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *icerik = new QWidget;
    sira_duzeni = new QHBoxLayout(icerik);
    sira_duzeni->setContentsMargins(Kenar, Kenar, Kenar, Kenar);
    sira_duzeni->addStretch(1);
    uyari_etiketi = new QLabel;
    uyari_etiketi->setWordWrap(true);
    uyari_etiketi->setAlignment(Qt::AlignCenter);
    uyari_etiketi->setStyleSheet(QStringLiteral("color: #c0392b; font-weight: bold;"));
    uyari_etiketi->hide();
    sira_duzeni->addWidget(uyari_etiketi, 1);
    setWidget(icerik);
    connect(cizici, &SayfaCizici::cizildi, this, &SayfaSeridi::yerlestir);
}

void SayfaSeridi::goster(std::vector<BelgeTanimi> belgeler) {
    gosterilen = std::move(belgeler);
    uyari_etiketi->hide();
    ciz();
}

void SayfaSeridi::bildir(const QString &metin) {
    gosterilen.clear();
    // An empty request: a drawing still under way is dropped and the pages go.
    ciz();
    uyari_etiketi->setText(metin);
    uyari_etiketi->show();
}

int SayfaSeridi::resim_yuksekligi() const {
    const int kalan = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height() -
                      2 * Kenar - 2 * Cerceve - BaslikArasi - fontMetrics().height();
    return std::max(kalan, 1);
}

void SayfaSeridi::ciz() {
    cizilen_yukseklik = resim_yuksekligi();
    QList<SayfaIstegi> istekler;
    for (const BelgeTanimi &belge : gosterilen)
        istekler.append({belge, std::nullopt});
    // In the screen's own pixels, so that a scaled display shows the page sharp.
    cizici->ciz(istekler, qRound(cizilen_yukseklik * devicePixelRatioF()));
}

void SayfaSeridi::yerlestir(const QList<QList<QImage>> &resimler) {
    // Everything but the closing stretch and the notice goes; the new pages take their place.
    while (sira_duzeni->count() > 2) {
        // The layout hands over its item with the page: both are ours to delete.
        const std::unique_ptr<QLayoutItem> oge(sira_duzeni->takeAt(0));
        delete oge->widget();
    }
    sayfa_etiketleri.clear();
    baslik_etiketleri.clear();
    for (int b = 0; b < resimler.size() && b < int(gosterilen.size()); ++b) {
        const BelgeTanimi &belge = gosterilen[std::size_t(b)];
        for (int s = 0; s < resimler[b].size(); ++s) {
            auto *kutu = new QWidget;
            auto *kutu_duzeni = new QVBoxLayout(kutu);
            kutu_duzeni->setContentsMargins(0, 0, 0, 0);
            kutu_duzeni->setSpacing(BaslikArasi);
            auto *sayfa = new QLabel;
            sayfa->setPixmap(ekran_resmi(resimler[b][s], devicePixelRatioF()));
            sayfa->setStyleSheet(QStringLiteral("border: %1px solid #7f8c8d;").arg(Cerceve));
            sayfa->setCursor(Qt::PointingHandCursor);
            sayfa->installEventFilter(this);
            auto *baslik = new QLabel(sayfa_basligi(belge.tur, QString(), s));
            baslik->setAlignment(Qt::AlignCenter);
            kutu_duzeni->addWidget(sayfa);
            kutu_duzeni->addWidget(baslik);
            sira_duzeni->insertWidget(sira_duzeni->count() - 2, kutu);
            sayfa_etiketleri << sayfa;
            baslik_etiketleri << baslik;
        }
    }
}

void SayfaSeridi::resizeEvent(QResizeEvent *olay) {
    QScrollArea::resizeEvent(olay);
    if (!gosterilen.empty() && resim_yuksekligi() != cizilen_yukseklik)
        ciz();
}

bool SayfaSeridi::eventFilter(QObject *nesne, QEvent *olay) {
    const bool basildi = olay->type() == QEvent::MouseButtonPress;
    if (basildi || olay->type() == QEvent::MouseButtonRelease) {
        const auto sira = sayfa_etiketleri.indexOf(qobject_cast<QLabel *>(nesne));
        if (sira >= 0) {
            // The press is taken too, so that the release comes to the same page.
            if (!basildi)
                Q_EMIT sayfa_secildi(int(sira));
            return true;
        }
    }
    return QScrollArea::eventFilter(nesne, olay);
}
