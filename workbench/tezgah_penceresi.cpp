/*
 * Edits a sheet's design and its list of sections through one set of controls. `bolumler` stores
 * the sections and `secili` is the one the controls show, so its stored entry may be out of date;
 * tum_bolumler lays the live values over it, and adding, removing, moving or selecting a section
 * starts there and ends in bolumleri_goster. A teacher's change to a section's controls runs
 * degisiklik, which redraws the lines and emits tasarim_degisti; bolum_yukleniyor silences it
 * while the program fills them. Saved settings enter by tasarimi_uygula, which returns what could
 * not be applied, and tasarimi_oku writes them out.
 */
#include "tezgah_penceresi.h"

#include "ayar_deposu.h"
#include "bildirim.h"
#include "birlikte_turler.h"
#include "bolum_listesi.h"
#include "bolumler.h"
#include "cikti_secenekleri.h"
#include "durum_cubugu.h"
#include "erisilebilir_ad.h"
#include "etkinlikler.h"
#include "renk.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The least count for random times; saat_kaynagini_uygula lowers the box's minimum to 0 while the
// teacher's own times are counted instead.
constexpr int EnAzSaatSayisi = 1;

const QString renk_butonu_stili =
    QStringLiteral("background-color: #ecf0f1; border: 1px solid #bdc3c7; padding: 5px;");

// Each colour of the workbench with the setting that stores it by name.
struct RenkAlani {
    QColor TezgahPenceresi::*renk;
    QString CalismaAyarlari::*ad;
    AyarAlani alan;
};
// tasarimi_oku and renkleri_uygula both walk this table, so a colour added here is stored and
// restored alike. renk_sec does not use it: it picks the member by name in branches of its own.
const RenkAlani renk_alanlari[] = {
    {&TezgahPenceresi::renk_akrep, &CalismaAyarlari::akrep_renk, AyarAlani::AkrepRengi},
    {&TezgahPenceresi::renk_yelkovan, &CalismaAyarlari::yelkovan_renk, AyarAlani::YelkovanRengi},
    {&TezgahPenceresi::renk_cerceve, &CalismaAyarlari::cerceve_renk, AyarAlani::CerceveRengi},
    {&TezgahPenceresi::renk_dakika, &CalismaAyarlari::dakika_renk, AyarAlani::DakikaRengi}};

QPushButton *buton(const QString &yazi, const QString &stil) {
    auto *b = new QPushButton(yazi);
    b->setStyleSheet(stil);
    return b;
}

// Selects item `sira` of `kutu`, or, when it has none, adds `deger` to `uygulanmayan`.
void sec(QComboBox *kutu, int sira, const UygulanmayanDeger &deger,
         UygulanmayanDegerler &uygulanmayan) {
    // findText and findData answer -1 for a value the box does not offer. The box then keeps the
    // item it had, and the value goes into the list that the caller reports.
    if (sira >= 0)
        kutu->setCurrentIndex(sira);
    else
        uygulanmayan.append(deger);
}

void metinle_sec(QComboBox *kutu, const UygulanmayanDeger &deger,
                 UygulanmayanDegerler &uygulanmayan) {
    // findText compares the whole text and its case by default, so a saved value that differs from
    // the item in one letter's case counts as not applied.
    sec(kutu, kutu->findText(deger.deger), deger, uygulanmayan);
}

} // namespace

