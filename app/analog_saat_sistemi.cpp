#include "analog_saat_sistemi.h"

#include "ayar_deposu.h"
#include "bildirim.h"
#include "calisma_kagidi.h"
#include "durum_cubugu.h"
#include "durum_metinleri.h"
#include "erisilebilir_ad.h"
#include "imza.h"
#include "pdf_goruntuleyici.h"
#include "saat_turleri.h"
#include "yazim_beklemesi.h"
#include "yazim_engeli.h"
#include "yazim_raporu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

AnalogSaatSistemi *pencere = nullptr;

namespace {

// The desktop the teacher sees: the user-folders setting on Linux ("~/Masaüstü" on a Turkish
// desktop), the known Desktop folder on Windows, redirected ones included.
QString kullanicinin_masaustu() {
    const QString yol = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return yol.isEmpty() ? masaustu(QDir::homePath()) : yol;
}

} // namespace

AnalogSaatSistemi::AnalogSaatSistemi(Saat saat)
    : simdi(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })),
      dosya_ac(
          [](const QString &yol) { return QDesktopServices::openUrl(QUrl::fromLocalFile(yol)); }),
      siradaki_takim(new SiradakiTakim(QRandomGenerator::securelySeeded(), this)) {
    imza = ::imza;
    yazilim_adi = yazilim_adi_metni;
    setWindowTitle(yazilim_adi + QStringLiteral(" | ") + imza);
    setMinimumSize(850, 650);

    central_widget = new QWidget;
    setCentralWidget(central_widget);
    main_layout = new QVBoxLayout(central_widget);

    arayuz_kur();
    alt_bilgi_kur();
    // Its messages wrap rather than being cut at the window's edge.
    setStatusBar(new DurumCubugu);
    durum_cubugu = statusBar();

    mutfak = std::make_unique<TezgahPenceresi>();
    QStatusBar *tezgah_cubugu = mutfak->durum_cubugu;
    connect(mutfak->btn_hizli_pdf, &QPushButton::clicked, this,
            [this, tezgah_cubugu] { pdf_olustur(tezgah_cubugu); });
    connect(mutfak->btn_tezgah_save, &QPushButton::clicked, this,
            [this, tezgah_cubugu] { db_kaydet(tezgah_cubugu); });
    connect(mutfak->btn_tezgah_load, &QPushButton::clicked, this,
            [this, tezgah_cubugu] { db_yukle(tezgah_cubugu); });
    connect(btn_tasarimlarim, &QPushButton::clicked, this, [this] { tasarimlari_ac(); });
    connect(mutfak->btn_tasarimlarim, &QPushButton::clicked, this,
            [this, tezgah_cubugu] { tasarimlari_ac(tezgah_cubugu); });
    // One question, edited in either window.
    mutfak->soru_alani->kaynagi_ayarla(soru_koku_input->document());
    onizleme_kur();
    // A write waiting for another copy's folder keeps both windows answering.
    KlasorKilidi::bekleyis_ayarla(arayuzlu_bekleyis([this] { return yazan_cubuk; }));
}

AnalogSaatSistemi::~AnalogSaatSistemi() {
    KlasorKilidi::bekleyis_ayarla({});
}

