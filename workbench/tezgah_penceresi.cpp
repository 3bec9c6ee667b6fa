#include "tezgah_penceresi.h"

#include "ayar_deposu.h"
#include "bildirim.h"
#include "birlikte_turler.h"
#include "cikti_secenekleri.h"
#include "durum_cubugu.h"
#include "erisilebilir_ad.h"
#include "etkinlikler.h"
#include "renk.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int EnAzSaatSayisi = 1;

const QString renk_butonu_stili =
    QStringLiteral("background-color: #ecf0f1; border: 1px solid #bdc3c7; padding: 5px;");

// Each colour of the workbench with the setting that stores it by name.
struct RenkAlani {
    QColor TezgahPenceresi::*renk;
    QString CalismaAyarlari::*ad;
    AyarAlani alan;
};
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

} // namespace

TezgahPenceresi::TezgahPenceresi(QWidget *parent)
    // Qt's own dialog, whose Turkish the program ships: Windows' native one speaks the system's
    // language instead.
    : QDialog(parent), renk_diyalogu([] {
          return QColorDialog::getColor(Qt::white, nullptr, QString(),
                                        QColorDialog::DontUseNativeDialog);
      }) {
    const CalismaAyarlari varsayilan = varsayilan_ayarlar();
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
    ayarlar_layout->addWidget(combo_rakam);

    spin_saat_sayisi = new QSpinBox;
    spin_saat_sayisi->setRange(EnAzSaatSayisi, 50);
    spin_saat_sayisi->setValue(varsayilan.saat_sayisi);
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

    onizleme_alani = new OnizlemeAlani([this] { return onizleme_tasarimi(); });
    btn_kagidi_onizle = buton(QStringLiteral("Kâğıdı Önizle"),
                              QStringLiteral("background-color: #099369; color: white; "
                                             "font-weight: bold; padding: 8px;"));
    // Between the settings and the preview, what a sheet asks beyond one type of random clocks:
    // the left column has no room left on a laptop.
    bolum_layout = new QVBoxLayout;
    // The question on top, as on the sheet.
    soru_alani = new SoruAlani;
    bolum_layout->addWidget(soru_alani);
    birlikte_turler = new BirlikteTurler(combo_tur->currentText());
    connect(combo_tur, &QComboBox::currentTextChanged, birlikte_turler,
            &BirlikteTurler::secileni_degistir);
    connect(birlikte_turler, &BirlikteTurler::degisti, this, &TezgahPenceresi::tasarim_degisti);
    bolum_layout->addWidget(birlikte_turler);
    saatlerim_kur();
    bolum_layout->addStretch(1);
    layout->addLayout(bolum_layout, 1);

    onizleme_layout = new QVBoxLayout;
    onizleme_layout->addStretch(1);
    onizleme_layout->addWidget(onizleme_alani, 0, Qt::AlignHCenter);
    btn_tahtada_goster = buton(QStringLiteral("Tahtada Göster"),
                               QStringLiteral("background-color: #1f618d; color: white; "
                                              "font-weight: bold; padding: 8px;"));
    auto *onizleme_dugmeleri = new QHBoxLayout;
    onizleme_dugmeleri->addWidget(btn_kagidi_onizle);
    onizleme_dugmeleri->addWidget(btn_tahtada_goster);
    onizleme_layout->addLayout(onizleme_dugmeleri);
    onizleme_layout->setAlignment(onizleme_dugmeleri, Qt::AlignHCenter);
    onizleme_layout->addStretch(1);
    layout->addLayout(onizleme_layout, 2);

    durum_cubugu = new DurumCubugu;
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
    for (QComboBox *kutu : {combo_tur, combo_rakam, combo_etkinlik, combo_sayfadaki_saat,
                            combo_saat_sirasi, combo_sinif_listesi, combo_baski})
        connect(kutu, &QComboBox::currentIndexChanged, this, &TezgahPenceresi::tasarim_degisti);
    for (QSpinBox *kutu : {spin_saat_sayisi, spin_grup_sayisi})
        connect(kutu, &QSpinBox::valueChanged, this, &TezgahPenceresi::tasarim_degisti);
    connect(btn_son_ayarlar, &QPushButton::clicked, this, &TezgahPenceresi::tur_bazli_yukle);
    // Elapsed-time and matching questions lay out pages of their own, whatever the grid says.
    const auto izgara_gecerli_mi = [this] {
        combo_sayfadaki_saat->setEnabled(
            etkinlik::tanimi(combo_etkinlik->currentText()).izgarali());
    };
    connect(combo_etkinlik, &QComboBox::currentIndexChanged, this, izgara_gecerli_mi);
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
}

void TezgahPenceresi::tasarimi_oku(CalismaAyarlari &ayarlar) const {
    for (const RenkAlani &r : renk_alanlari)
        ayarlar.*r.ad = renk_adi(this->*r.renk);
    ayarlar.saat_turu = combo_tur->currentText();
    ayarlar.rakam_stili = combo_rakam->currentText();
    // With her times the box shows their count; the stored count stays its own value.
    ayarlar.saat_sayisi =
        spin_saat_sayisi->isReadOnly() ? rastgele_saat_sayisi : spin_saat_sayisi->value();
    ayarlar.etkinlik = combo_etkinlik->currentText();
    ayarlar.grup_sayisi = spin_grup_sayisi->value();
    ayarlar.sayfadaki_saat = combo_sayfadaki_saat->currentData().toInt();
    ayarlar.saat_sirasi = combo_saat_sirasi->currentText();
    ayarlar.sinif_listesi = combo_sinif_listesi->currentText();
    ayarlar.baski = combo_baski->currentText();
    ayarlar.birlikte_turler = birlikte_turler->birlikte();
    ayarlar.saat_kaynagi = combo_saat_kaynagi->currentText();
    ayarlar.saatlerim = saatlerim_input->toPlainText();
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
    Q_EMIT tasarim_degisti();
    return uygulanmayan;
}