TezgahPenceresi::TezgahPenceresi(QWidget *parent)
    // Qt's own dialog, whose Turkish the program ships: Windows' native one speaks the system's
    // language instead.
    : QDialog(parent), renk_diyalogu([] {
          return QColorDialog::getColor(Qt::white, nullptr, QString(),
                                        QColorDialog::DontUseNativeDialog);
      }) {
    const CalismaAyarlari varsayilan = varsayilan_ayarlar();
    // Touches the colour members alone, so it can run before a single control exists; the signal
    // it emits reaches nobody while the dialog is still being built.
    renkleri_uygula(varsayilan);

    setWindowTitle(QStringLiteral("Saat Üretim Tezgahı | Mutfak"));
    setMinimumSize(700, 550);

    layout = new QHBoxLayout;
    ayarlar_layout = new QVBoxLayout;
    // A pixel under the style's usual six between rows, so the dialog with every choice still
    // fits a 1366 x 768 screen; the grid of choices below inherits it.
    ayarlar_layout->setSpacing(5);

    btn_akrep_renk = buton(QStringLiteral("Akrep Rengi"), renk_butonu_stili);
    btn_yelkovan_renk = buton(QStringLiteral("Yelkovan Rengi"), renk_butonu_stili);
    btn_cerceve_renk = buton(QStringLiteral("Çerçeve Rengi"), renk_butonu_stili);
    btn_dakika_renk = buton(QStringLiteral("Dakika Çizgileri Rengi"), renk_butonu_stili);
    ayarlar_layout->addWidget(new QLabel(QStringLiteral("<b>Renk Ayarları:</b>")));
    ayarlar_layout->addWidget(btn_akrep_renk);
    ayarlar_layout->addWidget(btn_yelkovan_renk);
    ayarlar_layout->addWidget(btn_cerceve_renk);
    ayarlar_layout->addWidget(btn_dakika_renk);

    combo_tur = new QComboBox;
    combo_tur->addItems(saat::turler());
    ayarlar_layout->addWidget(etiket(QStringLiteral("<b>Saat Türü:</b>"), combo_tur));
    ayarlar_layout->addWidget(combo_tur);

    combo_rakam = new QComboBox;
    combo_rakam->addItems(saat::rakam_stilleri());
    ayarlar_layout->addWidget(etiket(QStringLiteral("<b>Rakam Stili:</b>"), combo_rakam));
    // In the style's row: a row of its own would take the height a laptop's screen lacks.
    chk_rakamlar_onde = new QCheckBox(QStringLiteral("Rakamlar Önde"));
    auto *rakam_satiri = new QHBoxLayout;
    rakam_satiri->addWidget(combo_rakam, 1);
    rakam_satiri->addWidget(chk_rakamlar_onde);
    ayarlar_layout->addLayout(rakam_satiri);

    spin_saat_sayisi = new QSpinBox;
    spin_saat_sayisi->setRange(EnAzSaatSayisi, 50);
    spin_saat_sayisi->setValue(varsayilan.saat_sayisi);
    // Left empty here because its wording depends on the exercise, whose box is made further down;
    // sayi_etiketini_guncelle fills it in once that box exists.
    etiket_saat_sayisi = new QLabel;
    ayarlar_layout->addWidget(etiket_saat_sayisi);
    ayarlar_layout->addWidget(spin_saat_sayisi);

    combo_etkinlik = new QComboBox;
    combo_etkinlik->addItems(etkinlik::etkinlikler());
    combo_etkinlik->setCurrentText(varsayilan.etkinlik);
    ayarlar_layout->addWidget(etiket(QStringLiteral("<b>Etkinlik:</b>"), combo_etkinlik));
    ayarlar_layout->addWidget(combo_etkinlik);

    spin_grup_sayisi = new QSpinBox;
    spin_grup_sayisi->setRange(1, grup::EnFazla);
    spin_grup_sayisi->setValue(varsayilan.grup_sayisi);
    ayarlar_layout->addWidget(etiket(QStringLiteral("<b>Grup Sayısı:</b>"), spin_grup_sayisi));
    ayarlar_layout->addWidget(spin_grup_sayisi);

    // Two choices a row, each under its heading, so the dialog still fits a laptop's screen.
    combo_sayfadaki_saat = new QComboBox;
    // The number travels as the item's data: tasarimi_oku reads it with currentData and
    // tasarimi_uygula looks it up with findData, so the text shown need not match the stored
    // setting.
    for (const duzen::Izgara &izgara : duzen::izgaralar())
        combo_sayfadaki_saat->addItem(izgara.metin, izgara.saat_sayisi);
    combo_saat_sirasi = new QComboBox;
    combo_saat_sirasi->addItems(duzen::siralar());
    combo_sinif_listesi = new QComboBox;
    combo_sinif_listesi->addItems(sinif_listesi::secenekler());
    combo_baski = new QComboBox;
    combo_baski->addItems(baski::secenekler());
    sayfa_duzeni_layout = new QGridLayout;
    const std::pair<QString, QComboBox *> ikililer[] = {
        {QStringLiteral("<b>Sayfadaki Saat:</b>"), combo_sayfadaki_saat},
        {QStringLiteral("<b>Saat Sırası:</b>"), combo_saat_sirasi},
        {QStringLiteral("<b>Sınıf Listesi:</b>"), combo_sinif_listesi},
        {QStringLiteral("<b>Baskı:</b>"), combo_baski}};
    for (int i = 0; i < int(std::size(ikililer)); ++i) {
        const auto &[baslik, kutu] = ikililer[i];
        // Integer division pairs the choices: i = 3 gives satir 2, so its heading stands in row 2
        // and its box in row 3, both in column 1.
        const int satir = i / 2 * 2;
        sayfa_duzeni_layout->addWidget(etiket(baslik, kutu), satir, i % 2);
        sayfa_duzeni_layout->addWidget(kutu, satir + 1, i % 2);
    }
    ayarlar_layout->addLayout(sayfa_duzeni_layout);

    btn_son_ayarlar = buton(QStringLiteral("🔄 Seçili Türün Son Ayarlarını Getir"),
                            QStringLiteral("background-color: #16a085; color: white; "
                                           "font-weight: bold; padding: 5px; margin-top: 5px;"));
    btn_hizli_pdf = buton(QStringLiteral("🖨️ Bu Ayarlarla PDF Oluştur"),
                          QStringLiteral("background-color: #2980b9; color: white; "
                                         "font-weight: bold; padding: 10px; margin-top: 10px;"));
    ayarlar_layout->addWidget(btn_son_ayarlar);
    ayarlar_layout->addWidget(btn_hizli_pdf);
    ayarlar_layout->addStretch(1);

    btn_tezgah_save = buton(QStringLiteral("💾 DB'ye Kaydet"),
                            QStringLiteral("background-color: #e67e22; color: white; "
                                           "font-weight: bold; padding: 8px;"));
    btn_tezgah_load = buton(QStringLiteral("📂 DB'den Geri Yükle"),
                            QStringLiteral("background-color: #34495e; color: white; "
                                           "font-weight: bold; padding: 8px;"));
    ayarlar_layout->addWidget(btn_tezgah_save);
    ayarlar_layout->addWidget(btn_tezgah_load);

    layout->addLayout(ayarlar_layout, 1);

    // The frame calls this while painting, so nothing has to be pushed to it: after a change,
    // yenile asks for a repaint and the current values are read then.
    onizleme_alani = new OnizlemeAlani([this] { return onizleme_tasarimi(); });
    btn_kagidi_onizle = buton(QStringLiteral("Kâğıdı Önizle"),
                              QStringLiteral("background-color: #099369; color: white; "
                                             "font-weight: bold; padding: 8px;"));
    // Between the settings and the preview, what a sheet asks beyond one type of random clocks:
    // the left column has no room left on a laptop.
    bolum_layout = new QVBoxLayout;
    bolum_listesi = new BolumListesi;
    bolum_layout->addWidget(bolum_listesi);
    // The question over what the section asks, as on the sheet.
    soru_alani = new SoruAlani;
    bolum_layout->addWidget(soru_alani);
    birlikte_turler = new BirlikteTurler(combo_tur->currentText());
    connect(combo_tur, &QComboBox::currentTextChanged, birlikte_turler,
            &BirlikteTurler::secileni_degistir);
    connect(birlikte_turler, &BirlikteTurler::degisti, this, &TezgahPenceresi::degisiklik);
    bolum_layout->addWidget(birlikte_turler);
    // Has to come after bolum_layout, which receives its rows, and after spin_saat_sayisi, whose
    // read-only state and minimum it goes on to manage.
    saatlerim_kur();
    bolum_layout->addStretch(1);
    layout->addLayout(bolum_layout, 1);

    onizleme_layout = new QVBoxLayout;
    onizleme_layout->addStretch(1);
    onizleme_layout->addWidget(onizleme_alani, 0, Qt::AlignHCenter);
    btn_tahtada_goster = buton(QStringLiteral("Tahtada Göster"),
                               QStringLiteral("background-color: #1f618d; color: white; "
                                              "font-weight: bold; padding: 8px;"));
    btn_tasarimlarim = buton(QStringLiteral("Tasarımlarım"),
                             QStringLiteral("background-color: #7d3c98; color: white; "
                                            "font-weight: bold; padding: 8px;"));
    auto *onizleme_dugmeleri = new QHBoxLayout;
    onizleme_dugmeleri->addWidget(btn_kagidi_onizle);
    onizleme_dugmeleri->addWidget(btn_tahtada_goster);
    onizleme_dugmeleri->addWidget(btn_tasarimlarim);
    onizleme_layout->addLayout(onizleme_dugmeleri);
    onizleme_layout->setAlignment(onizleme_dugmeleri, Qt::AlignHCenter);
    onizleme_layout->addStretch(1);
    layout->addLayout(onizleme_layout, 2);

    durum_cubugu = new DurumCubugu;
    // The controls above were made without a parent. Adding `layout` to the dialog's own layout
    // makes the dialog the parent of the widgets in it, and so their owner.
    auto *pencere_duzeni = new QVBoxLayout(this);
    pencere_duzeni->addLayout(layout, 1);
    pencere_duzeni->addWidget(durum_cubugu);

    connect(btn_akrep_renk, &QPushButton::clicked, this,
            [this] { renk_sec(QStringLiteral("akrep")); });
    connect(btn_yelkovan_renk, &QPushButton::clicked, this,
            [this] { renk_sec(QStringLiteral("yelkovan")); });
    connect(btn_cerceve_renk, &QPushButton::clicked, this,
            [this] { renk_sec(QStringLiteral("cerceve")); });
    connect(btn_dakika_renk, &QPushButton::clicked, this,
            [this] { renk_sec(QStringLiteral("dakika")); });
    // Connected only now, so filling the combo boxes above asked for no repaint. The exercise and
    // the group count are not connected: the preview always shows the design with its hands.
    connect(combo_tur, &QComboBox::currentIndexChanged, this, &TezgahPenceresi::yenile);
    connect(combo_rakam, &QComboBox::currentIndexChanged, this, &TezgahPenceresi::yenile);
    // The preview shows the greys of a black-and-white print.
    connect(combo_baski, &QComboBox::currentIndexChanged, this, &TezgahPenceresi::yenile);
    // The type by its text: its section's line reads the types together once they followed it.
    connect(combo_tur, &QComboBox::currentTextChanged, this, &TezgahPenceresi::degisiklik);
    for (QComboBox *kutu : {combo_rakam, combo_etkinlik, combo_sayfadaki_saat, combo_saat_sirasi,
                            combo_sinif_listesi, combo_baski})
        connect(kutu, &QComboBox::currentIndexChanged, this, &TezgahPenceresi::degisiklik);
    // Connected before degisiklik because slots run in the order of connection: the count is first
    // cut to what the sheet can hold, and degisiklik then reads the cut value.
    connect(spin_saat_sayisi, &QSpinBox::valueChanged, this,
            &TezgahPenceresi::saat_sayisini_sinirla);
    connect(chk_rakamlar_onde, &QCheckBox::toggled, this, &TezgahPenceresi::yenile);
    connect(chk_rakamlar_onde, &QCheckBox::toggled, this, &TezgahPenceresi::degisiklik);
    for (QSpinBox *kutu : {spin_saat_sayisi, spin_grup_sayisi})
        connect(kutu, &QSpinBox::valueChanged, this, &TezgahPenceresi::degisiklik);
    connect(btn_son_ayarlar, &QPushButton::clicked, this, &TezgahPenceresi::tur_bazli_yukle);
    // Elapsed-time and matching questions lay out pages of their own, whatever the grid says.
    const auto izgara_gecerli_mi = [this] {
        combo_sayfadaki_saat->setEnabled(
            etkinlik::tanimi(combo_etkinlik->currentText()).izgarali());
    };
    connect(combo_etkinlik, &QComboBox::currentIndexChanged, this, izgara_gecerli_mi);
    // Called once by hand, like sayi_etiketini_guncelle below, because the exercise was selected
    // before these connections were made and no signal will come for it.
    izgara_gecerli_mi();
    sayi_etiketini_guncelle();
    connect(combo_etkinlik, &QComboBox::currentIndexChanged, this,
            &TezgahPenceresi::sayi_etiketini_guncelle);
    connect(combo_etkinlik, &QComboBox::currentTextChanged, this,
            &TezgahPenceresi::soruyu_etkinlige_uydur);
    connect(soru_alani->btn_etkinligin_sorusu, &QPushButton::clicked, this, [this] {
        soru_alani->etkinligin_sorusunu_koy(combo_etkinlik->currentText());
        bildir(durum_cubugu, durum_metni::etkinligin_sorusu_kondu(combo_etkinlik->currentText()));
    });

    // tum_bolumler indexes the list at `secili` and at 0, so it needs this entry before
    // satirlari_yenile or a change handler first runs. From here on the list is not empty.
    bolumler = {bolum::al(varsayilan, 0)};
    connect(bolum_listesi, &BolumListesi::secildi, this, &TezgahPenceresi::bolumu_sec);
    connect(bolum_listesi->btn_ekle, &QPushButton::clicked, this, &TezgahPenceresi::bolum_ekle);
    connect(bolum_listesi->btn_sil, &QPushButton::clicked, this, &TezgahPenceresi::bolumu_sil);
    connect(bolum_listesi->btn_yukari, &QPushButton::clicked, this, [this] { bolumu_tasi(-1); });
    connect(bolum_listesi->btn_asagi, &QPushButton::clicked, this, [this] { bolumu_tasi(1); });
    satirlari_yenile();
}

