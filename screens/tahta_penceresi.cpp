/*
 * Lays out three parts side by side, texts on the left, the clock or a section's question in the
 * middle and buttons on the right, and pages through a list of questions in them. ac turns the
 * questions into steps and shows the first; the page buttons and paging keys then all go through
 * git, which fills the labels, sets up the clock and enables the buttons. kontrol_et and
 * cevabi_goster act on the question that soru finds for the step in gosterilen. The clock signals
 * back when its hands move, which wipes the last verdict.
 */
#include "tahta_penceresi.h"

#include "tahta_saati.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>

#include <cmath>

namespace {

// Parts of the board's height: a button 5.7 cm tall on a 65-inch board, clear of the 6 % (4.9 cm)
// a finger needs.
constexpr double DugmeBoyu = 0.07;
// Also a part of the height: 1080 pixels give 32-pixel text, which resizeEvent multiplies for the
// larger labels.
constexpr double YaziBoyu = 0.03;

const QString DogruRengi = QStringLiteral("#1e7b34");
const QString YanlisRengi = QStringLiteral("#a8201a");

// On a board the whole box takes the finger, not only its square and its word.
class GenisKutu : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    // resizeEvent gives the box a button's height, which helps a finger only if the hit test
    // covers all of it.
    bool hitButton(const QPoint &nokta) const override { return rect().contains(nokta); }
};

QLabel *yazi_etiketi() {
    auto *e = new QLabel;
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

void boy_ver(QWidget *w, int piksel, bool kalin = false) {
    QFont yazi = w->font();
    // Qt refuses a pixel size of zero, which int(0.03 * h) gives for a window 33 pixels high or
    // less.
    yazi.setPixelSize(std::max(1, piksel));
    yazi.setBold(kalin);
    w->setFont(yazi);
}

} // namespace

TahtaPenceresi::TahtaPenceresi(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Morvane – Tahta"));
    setStyleSheet(QStringLiteral("TahtaPenceresi { background: white; }"));
    setAutoFillBackground(true);

    // The widgets are made without a parent; the stack and the layouts below give them one, so
    // they are deleted with the window.
    saat = new TahtaSaati;
    bolum_etiketi = yazi_etiketi();
    orta = new QStackedWidget;
    orta->addWidget(saat);
    orta->addWidget(bolum_etiketi);

    sayac = yazi_etiketi();
    soru_etiketi = yazi_etiketi();
    verilen_etiketi = yazi_etiketi();
    cevap_etiketi = yazi_etiketi();
    cevap_etiketi->setStyleSheet(QStringLiteral("color: #c00000;"));
    sonuc_etiketi = yazi_etiketi();

    const auto dugme = [this](const QString &yazi) {
        auto *b = new QPushButton(yazi);
        b->setAccessibleName(yazi);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        return b;
    };
    btn_onceki = dugme(QStringLiteral("‹ Önceki"));
    btn_sonraki = dugme(QStringLiteral("Sonraki ›"));
    btn_kontrol = dugme(QStringLiteral("Kontrol Et"));
    btn_cevap = dugme(QStringLiteral("Cevabı Göster"));
    btn_kapat = dugme(QStringLiteral("Kapat"));
    connect(btn_onceki, &QPushButton::clicked, this, [this] { git(gosterilen - 1); });
    connect(btn_sonraki, &QPushButton::clicked, this, [this] { git(gosterilen + 1); });
    connect(btn_kontrol, &QPushButton::clicked, this, &TahtaPenceresi::kontrol_et);
    connect(btn_cevap, &QPushButton::clicked, this, &TahtaPenceresi::cevabi_goster);
    connect(btn_kapat, &QPushButton::clicked, this, &QWidget::close);

    disli = new GenisKutu(QStringLiteral("Dişli"));
    disli->setAccessibleName(disli->text());
    // Checked before the connection exists, so the lambda does not run; saat->disli starts true as
    // well, and the two agree from the start.
    disli->setChecked(true);
    disli->installEventFilter(this);
    connect(disli, &QCheckBox::toggled, this, [this](bool acik) { saat->disli = acik; });
    // A new position of the hands is a new answer to check.
    connect(saat, &TahtaSaati::ibreler_degisti, sonuc_etiketi, &QLabel::clear);

    sol_sutun = new QWidget;
    auto *sol = new QVBoxLayout(sol_sutun);
    sol->addWidget(sayac);
    sol->addWidget(soru_etiketi);
    sol->addStretch(1);
    sol->addWidget(verilen_etiketi);
    sol->addWidget(cevap_etiketi);
    sol->addWidget(sonuc_etiketi);
    sol->addStretch(1);
    sol->addWidget(btn_onceki);

    sag_sutun = new QWidget;
    auto *sag = new QVBoxLayout(sag_sutun);
    sag->addWidget(btn_sonraki);
    sag->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{btn_kontrol, btn_cevap, disli})
        sag->addWidget(w);
    sag->addStretch(1);
    sag->addWidget(btn_kapat);

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(sol_sutun);
    duzen->addWidget(orta, 1);
    duzen->addWidget(sag_sutun);
}

