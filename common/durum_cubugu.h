#pragma once
// A window's status line whose message, however long, is shown whole: it wraps onto as many
// lines as it needs instead of being cut at the window's edge. It is read, and named for a screen
// reader, as any QStatusBar: currentMessage() is the whole text.

#include <QStatusBar>

class DurumCubugu : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurumCubugu)

  public:
    explicit DurumCubugu(QWidget *parent = nullptr);

    // Where the message is drawn: where QStatusBar draws its one line, the bar's height tall.
    QRect mesaj_alani() const;
    // How the message is laid out in that area.
    static constexpr int MesajBicimi = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap;

  protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

  private:
    // As tall as the message needs at the bar's width. A minimum, as the bar's own layout would
    // have every layout above it ignore a height for width.
    void yuksekligi_ayarla();
    // The same at width `genislik`, `yukseklik` tall.
    QRect mesaj_alani(int genislik, int yukseklik) const;
};