// Writes the design and the sections as they stand on screen, including what has been typed but
// not yet stored in `bolumler`. Other methods also use it on a throwaway CalismaAyarlari to count
// questions or build the lines.
void TezgahPenceresi::tasarimi_oku(CalismaAyarlari &ayarlar) const {
    for (const RenkAlani &r : renk_alanlari)
        ayarlar.*r.ad = renk_adi(this->*r.renk);
    ayarlar.rakam_stili = combo_rakam->currentText();
    ayarlar.grup_sayisi = spin_grup_sayisi->value();
    ayarlar.sayfadaki_saat = combo_sayfadaki_saat->currentData().toInt();
    ayarlar.saat_sirasi = combo_saat_sirasi->currentText();
    ayarlar.sinif_listesi = combo_sinif_listesi->currentText();
    ayarlar.baski = combo_baski->currentText();
    ayarlar.rakamlar_onde = chk_rakamlar_onde->isChecked();
    // Kept over listeyi_koy and put back, so the caller's own question comes out as it went in,
    // whatever the first section in the list carries.
    const QString soru = ayarlar.soru_koku;
    bolum::listeyi_koy(ayarlar, tum_bolumler());
    ayarlar.soru_koku = soru;
}

// Reads the section on screen without its question, which stays empty: tum_bolumler takes that
// from soru_alani, and tasarimi_uygula from the saved section. For a box showing 3 typed times
// after a random count of 12, the section stores 12.
Bolum TezgahPenceresi::kontrollerdeki_bolum() const {
    Bolum b;
    b.etkinlik = combo_etkinlik->currentText();
    // With her times the box shows their count; the stored count stays its own value.
    b.saat_sayisi =
        spin_saat_sayisi->isReadOnly() ? rastgele_saat_sayisi : spin_saat_sayisi->value();
    b.saat_turu = combo_tur->currentText();
    b.birlikte_turler = birlikte_turler->birlikte();
    b.saat_kaynagi = combo_saat_kaynagi->currentText();
    b.saatlerim = saatlerim_input->toPlainText();
    return b;
}