void AnalogSaatSistemi::arayuz_kur() {
    const CalismaAyarlari varsayilan = varsayilan_ayarlar();
    soru_koku_input = new QTextEdit;
    soru_koku_input->setText(varsayilan.soru_koku);
    soru_koku_input->setMaximumHeight(50);

    meb_not_input = new QTextEdit;
    meb_not_input->setText(varsayilan.meb_not);
    meb_not_input->setMaximumHeight(60);

    ogretmen_ad_input = new QLineEdit(varsayilan.ogretmen);

    saat_paneli = new QFrame;
    saat_paneli->setStyleSheet(
        QStringLiteral("background-color: #f9f9f9; border: 2px dashed #099369;"));
    btn_baska_saatler = new QPushButton(QStringLiteral("Başka Saatler"));
    btn_baska_saatler->setStyleSheet(QStringLiteral("padding:6px; font-weight:bold; "
                                                    "background-color:#099369; color:white; "
                                                    "border:none; border-radius:5px;"));
    btn_tahtada_goster = new QPushButton(QStringLiteral("Tahtada Göster"));
    btn_tahtada_goster->setStyleSheet(btn_baska_saatler->styleSheet());
    btn_tasarimlarim = new QPushButton(QStringLiteral("Tasarımlarım"));
    btn_tasarimlarim->setStyleSheet(btn_baska_saatler->styleSheet());
    auto *panel_duzeni = new QVBoxLayout(saat_paneli);
    // Holds the strip's place until the first drawing builds it.
    panel_duzeni->addStretch(1);
    auto *panel_dugmeleri = new QHBoxLayout;
    panel_dugmeleri->addStretch(1);
    panel_dugmeleri->addWidget(btn_tasarimlarim);
    panel_dugmeleri->addWidget(btn_tahtada_goster);
    panel_dugmeleri->addWidget(btn_baska_saatler);
    panel_duzeni->addLayout(panel_dugmeleri);

    main_layout->addWidget(etiket(QStringLiteral("<b>Soru Kökü:</b>"), soru_koku_input));
    main_layout->addWidget(soru_koku_input);
    main_layout->addWidget(etiket(
        QStringLiteral("<b>Süreç Değerlendirme alanında ki öğretmen notu:</b>"), meb_not_input));
    main_layout->addWidget(meb_not_input);
    main_layout->addWidget(
        etiket(QStringLiteral("<b>Hazırlayan Öğretmen:</b>"), ogretmen_ad_input));
    main_layout->addWidget(ogretmen_ad_input);
    main_layout->addWidget(saat_paneli, 1);

    const auto buton = [](const QString &yazi, const QString &renk) {
        auto *b = new QPushButton(yazi);
        b->setStyleSheet(QStringLiteral("padding:10px; font-weight:bold; background-color:") +
                         renk + QStringLiteral("; color:white; border-radius:5px;"));
        return b;
    };
    btn_tezgah = buton(QStringLiteral("Tezgahta Oluştur"), QStringLiteral("#3498db"));
    btn_random = buton(QStringLiteral("Random Oluştur"), QStringLiteral("#9b59b6"));
    btn_db_save = buton(QStringLiteral("DB'ye Kaydet"), QStringLiteral("#e67e22"));
    btn_pdf = buton(QStringLiteral("PDF Yaz"), QStringLiteral("#e74c3c"));
    btn_db_load = buton(QStringLiteral("DB Geri Yükle"), QStringLiteral("#34495e"));

    auto *buton_satiri = new QHBoxLayout;
    for (QPushButton *b : {btn_tezgah, btn_random, btn_db_save, btn_pdf, btn_db_load})
        buton_satiri->addWidget(b);
    main_layout->addLayout(buton_satiri);

    connect(btn_tezgah, &QPushButton::clicked, this, &AnalogSaatSistemi::tezgah_ac);
    connect(btn_random, &QPushButton::clicked, this, &AnalogSaatSistemi::random_saat_ayarla);
    connect(btn_db_save, &QPushButton::clicked, this, [this] { db_kaydet(); });
    connect(btn_pdf, &QPushButton::clicked, this, [this] { pdf_olustur(); });
    connect(btn_db_load, &QPushButton::clicked, this, [this] { db_yukle(); });
}

