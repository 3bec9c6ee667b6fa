#pragma once
// "Tasarımlarım": the teacher's named designs, newest first, with the ready designs under them;
// saves the design both windows hold, opens one into them, deletes hers. Every outcome reaches
// the status line of the window whose button opened it.

#include "calisma_ayarlari.h"
#include "durum_metinleri.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class TasarimlarPenceresi : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TasarimlarPenceresi)

  public:
    // What both windows hold now, and putting a whole design into them.
    using Topla = std::function<CalismaAyarlari()>;
    using Uygula = std::function<UygulanmayanDegerler(const CalismaAyarlari &)>;

    // The rows of the list, told apart by their item type.
    enum Satir {
        Kendi = 1001, // one of hers
        Bozuk,        // one of hers whose stored value is no design
        Baslik,       // "Hazır Tasarımlar", not selectable
        Hazir,        // a ready design
    };

    // `dosya_yolu` is the database the designs are kept in.
    TasarimlarPenceresi(QString dosya_yolu, Topla topla, Uygula uygula, QWidget *parent = nullptr);

    // Two columns: the name and when it was saved (local time), or why it cannot open.
    QTreeWidget *liste = nullptr;
    // Under the list: what the selected ready design is for.
    QLabel *aciklama = nullptr;
    QPushButton *btn_kaydet = nullptr;
    QPushButton *btn_ac = nullptr;
    QPushButton *btn_sil = nullptr;
    QPushButton *btn_kapat = nullptr;

    // Lists the designs afresh and shows the window, the outcomes from now on in `cubuk`;
    // damaged designs are named there.
    void goster(QStatusBar *cubuk);

  public Q_SLOTS:
    // "Kaydet…": asks for a name and saves the design both windows hold under it.
    void kaydet();
    // "Aç", or a double click: the selected design into both windows.
    void secileni_ac();
    // "Sil": the selected design of hers, once she says yes.
    void secileni_sil();

  private:
    QString yol;
    Topla topla;
    Uygula uygula;
    QStatusBar *cubuk = nullptr;

    // Fills the list from the database and the ready designs; the names of the damaged ones.
    QStringList yenile();
    void secimi_izle();
    void adi_sec(const QString &ad);
};