QList<Bolum> TezgahPenceresi::tum_bolumler() const {
    QList<Bolum> liste = bolumler;
    // The stored entry of the selected section is as old as its last loading, so the controls
    // replace it. This works on a copy; `bolumler` itself changes in bolumleri_goster.
    liste[secili] = kontrollerdeki_bolum();
    liste[secili].soru_koku = soru_alani->metin->toPlainText();
    // The first section's question lives in soru_alani's source document and not in `bolumler`, so
    // it is read from there whichever section is shown. Written last, it also decides when
    // `secili` is 0.
    liste[0].soru_koku = soru_alani->ilk_soru();
    return liste;
}

// Puts a section into the controls except for its question, which the callers deal with. A value
// that a control does not offer leaves that control as it was, so what was shown before acts as
// the fallback. `no` goes only into the returned entries, to say which section they belong to.
UygulanmayanDegerler TezgahPenceresi::bolum_degerlerini_uygula(const Bolum &b, TurDahil tur,
                                                               int no) {
    UygulanmayanDegerler uygulanmayan;
    if (tur == TurDahil::Evet)
        metinle_sec(combo_tur, {AyarAlani::SaatTuru, b.saat_turu, no}, uygulanmayan);
    // Her times first: with them the count box keeps the stored count for "Rastgele".
    metinle_sec(combo_saat_kaynagi, {AyarAlani::Saatler, b.saat_kaynagi, no}, uygulanmayan);
    // Unchanged text is left alone: setting it would report a change.
    if (saatlerim_input->toPlainText() != b.saatlerim)
        saatlerim_input->setPlainText(b.saatlerim);
    // Picks its target by the box's read-only state, which the source selected above has just
    // switched through saat_kaynagini_uygula. In the other order the count would be judged by the
    // previous section's source.
    saat_sayisini_ayarla(b.saat_sayisi);
    metinle_sec(combo_etkinlik, {AyarAlani::Etkinlik, b.etkinlik, no}, uygulanmayan);
    // Comes after the type, because a change of combo_tur also reaches this widget through
    // secileni_degistir. The types it hands back are reported one by one.
    for (const QString &t : birlikte_turler->uygula(b.birlikte_turler))
        uygulanmayan.append({AyarAlani::BirlikteTur, t, no});
    return uygulanmayan;
}