void AnalogSaatSistemi::onizleme_kur() {
    onizleme_zamanlayici = new QTimer(this);
    onizleme_zamanlayici->setSingleShot(true);
    onizleme_zamanlayici->setInterval(100);
    connect(onizleme_zamanlayici, &QTimer::timeout, this, &AnalogSaatSistemi::onizlemeyi_ciz);

    for (QTextEdit *metin : {soru_koku_input, meb_not_input})
        connect(metin, &QTextEdit::textChanged, this, &AnalogSaatSistemi::onizlemeyi_planla);
    connect(ogretmen_ad_input, &QLineEdit::textChanged, this,
            &AnalogSaatSistemi::onizlemeyi_planla);
    connect(mutfak.get(), &TezgahPenceresi::tasarim_degisti, this,
            &AnalogSaatSistemi::onizlemeyi_planla);
    // Any draw from the generator changes the next set, the clock type's as much as the times.
    connect(siradaki_takim, &SiradakiTakim::degisti, this, &AnalogSaatSistemi::onizlemeyi_planla);
    connect(btn_baska_saatler, &QPushButton::clicked, this, &AnalogSaatSistemi::baska_saatler);
    connect(btn_tahtada_goster, &QPushButton::clicked, this, [this] { tahtada_goster(); });
    connect(mutfak->btn_tahtada_goster, &QPushButton::clicked, this,
            [this] { tahtada_goster(mutfak->durum_cubugu); });
    connect(mutfak->btn_kagidi_onizle, &QPushButton::clicked, this, [this] {
        KagitOnizleme *w = onizleme_penceresi();
        w->ac(w->sayfa());
    });
    // Drawn once the window is up, not before: start-up stays as quick as it was.
    onizlemeyi_planla();
}

void AnalogSaatSistemi::seridi_kur() {
    sayfa_seridi = new SayfaSeridi;
    auto *panel_duzeni = static_cast<QVBoxLayout *>(saat_paneli->layout());
    delete panel_duzeni->takeAt(0);
    panel_duzeni->insertWidget(0, sayfa_seridi, 1);
    connect(sayfa_seridi, &SayfaSeridi::sayfa_secildi, this,
            [this](int sira) { onizleme_penceresi()->ac(sira); });
}

KagitOnizleme *AnalogSaatSistemi::onizleme_penceresi() {
    // Made with the first drawing or the first click, like the strip: not at start-up.
    if (!kagit_onizleme)
        kagit_onizleme = new KagitOnizleme(mutfak.get());
    return kagit_onizleme;
}

void AnalogSaatSistemi::alt_bilgi_kur() {
    // Taken once: the footer keeps the start-up date even past midnight.
    const QString tarih = simdi().date().toString(QStringLiteral("dd.MM.yyyy"));
    alt_bilgi_label = new QLabel(imza + QStringLiteral("   |   Sistemin Çalıştığı Tarih: ") +
                                 tarih + QStringLiteral("   |   v1.0"));
    alt_bilgi_label->setAlignment(Qt::AlignCenter);
    alt_bilgi_label->setStyleSheet(QStringLiteral("color: gray; font-size: 9pt; margin-top: 5px;"));
    main_layout->addWidget(alt_bilgi_label);
}

CalismaAyarlari AnalogSaatSistemi::ayarlari_topla() const {
    CalismaAyarlari ayarlar;
    ayarlar.soru_koku = soru_koku_input->toPlainText();
    ayarlar.meb_not = meb_not_input->toPlainText();
    ayarlar.ogretmen = ogretmen_ad_input->text();
    mutfak->tasarimi_oku(ayarlar);
    return ayarlar;
}

void AnalogSaatSistemi::tezgah_ac() {
    mutfak->exec();
}

void AnalogSaatSistemi::random_saat_ayarla() {
    const QStringList &turler = saat::turler();
    mutfak->combo_tur->setCurrentText(turler.at(siradaki_takim->sec(int(turler.size()))));
    mutfak->yenile();
    // The workbench is closed: without this the teacher would not see the change.
    bildir(durum_cubugu, durum_metni::rastgele_tur(mutfak->combo_tur->currentText()));
}

