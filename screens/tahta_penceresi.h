#pragma once
// The classroom board, "Morvane – Tahta": full screen on the main window's screen, the questions
// of the next set's sheet one at a time, their clocks as large as the screen allows. A reading
// question reveals the key's answer; a showing question lets a pupil set the hands and checks
// them. "‹ Önceki" / "Sonraki ›", the arrow keys and Page Up / Down go through the set, a new
// section opening with its question; Escape and "Kapat" close the board.

#include "ibre_denetimi.h"
#include "tahta_sorulari.h"

#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScreen;
class QStackedWidget;
class TahtaSaati;

class TahtaPenceresi : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TahtaPenceresi)

  public:
    explicit TahtaPenceresi(QWidget *parent = nullptr);

    // Shows `sorular` from the first, full screen on `ekran` (the screen it is on when null).
    void ac(QList<TahtaSorusu> sorular, QScreen *ekran);

    // Steps through the set: a section after the first opens with a step of its question alone.
    struct Adim {
        int bolum = 0;
        std::optional<int> soru; // nullopt: the section's question
    };
    const QList<Adim> &adimlar() const { return adim_listesi; }
    int adim() const { return gosterilen; }
    const QList<TahtaSorusu> &sorular() const { return soru_listesi; }

    TahtaSaati *saat = nullptr;
    QLabel *sayac = nullptr;        // "3 / 9"
    QLabel *soru_etiketi = nullptr; // the section's question
    QLabel *verilen_etiketi = nullptr;
    QLabel *cevap_etiketi = nullptr;
    QLabel *sonuc_etiketi = nullptr; // what "Kontrol Et" found
    QLabel *bolum_etiketi = nullptr; // a section's question, large, before its clocks
    QPushButton *btn_onceki = nullptr;
    QPushButton *btn_sonraki = nullptr;
    QPushButton *btn_kontrol = nullptr;
    QPushButton *btn_cevap = nullptr;
    QPushButton *btn_kapat = nullptr;
    QCheckBox *disli = nullptr;

  protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

  private:
    void git(int sira);
    void kontrol_et();
    void cevabi_goster();
    // The question of the step shown; nullopt on a section's question.
    const TahtaSorusu *soru() const;

    QList<TahtaSorusu> soru_listesi;
    QList<Adim> adim_listesi;
    int gosterilen = 0;
    QWidget *sol_sutun = nullptr;
    QStackedWidget *orta = nullptr;
    QWidget *sag_sutun = nullptr;
};