UygulanmayanDegerler TezgahPenceresi::renkleri_uygula(const CalismaAyarlari &ayarlar) {
    UygulanmayanDegerler uygulanmayan;
    for (const RenkAlani &r : renk_alanlari) {
        // QColor reads any name it knows ("#rgb", "red"); anything else would be black.
        if (const QColor renk(ayarlar.*r.ad); renk.isValid())
            this->*r.renk = renk;
        else
            uygulanmayan.append({r.alan, ayarlar.*r.ad});
    }
    // Emitted even when no colour changed, so applying a record gives at least this one signal.
    Q_EMIT tasarim_degisti();
    return uygulanmayan;
}

// Applies a saved record: first the first section and the sheet-wide choices through the live
// controls, then the further sections, which pass through the same controls one after another. The
// record's question for the first section is not applied; a default question still follows the
// exercise. `tur` concerns the first section's type alone.
UygulanmayanDegerler TezgahPenceresi::tasarimi_uygula(const CalismaAyarlari &ayarlar,
                                                      TurDahil tur) {
    // Mutes the count limit and the note about a question left as it is, since both answer a
    // change made by hand; the flag falls back on return.
    const QScopedValueRollback<bool> uygulaniyor(kayit_uygulaniyor, true);
    // Remembered now because the list is replaced below, and a sheet going from several sections
    // to one must still be reported at the end.
    const bool bolumluydu = bolumler.size() > 1;
    // The first section in the controls: its values are applied over its own, as always.
    if (secili != 0)
        bolumleri_goster(tum_bolumler(), 0);
    UygulanmayanDegerler uygulanmayan = renkleri_uygula(ayarlar);
    uygulanmayan << bolum_degerlerini_uygula(bolum::al(ayarlar, 0), tur, 0);
    metinle_sec(combo_rakam, {AyarAlani::RakamStili, ayarlar.rakam_stili}, uygulanmayan);
    spin_grup_sayisi->setValue(ayarlar.grup_sayisi);
    sec(combo_sayfadaki_saat, combo_sayfadaki_saat->findData(ayarlar.sayfadaki_saat),
        {AyarAlani::SayfadakiSaat, QString::number(ayarlar.sayfadaki_saat)}, uygulanmayan);
    metinle_sec(combo_saat_sirasi, {AyarAlani::SaatSirasi, ayarlar.saat_sirasi}, uygulanmayan);
    metinle_sec(combo_sinif_listesi, {AyarAlani::SinifListesi, ayarlar.sinif_listesi},
                uygulanmayan);
    metinle_sec(combo_baski, {AyarAlani::Baski, ayarlar.baski}, uygulanmayan);
    chk_rakamlar_onde->setChecked(ayarlar.rakamlar_onde);

    QList<Bolum> liste{kontrollerdeki_bolum()};
    {
        const QScopedValueRollback<bool> yukleniyor(bolum_yukleniyor, true);
        for (qsizetype i = 0; i < ayarlar.ek_bolumler.size(); ++i) {
            // Reloads the first section before each further one, so a value the controls cannot
            // take falls back to the first section's and not to that of the section loaded before.
            // With i = 1 an unknown type becomes the first section's type and is reported for
            // section 3.
            bolum_degerlerini_uygula(liste.first(), TurDahil::Evet, 0);
            const Bolum &b = ayarlar.ek_bolumler[i];
            uygulanmayan << bolum_degerlerini_uygula(b, TurDahil::Evet, int(i) + 2);
            liste << kontrollerdeki_bolum();
            liste.last().soru_koku = b.soru_koku;
        }
    }
    // The loop leaves the last further section in the controls; this brings the first one back and
    // stores the new list.
    bolumleri_goster(liste, 0);
    // degisiklik was silent while the further sections passed through, so they need a signal here.
    // With one section before and after, the controls have already reported their own changes.
    if (bolumluydu || liste.size() > 1)
        Q_EMIT tasarim_degisti();
    // Named section by section, each in the order of the table's columns.
    std::stable_sort(uygulanmayan.begin(), uygulanmayan.end(),
                     [](const UygulanmayanDeger &a, const UygulanmayanDeger &b) {
                         // The first section's entries carry 0 and so come before those of 2, 3
                         // and on. A stable sort keeps several types of one section in the order
                         // in which they were reported.
                         return std::pair(a.bolum, a.alan) < std::pair(b.bolum, b.alan);
                     });
    return uygulanmayan;
}

