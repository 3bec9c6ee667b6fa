#pragma once
// The workbench dialog: holds the clock design (colours, type, numeral style, count), the exercise,
// the number of groups, the page grid, the hour order, where the class list goes and colour or
// black-and-white print, and shows the design in a live preview with the exercise's question.
// Its quick-PDF, save, restore, page-preview, board and designs buttons are wired by the main
// window. The
// controls of what a section holds (exercise, count, types, times, question) show and change the
// section selected in "Bölümler:"; the others are the whole sheet's.

#include "calisma_ayarlari.h"
#include "durum_metinleri.h"
#include "onizleme_alani.h"
#include "soru_alani.h"

#include <QColor>
#include <QDialog>
#include <functional>

class BirlikteTurler;
class BolumListesi;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QVBoxLayout;

// The settings database, relative to the working directory.
inline const QString ayar_dosyasi = QStringLiteral("saat_sistemi.db");

class TezgahPenceresi : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TezgahPenceresi)

  public:
    explicit TezgahPenceresi(QWidget *parent = nullptr);

    // The colour dialog; returns an invalid colour when cancelled. Tests replace it.
    std::function<QColor()> renk_diyalogu;

    QColor renk_akrep;
    QColor renk_yelkovan;
    QColor renk_cerceve;
    QColor renk_dakika;

    QHBoxLayout *layout = nullptr;
    QVBoxLayout *ayarlar_layout = nullptr;
    // The page grid and the hour order side by side, the class list and the print under them.
    QGridLayout *sayfa_duzeni_layout = nullptr;
    QPushButton *btn_akrep_renk = nullptr;
    QPushButton *btn_yelkovan_renk = nullptr;
    QPushButton *btn_cerceve_renk = nullptr;
    QPushButton *btn_dakika_renk = nullptr;
    QComboBox *combo_tur = nullptr;
    QComboBox *combo_rakam = nullptr;
    // Beside the numeral style: the numerals drawn over the hands, so that nothing crosses them.
    QCheckBox *chk_rakamlar_onde = nullptr;
    // "PDF'deki Saat Sayısı:", or "PDF'deki Soru Sayısı:" for an exercise of two clocks a question.
    QLabel *etiket_saat_sayisi = nullptr;
    QSpinBox *spin_saat_sayisi = nullptr;
    QComboBox *combo_etkinlik = nullptr;
    QSpinBox *spin_grup_sayisi = nullptr;
    QComboBox *combo_sayfadaki_saat = nullptr; // one-clock exercises only
    QComboBox *combo_saat_sirasi = nullptr;
    QComboBox *combo_sinif_listesi = nullptr;
    QComboBox *combo_baski = nullptr;
    QPushButton *btn_son_ayarlar = nullptr;
    QPushButton *btn_hizli_pdf = nullptr;
    QPushButton *btn_tezgah_save = nullptr;
    QPushButton *btn_tezgah_load = nullptr;
    // Between the settings and the preview: the sections, the question, the types asked together
    // and her own times.
    QVBoxLayout *bolum_layout = nullptr;
    BolumListesi *bolum_listesi = nullptr;
    SoruAlani *soru_alani = nullptr;
    // "Birlikte Sorulacak Türler": the types mixed with the chosen one.
    BirlikteTurler *birlikte_turler = nullptr;
    // The preview with the button that shows the whole page under it.
    QVBoxLayout *onizleme_layout = nullptr;
    OnizlemeAlani *onizleme_alani = nullptr;
    QPushButton *btn_kagidi_onizle = nullptr;
    // Beside it: the sheet's questions on the classroom board.
    QPushButton *btn_tahtada_goster = nullptr;
    // And her named designs with the ready ones, "Tasarımlarım".
    QPushButton *btn_tasarimlarim = nullptr;
    // Random times, or the ones typed in "Saatlerim:" (enabled only then); with
    // hers, the count shows how many she typed and cannot be changed.
    QComboBox *combo_saat_kaynagi = nullptr;
    QPlainTextEdit *saatlerim_input = nullptr;
    // At the foot: what the last of the workbench's buttons did.
    QStatusBar *durum_cubugu = nullptr;

    // Whether applying a stored design also selects its clock type: the recall by type keeps it.
    enum class TurDahil { Evet, Hayir };

    // Fills the workbench fields of `ayarlar` from the current state, every section's; the first
    // section's question stays the one `ayarlar` has (the main window's).
    void tasarimi_oku(CalismaAyarlari &ayarlar) const;
    // Sets the colours, the clock type (when asked), the numeral style, the count, the exercise,
    // the group count, the page grid, the hour order, the class list, the print, the types
    // asked together (beside the chosen one, whichever it is) and "Rakamlar Önde" through the
    // widgets' ordinary
    // setters: the counts are clamped, and a colour that is none or a text or grid the window has
    // no item for keeps the current one and is returned, so the teacher can be told. The other
    // sections are applied the same way, each over the first one's values, and the first is
    // selected; its question is left to the caller.
    UygulanmayanDegerler tasarimi_uygula(const CalismaAyarlari &ayarlar, TurDahil tur);
    // Sets the four colours parsed from their stored names; a name that is no colour keeps the
    // current colour and is returned.
    UygulanmayanDegerler renkleri_uygula(const CalismaAyarlari &ayarlar);
    OnizlemeTasarimi onizleme_tasarimi() const;

  Q_SIGNALS:
    // Something the sheet shows changed: a colour, a choice or a count.
    void tasarim_degisti();

  public Q_SLOTS:
    void renk_sec(const QString &hedef);
    void yenile();
    void tur_bazli_yukle();

    // "Bölümler:" and its buttons, as the teacher uses them.
    void bolumu_sec(int sira);
    void bolum_ekle();
    void bolumu_sil();
    void bolumu_tasi(int yon); // -1 up, +1 down

  private:
    void sayi_etiketini_guncelle();
    void soruyu_etkinlige_uydur(const QString &etkinlik);

    // Set while a stored design is applied: a question it keeps is not the teacher's news.
    bool kayit_uygulaniyor = false;

    void saatlerim_kur();
    // Shows her times' count in the count box, or gives the box its own value back.
    void saat_kaynagini_uygula();
    // The count's own value: shown, or kept while her times stand in the box.
    void saat_sayisini_ayarla(int sayi);
    int rastgele_saat_sayisi = 0;

    // Every section; the selected one's entry is brought up to date only when another is
    // selected, as the controls hold it meanwhile.
    QList<Bolum> bolumler;
    int secili = 0;
    // Set while a section's values are put into the controls: the sheet did not change.
    bool bolum_yukleniyor = false;
    // The selected section as its controls hold it, its question apart.
    Bolum kontrollerdeki_bolum() const;
    QList<Bolum> tum_bolumler() const;
    // Sets a section's values through the controls' ordinary setters, as tasarimi_uygula() does.
    UygulanmayanDegerler bolum_degerlerini_uygula(const Bolum &b, TurDahil tur, int no);
    // Makes `liste` the sections with `sira` selected and shown in the controls.
    void bolumleri_goster(QList<Bolum> liste, int sira);
    void satirlari_yenile();
    // A control changed: the sheet changed too, unless a section is being shown.
    void degisiklik();
    // The count raised past what the sheet holds is lowered to what is left, and she is told.
    void saat_sayisini_sinirla();
    void siniri_bildir(const QString &mesaj);
};