// The questions must come grouped by section, since a new section is found by comparing
// neighbours. Sections 0, 0, 1, 1 become five steps: questions 0 and 1, section 1 alone, questions
// 2 and 3.
void TahtaPenceresi::ac(QList<TahtaSorusu> yeni, QScreen *ekran) {
    soru_listesi = std::move(yeni);
    adim_listesi.clear();
    for (int i = 0; i < soru_listesi.size(); ++i) {
        const int b = soru_listesi[i].bolum;
        if (b > 0 && (i == 0 || soru_listesi[i - 1].bolum != b))
            adim_listesi << Adim{b, std::nullopt};
        adim_listesi << Adim{b, i};
    }
    if (ekran) {
        // Moved before showFullScreen, which fills the screen the window is on.
        setScreen(ekran);
        setGeometry(ekran->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    // If the list is empty, git returns at once and -1 stays, so soru finds nothing and checking
    // or revealing does nothing.
    gosterilen = -1;
    git(0);
}

// Null on a section's own step or when nothing is shown. The pointer leads into soru_listesi, so
// it must not be kept across a call of ac.
const TahtaSorusu *TahtaPenceresi::soru() const {
    if (gosterilen < 0 || gosterilen >= adim_listesi.size() || !adim_listesi[gosterilen].soru)
        return nullptr;
    return &soru_listesi[*adim_listesi[gosterilen].soru];
}

void TahtaPenceresi::git(int sira) {
    // Callers pass gosterilen - 1 or + 1 unchecked; beyond either end the shown step simply stays.
    if (adim_listesi.isEmpty() || sira < 0 || sira >= adim_listesi.size())
        return;
    gosterilen = sira;
    const Adim &a = adim_listesi[sira];
    // Section numbers never fall along the list, so the last question tells whether there is more
    // than one section. With only section 0 the question gets no number; otherwise section 0 reads
    // "1. ".
    const bool bolumlu = soru_listesi.last().bolum > 0;
    // A section's own step is always followed by its first question.
    const TahtaSorusu &ilk = soru_listesi[a.soru ? *a.soru : *adim_listesi[sira + 1].soru];
    const QString soru_metni =
        (bolumlu ? QString::number(a.bolum + 1) + QStringLiteral(". ") : QString()) +
        ilk.ayarlar.soru_koku;
    soru_etiketi->setText(soru_metni);
    cevap_etiketi->clear();
    sonuc_etiketi->clear();
    btn_onceki->setEnabled(sira > 0);
    btn_sonraki->setEnabled(sira < adim_listesi.size() - 1);
    if (!a.soru) {
        sayac->setText(QStringLiteral("%1. bölüm").arg(a.bolum + 1));
        bolum_etiketi->setText(soru_metni);
        verilen_etiketi->clear();
        saat->bosalt();
        orta->setCurrentWidget(bolum_etiketi);
        // Nothing can be checked, revealed or turned before a question is shown; the question
        // steps below set all three again.
        for (QWidget *w : std::initializer_list<QWidget *>{btn_kontrol, btn_cevap, disli})
            w->setEnabled(false);
        return;
    }
    // Counts questions, not steps: in the five steps of sections 0, 0, 1, 1 the fourth step shows
    // "3 / 4".
    sayac->setText(QStringLiteral("%1 / %2").arg(*a.soru + 1).arg(soru_listesi.size()));
    verilen_etiketi->setText(ilk.verilen());
    saat->goster(ilk);
    orta->setCurrentWidget(saat);
    const bool kurulur = ilk.kurulacak().has_value();
    btn_kontrol->setEnabled(kurulur);
    disli->setEnabled(kurulur);
    btn_cevap->setEnabled(true);
}

void TahtaPenceresi::kontrol_et() {
    const TahtaSorusu *s = soru();
    if (!s || !s->kurulacak())
        return;
    // ibreler() gives the whole steps the hands are set to, not the position drawn in the middle
    // of a turn.
    const Denetim sonuc = denetle(saat->ibreler(), *s->kurulacak());
    sonuc_etiketi->setStyleSheet(
        QStringLiteral("color: %1;").arg(sonuc.dogru ? DogruRengi : YanlisRengi));
    sonuc_etiketi->setText(sonuc.metin);
}

// A clock to be set shows its answer by turning its own hands there, which also clears the verdict
// through ibreler_degisti; the other questions get theirs as text.
void TahtaPenceresi::cevabi_goster() {
    const TahtaSorusu *s = soru();
    if (!s)
        return;
    if (const std::optional<GunVakti> vakit = s->kurulacak())
        saat->ibreleri_dondur(Ibreler::vakitten(*vakit));
    else
        cevap_etiketi->setText(s->cevap());
}

void TahtaPenceresi::keyPressEvent(QKeyEvent *olay) {
    switch (olay->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        git(gosterilen + 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        git(gosterilen - 1);
        break;
    default:
        QWidget::keyPressEvent(olay);
    }
}

// A button with the focus would take the arrow keys to move the focus: on the board they page.
bool TahtaPenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Left || tus == Qt::Key_Right || tus == Qt::Key_Up ||
            tus == Qt::Key_Down || tus == Qt::Key_PageUp || tus == Qt::Key_PageDown) {
            keyPressEvent(static_cast<QKeyEvent *>(olay));
            // Stops the key before the button sees it. Other keys, such as Space, pass on, so a
            // focused button can still be pressed from the keyboard.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TahtaPenceresi::resizeEvent(QResizeEvent *olay) {
    const int h = height();
    const int dugme = int(std::ceil(DugmeBoyu * h));
    const int yazi = int(YaziBoyu * h);
    for (QPushButton *b : {btn_onceki, btn_sonraki, btn_kontrol, btn_cevap, btn_kapat}) {
        b->setMinimumHeight(dugme);
        boy_ver(b, yazi, true);
    }
    disli->setMinimumHeight(dugme);
    boy_ver(disli, yazi, true);
    // The font does not size the indicator, so the style sheet gives it the text's height.
    disli->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(yazi));
    boy_ver(sayac, int(1.4 * yazi), true);
    boy_ver(soru_etiketi, yazi);
    boy_ver(verilen_etiketi, 2 * yazi, true);
    boy_ver(cevap_etiketi, int(1.5 * yazi), true);
    boy_ver(sonuc_etiketi, int(1.4 * yazi), true);
    boy_ver(bolum_etiketi, 2 * yazi, true);
    // The clocks take a square of the height, the columns share what is left.
    const int yan = std::max(int(0.2 * width()), (width() - h) / 2);
    // At 1920 x 1080 each column gets max(384, 420) = 420, leaving a 1080 square; at 1024 x 768 it
    // gets max(204, 128) = 204, so the texts keep a fifth of the width and the clock narrows to
    // 616.
    sol_sutun->setFixedWidth(yan);
    sag_sutun->setFixedWidth(yan);
    QWidget::resizeEvent(olay);
}