// Stores the list and loads section `sira`, which must be a valid index. The controls are
// overwritten, so callers put their live values into the list beforehand, mostly with
// tum_bolumler. It does not emit tasarim_degisti: selecting a section changes nothing on the
// sheet, and callers that do change it emit the signal themselves.
void TezgahPenceresi::bolumleri_goster(QList<Bolum> liste, int sira) {
    bolumler = std::move(liste);
    // Set before the lines are rebuilt, because tum_bolumler writes the controls into the entry at
    // this index.
    secili = sira;
    {
        // While the controls fill one by one they hold a mix of two sections. The flag keeps
        // degisiklik from reporting that mix, the count limit from judging it, and the question
        // from being fitted to the new exercise.
        const QScopedValueRollback<bool> yukleniyor(bolum_yukleniyor, true);
        bolum_degerlerini_uygula(bolumler[secili], TurDahil::Evet, 0);
        if (secili == 0)
            soru_alani->ilk_bolumu_goster();
        else
            soru_alani->kendi_sorusunu_goster(bolumler[secili].soru_koku);
    }
    satirlari_yenile();
    yenile();
}

void TezgahPenceresi::satirlari_yenile() {
    // Going through tasarimi_oku makes the lines show the live controls, so the selected section's
    // line follows an edit before it is stored.
    CalismaAyarlari kagit;
    tasarimi_oku(kagit);
    QStringList satirlar;
    for (int i = 0; i < bolum::sayisi(kagit); ++i)
        satirlar << bolum_satiri(bolum::ayarlari(kagit, i), i + 1);
    bolum_listesi->goster(satirlar, secili);
}

void TezgahPenceresi::degisiklik() {
    if (bolum_yukleniyor)
        return;
    satirlari_yenile();
    Q_EMIT tasarim_degisti();
}

void TezgahPenceresi::bolumu_sec(int sira) {
    // A negative index stands for no line. Loading the section already shown would be more than
    // wasted work: setPlainText would clear the undo steps of a further section's question.
    if (sira < 0 || sira == secili || sira >= bolumler.size())
        return;
    bolumleri_goster(tum_bolumler(), sira);
}

void TezgahPenceresi::bolum_ekle() {
    CalismaAyarlari kagit;
    tasarimi_oku(kagit);
    if (bolum::sayisi(kagit) >= bolum::EnFazla) {
        siniri_bildir(bolum::bolum_siniri_metni());
        return;
    }
    // Counts the questions of the whole sheet as it stands on screen. Past the check below there
    // is room for at least one more.
    const int toplam = bolum::soru_sayisi(kagit);
    if (toplam >= bolum::EnFazlaSoru) {
        siniri_bildir(bolum::soru_siniri_metni(toplam));
        return;
    }
    // The selected section's exercise and types, random times, its exercise's own question, and
    // as many clocks as it has while the sheet has room for them.
    QList<Bolum> liste = tum_bolumler();
    Bolum yeni = liste[secili];
    // With room for 5 questions left, a section of 12 gives a new one of 5. If the selected
    // section uses typed times, this count is the remembered random one, which suits the random
    // source set next.
    yeni.saat_sayisi = qMin(yeni.saat_sayisi, bolum::EnFazlaSoru - toplam);
    yeni.saat_kaynagi = saatlerim::Rastgele;
    yeni.saatlerim.clear();
    yeni.soru_koku = etkinlik::varsayilan_soru_koku(yeni.etkinlik);
    liste.insert(secili + 1, yeni);
    bolumleri_goster(liste, secili + 1);
    Q_EMIT tasarim_degisti();
}