UygulanmayanDegerler TezgahPenceresi::tasarimi_uygula(const CalismaAyarlari &ayarlar,
                                                      TurDahil tur) {
    const QScopedValueRollback<bool> uygulaniyor(kayit_uygulaniyor, true);
    UygulanmayanDegerler uygulanmayan = renkleri_uygula(ayarlar);
    const auto sec = [&uygulanmayan](QComboBox *kutu, int sira, AyarAlani alan,
                                     const QString &deger) {
        if (sira >= 0)
            kutu->setCurrentIndex(sira);
        else
            uygulanmayan.append({alan, deger});
    };
    const auto metinle_sec = [&sec](QComboBox *kutu, AyarAlani alan, const QString &metin) {
        sec(kutu, kutu->findText(metin), alan, metin);
    };
    if (tur == TurDahil::Evet)
        metinle_sec(combo_tur, AyarAlani::SaatTuru, ayarlar.saat_turu);
    metinle_sec(combo_rakam, AyarAlani::RakamStili, ayarlar.rakam_stili);
    // Her times first: with them the count box keeps the stored count for "Rastgele".
    metinle_sec(combo_saat_kaynagi, AyarAlani::Saatler, ayarlar.saat_kaynagi);
    // Unchanged text is left alone: setting it would report a change.
    if (saatlerim_input->toPlainText() != ayarlar.saatlerim)
        saatlerim_input->setPlainText(ayarlar.saatlerim);
    saat_sayisini_ayarla(ayarlar.saat_sayisi);
    metinle_sec(combo_etkinlik, AyarAlani::Etkinlik, ayarlar.etkinlik);
    spin_grup_sayisi->setValue(ayarlar.grup_sayisi);
    sec(combo_sayfadaki_saat, combo_sayfadaki_saat->findData(ayarlar.sayfadaki_saat),
        AyarAlani::SayfadakiSaat, QString::number(ayarlar.sayfadaki_saat));
    metinle_sec(combo_saat_sirasi, AyarAlani::SaatSirasi, ayarlar.saat_sirasi);
    metinle_sec(combo_sinif_listesi, AyarAlani::SinifListesi, ayarlar.sinif_listesi);
    metinle_sec(combo_baski, AyarAlani::Baski, ayarlar.baski);
    for (const QString &tur : birlikte_turler->uygula(ayarlar.birlikte_turler))
        uygulanmayan.append({AyarAlani::BirlikteTur, tur});
    return uygulanmayan;
}

OnizlemeTasarimi TezgahPenceresi::onizleme_tasarimi() const {
    return {renk_akrep,
            renk_yelkovan,
            renk_cerceve,
            renk_dakika,
            combo_tur->currentText(),
            combo_rakam->currentText(),
            combo_baski->currentText() == baski::SiyahBeyaz};
}

void TezgahPenceresi::renk_sec(const QString &hedef) {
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
        if (!depo.hata().isEmpty())
            hata_bildir(durum_cubugu, QStringLiteral("Ayarlar getirilemedi"), depo.hata());
        else
            bildir(durum_cubugu, durum_metni::tur_kaydi_yok(tur, true));
        return;
    }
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

    connect(combo_saat_kaynagi, &QComboBox::currentIndexChanged, this,
            &TezgahPenceresi::saat_kaynagini_uygula);
    connect(saatlerim_input, &QPlainTextEdit::textChanged, this,
            &TezgahPenceresi::saat_kaynagini_uygula);
    connect(combo_saat_kaynagi, &QComboBox::currentIndexChanged, this,
            &TezgahPenceresi::tasarim_degisti);
    connect(saatlerim_input, &QPlainTextEdit::textChanged, this, &TezgahPenceresi::tasarim_degisti);
    saat_kaynagini_uygula();
}

void TezgahPenceresi::saat_kaynagini_uygula() {
    const bool kendi = combo_saat_kaynagi->currentText() == saatlerim::BenimYazdiklarim;
    saatlerim_input->setEnabled(kendi);
    if (kendi != spin_saat_sayisi->isReadOnly()) {
        if (kendi)
            rastgele_saat_sayisi = spin_saat_sayisi->value();
        spin_saat_sayisi->setReadOnly(kendi);
        // An empty field shows none rather than one.
        spin_saat_sayisi->setMinimum(kendi ? 0 : EnAzSaatSayisi);
        if (!kendi)
            spin_saat_sayisi->setValue(rastgele_saat_sayisi);
    }
    if (kendi)
        spin_saat_sayisi->setValue(int(saatlerim::girdiler(saatlerim_input->toPlainText()).size()));
}

void TezgahPenceresi::saat_sayisini_ayarla(int sayi) {
    if (spin_saat_sayisi->isReadOnly())
        rastgele_saat_sayisi = qBound(EnAzSaatSayisi, sayi, spin_saat_sayisi->maximum());
    else
        spin_saat_sayisi->setValue(sayi);
}
