#pragma once
// The main window: the three free texts of the worksheet, the pages the next write makes, the
// button row and the footer; owns the workbench for the whole run and carries out PDF writing,
// saving and restoring.

#include "belge_cizimi.h"
#include "calisma_ayarlari.h"
#include "eskiyen_hata.h"
#include "kagit_onizleme.h"
#include "sayfa_seridi.h"
#include "siradaki_takim.h"
#include "tahta_penceresi.h"
#include "tasarimlar_penceresi.h"
#include "tezgah_penceresi.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTimer;
class QVBoxLayout;

class AnalogSaatSistemi : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalogSaatSistemi)

  public:
    using Saat = std::function<QDateTime()>;
    using DosyaAcici = std::function<bool(const QString &yol)>;

    // `saat` gives the current local date and time (the footer's start-up date and the PDF's
    // date and file name); empty means the system clock. Tests pass a fixed one.
    explicit AnalogSaatSistemi(Saat saat = {});
    ~AnalogSaatSistemi() override;

    QString imza;
    QString yazilim_adi;
    QWidget *central_widget = nullptr;
    QVBoxLayout *main_layout = nullptr;
    QTextEdit *soru_koku_input = nullptr;
    QTextEdit *meb_not_input = nullptr;
    QLineEdit *ogretmen_ad_input = nullptr;
    QFrame *saat_paneli = nullptr;
    // In the panel: group A's sheet and key pages as the next "PDF Yaz" writes them; null until
    // the first drawing.
    SayfaSeridi *sayfa_seridi = nullptr;
    QPushButton *btn_baska_saatler = nullptr;
    // Beside it: the set's questions on the classroom board, and her named designs.
    QPushButton *btn_tahtada_goster = nullptr;
    QPushButton *btn_tasarimlarim = nullptr;
    QPushButton *btn_tezgah = nullptr;
    QPushButton *btn_random = nullptr;
    QPushButton *btn_db_save = nullptr;
    QPushButton *btn_pdf = nullptr;
    QPushButton *btn_db_load = nullptr;
    QLabel *alt_bilgi_label = nullptr;
    // The window's status bar: what the last of its buttons did.
    QStatusBar *durum_cubugu = nullptr;
    // Unparented: a dialog of its own, living exactly as long as the main window.
    std::unique_ptr<TezgahPenceresi> mutfak;
    // Every page of the set, large; a child of the workbench, so that it stays usable while the
    // workbench runs modally. Null until the first drawing.
    KagitOnizleme *kagit_onizleme = nullptr;
    // "Morvane – Tahta", a child of the workbench like the large page window; null until first
    // opened.
    TahtaPenceresi *tahta = nullptr;
    // "Tasarımlarım", a child of the workbench like the board; null until first opened.
    TasarimlarPenceresi *tasarimlar = nullptr;
    // Restarted by every change to the sheet: the pages are planned once typing pauses.
    QTimer *onizleme_zamanlayici = nullptr;

    Saat simdi;
    // Opens the written PDF in the desktop's viewer; false when that failed. Tests replace it.
    DosyaAcici dosya_ac;
    // The next set: the one generator of the random clock type and, in the PDF, the minutes and
    // hour order, with the documents the next write makes. Tests seed it.
    SiradakiTakim *siradaki_takim = nullptr;

    // The twelve worksheet values as they stand in both windows right now.
    CalismaAyarlari ayarlari_topla() const;

    // The outcome of these shows in `cubuk`, the status bar of the window whose button was pressed
    // (the workbench has the same three); null stands for this window's own.
    void pdf_olustur(QStatusBar *cubuk = nullptr);
    void db_kaydet(QStatusBar *cubuk = nullptr);
    void db_yukle(QStatusBar *cubuk = nullptr);

    // Puts a whole design into both windows: the three texts, every workbench setting and every
    // section; the pages follow. Returns what the windows have no item for.
    UygulanmayanDegerler tasarimi_uygula(const CalismaAyarlari &tasarim);

  public Q_SLOTS:
    void tezgah_ac();
    void random_saat_ayarla();
    // Shows the next set's pages after a short pause; each call restarts the pause.
    void onizlemeyi_planla();
    // Moves on to new times for the next write, without writing.
    void baska_saatler();
    // Shows the next write's group A sheet on the board, full screen on this window's screen; why
    // not, in `cubuk` (null: this window's), when nothing would be written.
    void tahtada_goster(QStatusBar *cubuk = nullptr);
    // "Tasarımlarım", its outcomes in `cubuk` (null: this window's).
    void tasarimlari_ac(QStatusBar *cubuk = nullptr);

  private:
    // The status bar of the window whose write is under way; null between writes.
    QStatusBar *yazan_cubuk = nullptr;

    void arayuz_kur();
    void alt_bilgi_kur();
    void onizleme_kur();
    void seridi_kur();
    KagitOnizleme *onizleme_penceresi();
    void onizlemeyi_ciz();

    // "PDF Yaz" refusing a question too long, until the question fits again.
    EskiyenHata sigmayan_soru;
};

// The one main window of the process, set by main() once it is built.
extern AnalogSaatSistemi *pencere;