void TezgahPenceresi::bolumu_sil() {
    QList<Bolum> liste = tum_bolumler();
    if (liste.size() < 2)
        return;
    liste.removeAt(secili);
    // The second section moves up to first place, and the first section's question is read from
    // the source document, so its text has to be put there before the list is shown.
    if (secili == 0)
        soru_alani->ilk_soruyu_koy(liste.first().soru_koku);
    // The section that followed takes the selection, or the new last one when the last was
    // removed: with `secili` 2 and two sections left, index 1.
    bolumleri_goster(liste, qMin(secili, int(liste.size()) - 1));
    Q_EMIT tasarim_degisti();
}

void TezgahPenceresi::bolumu_tasi(int yon) {
    // Read before the source document is rewritten below: this copy is what carries the former
    // first section's question to its new place.
    QList<Bolum> liste = tum_bolumler();
    const int hedef = secili + yon;
    if (hedef < 0 || hedef >= liste.size())
        return;
    liste.swapItemsAt(secili, hedef);
    // The first section's question is the main window's text.
    if (qMin(secili, hedef) == 0)
        soru_alani->ilk_soruyu_koy(liste.first().soru_koku);
    bolumleri_goster(liste, hedef);
    Q_EMIT tasarim_degisti();
}

void TezgahPenceresi::saat_sayisini_sinirla() {
    // During loading the controls do not yet describe a whole sheet. With the teacher's own times
    // the count follows the typed entries, and lowering the number would not shorten them.
    if (bolum_yukleniyor || kayit_uygulaniyor || spin_saat_sayisi->isReadOnly())
        return;
    CalismaAyarlari kagit;
    tasarimi_oku(kagit);
    const int toplam = bolum::soru_sayisi(kagit);
    if (toplam <= bolum::EnFazlaSoru)
        return;
    {
        // A sheet 4 questions over the limit with 30 in the box is set to 26. Unblocked, setValue
        // would enter this method again and make degisiklik run twice for one edit.
        const QSignalBlocker sessiz(spin_saat_sayisi);
        spin_saat_sayisi->setValue(spin_saat_sayisi->value() - (toplam - bolum::EnFazlaSoru));
    }
    siniri_bildir(bolum::soru_siniri_metni(toplam));
}

void TezgahPenceresi::siniri_bildir(const QString &mesaj) {
    hata_bildir(durum_cubugu, QStringLiteral("Kâğıda sığmıyor"), mesaj, mesaj);
}

OnizlemeTasarimi TezgahPenceresi::onizleme_tasarimi() const {
    // Filled by position, so the order must be that of OnizlemeTasarimi's fields; four colours in
    // a row would compile in any order. The type is that of the selected section.
    return {renk_akrep,
            renk_yelkovan,
            renk_cerceve,
            renk_dakika,
            combo_tur->currentText(),
            combo_rakam->currentText(),
            combo_baski->currentText() == baski::SiyahBeyaz,
            chk_rakamlar_onde->isChecked()};
}

void TezgahPenceresi::renk_sec(const QString &hedef) {
    // getColor returns an invalid colour when the dialog is cancelled; the design then stays as it
    // is and nothing is emitted.
    const QColor secilen = renk_diyalogu();
    if (!secilen.isValid())
        return;
    if (hedef == QStringLiteral("akrep"))
        renk_akrep = secilen;
    else if (hedef == QStringLiteral("yelkovan"))
        renk_yelkovan = secilen;
    else if (hedef == QStringLiteral("cerceve"))
        renk_cerceve = secilen;
    else if (hedef == QStringLiteral("dakika"))
        renk_dakika = secilen;
    yenile();
    Q_EMIT tasarim_degisti();
}

void TezgahPenceresi::yenile() {
    // update only schedules a paint, and Qt merges several requests into one, so calling this from
    // many signals in a row costs little.
    onizleme_alani->update();
}

void TezgahPenceresi::tur_bazli_yukle() {
    AyarDeposu depo(ayar_dosyasi);
    const QString tur = combo_tur->currentText();
    if (!depo.dosya_var()) {
        bildir(durum_cubugu, durum_metni::tur_kaydi_yok(tur, false));
        return;
    }
    const std::optional<CalismaAyarlari> kayit = depo.turun_son_kaydi(tur);
    if (!kayit) {
        // An empty result means either that the type has no record or that reading failed; the
        // store's error text tells the two apart.
        if (!depo.hata().isEmpty())
            hata_bildir(durum_cubugu, QStringLiteral("Ayarlar getirilemedi"), depo.hata());
        else
            bildir(durum_cubugu, durum_metni::tur_kaydi_yok(tur, true));
        return;
    }
    // The record was looked up by the type already selected, so the first section's type box is
    // left alone.
    const UygulanmayanDegerler uygulanmayan = tasarimi_uygula(*kayit, TurDahil::Hayir);
    yenile();
    bildir(durum_cubugu, durum_metni::tur_kaydi_getirildi(tur, depo.kayit_no(), uygulanmayan));
}