void AnalogSaatSistemi::pdf_olustur(QStatusBar *cubuk) {
    // A click while a write waits for the folder is not a second set: one write at a time.
    if (yazan_cubuk)
        return;
    cubuk = cubuk ? cubuk : durum_cubugu;
    const QScopedValueRollback yaziyor(yazan_cubuk, cubuk);
    const CalismaAyarlari ayarlar = ayarlari_topla();
    if (const std::optional<YazimEngeli> engel = yazim_engeli(ayarlar)) {
        hata_bildir(cubuk, engel->baslik, engel->metin, engel->metin);
        if (engel->tur == YazimEngeli::Soru)
            sigmayan_soru.gosterildi(cubuk, engel->metin);
        return;
    }
    const QList<KagitVeAnahtar> sonuclar =
        takimi_yaz(ayarlar, kullanicinin_masaustu(), simdi(), *siradaki_takim);
    QList<KagitVeAnahtar> yazilanlar;
    std::copy_if(sonuclar.cbegin(), sonuclar.cend(), std::back_inserter(yazilanlar),
                 [](const KagitVeAnahtar &s) { return s.kagit.yazildi(); });

    const QStringList &uyarilar = sonuclar.first().kagit.uyarilar;
    if (!yazilanlar.isEmpty() && !uyarilar.isEmpty())
        hata_bildir(cubuk, QStringLiteral("PDF uyarısı"), uyarilar.join(QLatin1Char('\n')));
    bildir(cubuk, {yazim_raporu::yazildi(sonuclar), yazim_raporu::durum_satirlari(sonuclar)});
    // One message box for the whole click, however many groups failed.
    if (const std::optional<yazim_raporu::Mesaj> eksik = yazim_raporu::eksikler(sonuclar))
        hata_bildir(cubuk, eksik->baslik, eksik->metin);
    if (yazilanlar.isEmpty())
        return;

    const auto acilamadi = [&yazilanlar, cubuk](yazim_raporu::Acilamama neden) {
        const yazim_raporu::Mesaj mesaj = yazim_raporu::acilamadi(yazilanlar, neden);
        hata_bildir(cubuk, mesaj.baslik, mesaj.metin, mesaj.kisa);
    };
    if (!pdf_goruntuleyici_var()) {
        acilamadi(yazim_raporu::Acilamama::GoruntuleyiciYok);
        return;
    }
    // Every sheet is tried, even after one would not open; the keys wait in the folder.
    bool hepsi_acildi = true;
    for (const KagitVeAnahtar &s : yazilanlar)
        hepsi_acildi = dosya_ac(s.kagit.dosya_yolu) && hepsi_acildi;
    if (!hepsi_acildi)
        acilamadi(yazim_raporu::Acilamama::Baslatilamadi);
}

void AnalogSaatSistemi::db_kaydet(QStatusBar *cubuk) {
    cubuk = cubuk ? cubuk : durum_cubugu;
    AyarDeposu depo(ayar_dosyasi);
    const CalismaAyarlari ayarlar = ayarlari_topla();
    if (!depo.kaydet(ayarlar)) {
        hata_bildir(cubuk, QStringLiteral("Ayarlar kaydedilemedi"), depo.hata());
        return;
    }
    // The workbench keeps exactly what was stored (#rrggbb, no alpha).
    mutfak->renkleri_uygula(ayarlar);
    mutfak->yenile();
    bildir(cubuk, durum_metni::kaydedildi(ayarlar.saat_turu));
}

void AnalogSaatSistemi::db_yukle(QStatusBar *cubuk) {
    cubuk = cubuk ? cubuk : durum_cubugu;
    AyarDeposu depo(ayar_dosyasi);
    const std::optional<CalismaAyarlari> kayit =
        depo.dosya_var() ? depo.en_eski_kayit() : std::nullopt;
    if (!kayit) {
        if (!depo.hata().isEmpty())
            hata_bildir(cubuk, QStringLiteral("Ayarlar geri yüklenemedi"), depo.hata());
        else
            bildir(cubuk, durum_metni::geri_yuklenecek_kayit_yok());
        return;
    }
    const UygulanmayanDegerler uygulanmayan = tasarimi_uygula(*kayit);
    bildir(cubuk, durum_metni::geri_yuklendi(kayit->saat_turu, depo.kayit_no(), uygulanmayan));
}

