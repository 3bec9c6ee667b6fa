#include "soru_alani.h"

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "metin_aynasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lines the field shows at once; a longer question scrolls.
constexpr int GorunenSatir = 3;

} // namespace

SoruAlani::SoruAlani(QWidget *parent) : QWidget(parent) {
    auto *baslik = new QLabel(QStringLiteral("<b>Soru:</b>"));
    kendi_kaynagi = new QTextDocument(varsayilan_ayarlar().soru_koku, this);
    kaynak = kendi_kaynagi;
    metin = new QPlainTextEdit(kaynak->toPlainText());
    metin->setAccessibleName(QStringLiteral("Soru"));
    // Tab goes on to the next control, as everywhere else in the workbench.
    metin->setTabChangesFocus(true);
    metin->setFixedHeight(metin->fontMetrics().lineSpacing() * GorunenSatir +
                          2 * (metin->frameWidth() + int(metin->document()->documentMargin())));
    baslik->setBuddy(metin);
    btn_etkinligin_sorusu = new QPushButton(QStringLiteral("Etkinliğin Sorusu"));

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(baslik);
    duzen->addWidget(metin);
    duzen->addWidget(btn_etkinligin_sorusu, 0, Qt::AlignRight);
    aynala();
}

SoruAlani::~SoruAlani() = default;

void SoruAlani::kaynagi_ayarla(QTextDocument *yeni) {
    kaynak = yeni;
    if (ayna)
        aynala();
}

QString SoruAlani::ilk_soru() const {
    return kaynak ? kaynak->toPlainText() : QString();
}

void SoruAlani::ilk_soruyu_koy(const QString &yeni) {
    if (kaynak)
        metni_aktar(yeni, *kaynak);
}

// Each section's text starts with no undo steps: undo never brings another section's text back.
void SoruAlani::ilk_bolumu_goster() {
    if (ayna || !kaynak)
        return;
    metin->setPlainText(kaynak->toPlainText());
    aynala();
}

void SoruAlani::kendi_sorusunu_goster(const QString &yeni) {
    ayna.reset();
    metin->setPlainText(yeni);
}

void SoruAlani::aynala() {
    // Let go of the previous source first, so that it keeps its own text.
    ayna.reset();
    ayna = std::make_unique<MetinAynasi>(kaynak, metin->document());
}

void SoruAlani::etkinligin_sorusunu_koy(const QString &etkinlik) {
    metni_aktar(etkinlik::varsayilan_soru_koku(etkinlik), *metin->document());
}

bool SoruAlani::etkinlige_uy(const QString &yeni) {
    const std::optional<QString> kok = etkinlik::yeni_soru_koku(metin->toPlainText(), yeni);
    if (kok)
        metni_aktar(*kok, *metin->document());
    return kok.has_value();
}