void TezgahPenceresi::sayi_etiketini_guncelle() {
    // Of the two-clock exercises the count is that of questions, each with two clocks.
    etiket_saat_sayisi->setText(etkinlik::tanimi(combo_etkinlik->currentText()).iki_saatli()
                                    ? QStringLiteral("<b>PDF'deki Soru Sayısı:</b>")
                                    : QStringLiteral("<b>PDF'deki Saat Sayısı:</b>"));
    etiketle(etiket_saat_sayisi, spin_saat_sayisi);
}

void TezgahPenceresi::soruyu_etkinlige_uydur(const QString &etkinlik) {
    // bolumleri_goster puts the section's own question in after its exercise; fitting the text
    // here would edit the question still in the field, which belongs to the section shown before.
    if (bolum_yukleniyor)
        return;
    // etkinlige_uy does the replacing and must stay on the left: after a false kayit_uygulaniyor
    // test it would be skipped, and a saved record's exercise would not bring its default
    // question.
    if (!soru_alani->etkinlige_uy(etkinlik) && !kayit_uygulaniyor)
        bildir(durum_cubugu, durum_metni::soru_birakildi());
}

void TezgahPenceresi::saatlerim_kur() {
    combo_saat_kaynagi = new QComboBox;
    combo_saat_kaynagi->addItems(saatlerim::kaynaklar());
    saatlerim_input = new QPlainTextEdit;
    // Tab moves on, as from every other field; a blank separates her times as well.
    saatlerim_input->setTabChangesFocus(true);
    saatlerim_input->setPlaceholderText(QStringLiteral("08:30 12:10 15:20"));
    // Three lines: room for a week's lessons without taking the dialog's height.
    saatlerim_input->setFixedHeight(
        saatlerim_input->fontMetrics().lineSpacing() * 3 +
        2 * (saatlerim_input->frameWidth() + int(saatlerim_input->document()->documentMargin())));

    auto *duzen = new QGridLayout;
    duzen->addWidget(etiket(QStringLiteral("<b>Saatler:</b>"), combo_saat_kaynagi), 0, 0);
    duzen->addWidget(combo_saat_kaynagi, 0, 1);
    duzen->addWidget(etiket(QStringLiteral("<b>Saatlerim:</b>"), saatlerim_input), 1, 0, 1, 2);
    duzen->addWidget(saatlerim_input, 2, 0, 1, 2);
    duzen->setColumnStretch(1, 1);
    bolum_layout->addLayout(duzen);

    // Both signals reach saat_kaynagini_uygula before degisiklik, so the section's line is rebuilt
    // once the count has settled.
    connect(combo_saat_kaynagi, &QComboBox::currentIndexChanged, this,
            &TezgahPenceresi::saat_kaynagini_uygula);
    connect(saatlerim_input, &QPlainTextEdit::textChanged, this,
            &TezgahPenceresi::saat_kaynagini_uygula);
    connect(combo_saat_kaynagi, &QComboBox::currentIndexChanged, this,
            &TezgahPenceresi::degisiklik);
    connect(saatlerim_input, &QPlainTextEdit::textChanged, this, &TezgahPenceresi::degisiklik);
    // No signal has come for the item selected at the start, so the text field's enabled state is
    // set here.
    saat_kaynagini_uygula();
}

void TezgahPenceresi::saat_kaynagini_uygula() {
    const bool kendi = combo_saat_kaynagi->currentText() == saatlerim::BenimYazdiklarim;
    saatlerim_input->setEnabled(kendi);
    // The box's read-only state records which source is in force, so this block runs when the
    // source switches and not on every edit of the times.
    if (kendi != spin_saat_sayisi->isReadOnly()) {
        // Saved before the box starts counting typed times: 12 random clocks, then three times
        // typed, show 3, and going back to random shows 12 again.
        if (kendi)
            rastgele_saat_sayisi = spin_saat_sayisi->value();
        spin_saat_sayisi->setReadOnly(kendi);
        // An empty field shows none rather than one.
        spin_saat_sayisi->setMinimum(kendi ? 0 : EnAzSaatSayisi);
        // Comes after the minimum is raised, which turns a shown 0 into 1; the remembered count
        // then replaces it.
        if (!kendi)
            spin_saat_sayisi->setValue(rastgele_saat_sayisi);
    }
    // Runs on each edit of the text as well. setValue holds the count within the box's range, so
    // more than 50 entries show as 50.
    if (kendi)
        spin_saat_sayisi->setValue(int(saatlerim::girdiler(saatlerim_input->toPlainText()).size()));
}

void TezgahPenceresi::saat_sayisini_ayarla(int sayi) {
    // The remembered count gets the bounds that setValue applies by itself: 80 becomes 50 and 0
    // becomes 1. The constant is used since the box's own minimum is 0 in this state.
    if (spin_saat_sayisi->isReadOnly())
        rastgele_saat_sayisi = qBound(EnAzSaatSayisi, sayi, spin_saat_sayisi->maximum());
    else
        spin_saat_sayisi->setValue(sayi);
}
