#pragma once
// The clock (or the two clocks) of one question on the classroom board, as large as the widget
// allows, drawn by the sheet's own clock face. A bare clock's hands are set with a finger or the
// mouse: the minute hand settles on whole minutes and, with the gears on, turns the hour hand with
// it as a real clock does. The faces are drawn once at the widget's size; a drag step draws only
// the hands over them.

#include "ibre_denetimi.h"
#include "saat_izgarasi.h"
#include "tahta_sorulari.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class QVariantAnimation;

class TahtaSaati : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TahtaSaati)

  public:
    explicit TahtaSaati(QWidget *parent = nullptr);

    // Shows the clocks of `soru`; a bare clock's hands start at twelve.
    void goster(const TahtaSorusu &soru);
    // Shows no clock.
    void bosalt();

    // The bare clock's hands; at twelve when there is none.
    Ibreler ibreler() const { return kurulan; }
    void ibreleri_ayarla(Ibreler yeni);
    // Turns the hands to `hedef` over a moment; ibreler() is `hedef` at once.
    void ibreleri_dondur(Ibreler hedef);
    bool donuyor() const;

    // With the gears on (the default) a hand drags the other along.
    bool disli = true;

    // Where clock `sira` stands, in the widget's pixels, and its radius; its hands' reach.
    QPointF merkez(int sira) const;
    double yaricap() const { return r_piksel; }
    double akrep_boyu() const;
    double yelkovan_boyu() const;
    // The index of the clock whose hands are set; nullopt for a reading question.
    std::optional<int> kurulan_saat() const { return kurulan_sira; }

  Q_SIGNALS:
    void ibreler_degisti();

  protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    bool event(QEvent *olay) override;

  private:
    enum class Ibre { Akrep, Yelkovan };
    // The hands as drawn: whole minutes, or on their way to the answer.
    struct Gorunen {
        double akrep = 0;
        double yelkovan = 0;
    };

    void yerlestir();
    void yuzleri_ciz();
    SaatYeri yer(int sira) const; // in the canvas's points
    void bas(QPointF nokta);
    void surukle(QPointF nokta);
    void birak();
    void gorunen_ayarla(Gorunen yeni);
    void erisimi_guncelle();

    std::optional<TahtaSorusu> soru;
    QList<TahtaKadrani> saatler;
    std::optional<int> kurulan_sira;
    Ibreler kurulan;
    Gorunen gorunen;
    std::optional<Ibre> tutulan;
    std::optional<int> parmak; // the touch point that holds the hand; any other finger is ignored

    double r_piksel = 0;
    double piksel = 1; // the widget's pixels to a point of the canvas
    QList<QPointF> merkezler;
    QPixmap yuzler;
    QVariantAnimation *donus = nullptr;
};