UygulanmayanDegerler AnalogSaatSistemi::tasarimi_uygula(const CalismaAyarlari &tasarim) {
    // The design first: its exercise may rewrite a default stem, and the design's own must win.
    const UygulanmayanDegerler uygulanmayan =
        mutfak->tasarimi_uygula(tasarim, TezgahPenceresi::TurDahil::Evet);
    // setText lets the text edit decide between plain and rich text, as typing a tag would not.
    soru_koku_input->setText(tasarim.soru_koku);
    meb_not_input->setText(tasarim.meb_not);
    ogretmen_ad_input->setText(tasarim.ogretmen);
    mutfak->yenile();
    QCoreApplication::processEvents();
    return uygulanmayan;
}

void AnalogSaatSistemi::tasarimlari_ac(QStatusBar *cubuk) {
    // A child of the workbench, so that it answers while the workbench runs modally.
    if (!tasarimlar)
        tasarimlar = new TasarimlarPenceresi(
            ayar_dosyasi, [this] { return ayarlari_topla(); },
            [this](const CalismaAyarlari &tasarim) { return tasarimi_uygula(tasarim); },
            mutfak.get());
    tasarimlar->goster(cubuk ? cubuk : durum_cubugu);
}

void AnalogSaatSistemi::onizlemeyi_planla() {
    onizleme_zamanlayici->start();
}

void AnalogSaatSistemi::baska_saatler() {
    siradaki_takim->ilerle(ayarlari_topla());
}

void AnalogSaatSistemi::tahtada_goster(QStatusBar *cubuk) {
    const CalismaAyarlari ayarlar = ayarlari_topla();
    if (const std::optional<YazimEngeli> engel = yazim_engeli(ayarlar)) {
        hata_bildir(cubuk ? cubuk : durum_cubugu, QStringLiteral("Tahtada gösterilemiyor"),
                    engel->metin, engel->metin);
        return;
    }
    // A font warning is the write's to report, as for the pages in the panel.
    QStringList uyarilar;
    const QList<TahtaSorusu> sorular =
        tahta_sorulari(siradaki_takim->belgeler(ayarlar, simdi(), uyarilar));
    // A child of the workbench, so that it answers while the workbench runs modally.
    if (!tahta)
        tahta = new TahtaPenceresi(mutfak.get());
    tahta->ac(sorular, screen());
}

void AnalogSaatSistemi::onizlemeyi_ciz() {
    // Built only now: a scroll area under the panel's style sheet would cost the window's
    // opening about a fifth of its time.
    if (!sayfa_seridi)
        seridi_kur();
    const CalismaAyarlari ayarlar = ayarlari_topla();
    // What the next write would say instead of writing.
    const std::optional<YazimEngeli> engel = yazim_engeli(ayarlar);
    if (!engel || engel->tur != YazimEngeli::Soru)
        sigmayan_soru.eskidi(durum_metni::soru_artik_sigiyor());
    if (engel) {
        sayfa_seridi->bildir(engel->metin);
        onizleme_penceresi()->bildir(engel->metin);
        return;
    }
    // A font warning is the write's to report; the pages show what the write would draw with.
    QStringList uyarilar;
    std::vector<BelgeTanimi> takim = siradaki_takim->belgeler(ayarlar, simdi(), uyarilar);
    std::vector<BelgeTanimi> ilk_grup;
    std::copy_if(takim.cbegin(), takim.cend(), std::back_inserter(ilk_grup),
                 [&takim](const BelgeTanimi &b) {
                     return b.tur != BelgeTuru::SinifListesi && b.grup == takim.front().grup;
                 });
    sayfa_seridi->goster(std::move(ilk_grup));
    onizleme_penceresi()->belgeleri_ayarla(std::move(takim));
}
