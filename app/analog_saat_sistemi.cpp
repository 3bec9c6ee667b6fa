#include "analog_saat_sistemi.h"

#include "ayar_deposu.h"
#include "bildirim.h"
#include "calisma_kagidi.h"
#include "etkinlikler.h"
#include "imza.h"
#include "pdf_goruntuleyici.h"
#include "saat_turleri.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

AnalogSaatSistemi *pencere = nullptr;

namespace {

QString grup_adi(const QString &harf) {
    return harf + QStringLiteral(" grubu");
}

// The desktop folder may not be called "Desktop" on the teacher's screen, so the message
// gives the full paths of what was written, group by group.
QString acilamadi_metni(const QList<KagitVeAnahtar> &yazilanlar, const QString &neden) {
    const bool anahtar_var = std::any_of(yazilanlar.cbegin(), yazilanlar.cend(),
                                         [](const auto &s) { return s.anahtar.basarili(); });
    QString bas;
    if (yazilanlar.size() > 1)
        bas = anahtar_var ? QStringLiteral("Çalışma kâğıtları ve cevap anahtarları kaydedildi")
                          : QStringLiteral("Çalışma kâğıtları kaydedildi");
    else
        bas = anahtar_var ? QStringLiteral("Çalışma kâğıdı ve cevap anahtarı kaydedildi")
                          : QStringLiteral("Çalışma kâğıdı kaydedildi");
    QString metin = bas + QStringLiteral(", ama ") + neden + QLatin1Char('.');
    for (const KagitVeAnahtar &s : yazilanlar) {
        metin += QStringLiteral("\n\n");
        if (!s.grup.isEmpty())
            metin += grup_adi(s.grup) + QStringLiteral(":\n");
        metin += QStringLiteral("Çalışma kâğıdı: ") + QDir::toNativeSeparators(s.kagit.dosya_yolu);
        if (s.anahtar.basarili())
            metin += QStringLiteral("\nCevap anahtarı: ") +
                     QDir::toNativeSeparators(s.anahtar.dosya_yolu);
    }
    return metin;
}

// What is missing of one group's files and why; empty when both stand. A single sheet keeps
// the words it always had, a group is named.
QString eksik_metni(const KagitVeAnahtar &s) {
    if (s.kagit.basarili() && s.anahtar.basarili())
        return {};
    const QString kagit = s.grup.isEmpty()
                              ? QStringLiteral("Çalışma kâğıdı")
                              : grup_adi(s.grup) + QStringLiteral("nun çalışma kâğıdı");
    if (!s.kagit.basarili())
        return s.grup.isEmpty()
                   ? s.kagit.hata
                   : kagit + QStringLiteral(" ve cevap anahtarı kaydedilemedi.\n") + s.kagit.hata;
    QString metin =
        kagit + QStringLiteral(" kaydedildi, cevap anahtarı kaydedilemedi.\n") + s.anahtar.hata;
    if (!s.silinen_eski_anahtar.isEmpty())
        metin += QStringLiteral("\nAynı adı taşıyan önceki bir cevap anahtarı, yeni kâğıdın "
                                "anahtarı sanılmasın diye silindi: ") +
                 QDir::toNativeSeparators(s.silinen_eski_anahtar);
    return metin;
}

// One message box for the whole click, however many groups failed.
void eksikleri_bildir(const QList<KagitVeAnahtar> &sonuclar) {
    QStringList eksikler;
    bool kagit_eksik = false;
    for (const KagitVeAnahtar &s : sonuclar) {
        const QString metin = eksik_metni(s);
        if (metin.isEmpty())
            continue;
        eksikler << metin;
        kagit_eksik = kagit_eksik || !s.kagit.basarili();
    }
    if (eksikler.isEmpty())
        return;
    if (eksikler.size() < sonuclar.size())
        eksikler << QStringLiteral("Diğer grupların dosyaları kaydedildi.");
    hata_bildir(kagit_eksik ? QStringLiteral("PDF oluşturulamadı")
                            : QStringLiteral("Cevap anahtarı oluşturulamadı"),
                eksikler.join(QStringLiteral("\n\n")));
}

} // namespace

AnalogSaatSistemi::AnalogSaatSistemi(Saat saat)
    : simdi(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })),
      dosya_ac(
          [](const QString &yol) { return QDesktopServices::openUrl(QUrl::fromLocalFile(yol)); }),
      rastgele(QRandomGenerator::securelySeeded()) {
    imza = ::imza;
    yazilim_adi = yazilim_adi_metni;
    setWindowTitle(yazilim_adi + QStringLiteral(" | ") + imza);
    setMinimumSize(850, 650);

    central_widget = new QWidget;
    setCentralWidget(central_widget);
    main_layout = new QVBoxLayout(central_widget);

    arayuz_kur();
    alt_bilgi_kur();

    mutfak = std::make_unique<TezgahPenceresi>();
    connect(mutfak->btn_hizli_pdf, &QPushButton::clicked, this, &AnalogSaatSistemi::pdf_olustur);
    connect(mutfak->btn_tezgah_save, &QPushButton::clicked, this, &AnalogSaatSistemi::db_kaydet);
    connect(mutfak->btn_tezgah_load, &QPushButton::clicked, this, &AnalogSaatSistemi::db_yukle);
    connect(mutfak->combo_etkinlik, &QComboBox::currentTextChanged, this,
            &AnalogSaatSistemi::etkinlik_degisti);
}

AnalogSaatSistemi::~AnalogSaatSistemi() = default;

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

    main_layout->addWidget(new QLabel(QStringLiteral("<b>Soru Kökü:</b>")));
    main_layout->addWidget(soru_koku_input);
    main_layout->addWidget(
        new QLabel(QStringLiteral("<b>Süreç Değerlendirme alanında ki öğretmen notu:</b>")));
    main_layout->addWidget(meb_not_input);
    main_layout->addWidget(new QLabel(QStringLiteral("<b>Hazırlayan Öğretmen:</b>")));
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
    connect(btn_db_save, &QPushButton::clicked, this, &AnalogSaatSistemi::db_kaydet);
    connect(btn_pdf, &QPushButton::clicked, this, &AnalogSaatSistemi::pdf_olustur);
    connect(btn_db_load, &QPushButton::clicked, this, &AnalogSaatSistemi::db_yukle);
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
    mutfak->combo_tur->setCurrentText(turler.at(static_cast<int>(rastgele.bounded(turler.size()))));
    mutfak->yenile();
}

void AnalogSaatSistemi::pdf_olustur() {
    const QList<KagitVeAnahtar> sonuclar =
        gruplarla_yaz(ayarlari_topla(), QDir::homePath(), simdi(), rastgele);
    QList<KagitVeAnahtar> yazilanlar;
    std::copy_if(sonuclar.cbegin(), sonuclar.cend(), std::back_inserter(yazilanlar),
                 [](const KagitVeAnahtar &s) { return s.kagit.basarili(); });

    const QStringList &uyarilar = sonuclar.first().kagit.uyarilar;
    if (!yazilanlar.isEmpty() && !uyarilar.isEmpty())
        hata_bildir(QStringLiteral("PDF uyarısı"), uyarilar.join(QLatin1Char('\n')));
    for (const KagitVeAnahtar &s : yazilanlar) {
        durum_yaz(QStringLiteral("PDF oluşturuldu: ") + s.kagit.dosya_yolu);
        if (s.anahtar.basarili())
            durum_yaz(QStringLiteral("Cevap anahtarı oluşturuldu: ") + s.anahtar.dosya_yolu);
    }
    eksikleri_bildir(sonuclar);
    if (yazilanlar.isEmpty())
        return;

    if (!pdf_goruntuleyici_var()) {
        hata_bildir(QStringLiteral("PDF açılamadı"),
                    acilamadi_metni(yazilanlar, QStringLiteral("bu bilgisayarda PDF dosyalarını "
                                                               "açabilen bir program bulunamadı")));
        return;
    }
    // Every sheet is tried, even after one would not open; the keys wait in the folder.
    bool hepsi_acildi = true;
    for (const KagitVeAnahtar &s : yazilanlar)
        hepsi_acildi = dosya_ac(s.kagit.dosya_yolu) && hepsi_acildi;
    if (!hepsi_acildi)
        hata_bildir(QStringLiteral("PDF açılamadı"),
                    acilamadi_metni(yazilanlar, QStringLiteral("varsayılan PDF görüntüleyici "
                                                               "başlatılamadı")));
}

void AnalogSaatSistemi::db_kaydet() {
    AyarDeposu depo(ayar_dosyasi);
    const CalismaAyarlari ayarlar = ayarlari_topla();
    if (!depo.kaydet(ayarlar)) {
        hata_bildir(QStringLiteral("Ayarlar kaydedilemedi"), depo.hata());
        return;
    }
    // The workbench keeps exactly what was stored (#rrggbb, no alpha).
    mutfak->renkleri_uygula(ayarlar);
    mutfak->yenile();
    durum_yaz(QStringLiteral("Sistem veritabanına kaydedildi."));
}

void AnalogSaatSistemi::db_yukle() {
    AyarDeposu depo(ayar_dosyasi);
    if (!depo.dosya_var())
        return;
    const std::optional<CalismaAyarlari> kayit = depo.en_eski_kayit();
    if (!kayit) {
        if (!depo.hata().isEmpty())
            hata_bildir(QStringLiteral("Ayarlar geri yüklenemedi"), depo.hata());
        return;
    }
    // The design first: its exercise may rewrite a default stem, and the row's own stem must win.
    mutfak->tasarimi_uygula(*kayit, TezgahPenceresi::TurDahil::Evet);
    // setText lets the text edit decide between plain and rich text, as typing a tag would not.
    soru_koku_input->setText(kayit->soru_koku);
    meb_not_input->setText(kayit->meb_not);
    ogretmen_ad_input->setText(kayit->ogretmen);
    mutfak->yenile();
    QCoreApplication::processEvents();
    durum_yaz(QStringLiteral("Ayarlar geri yüklendi."));
}

void AnalogSaatSistemi::etkinlik_degisti(const QString &secilen) {
    if (const std::optional<QString> kok =
            etkinlik::yeni_soru_koku(soru_koku_input->toPlainText(), secilen))
        soru_koku_input->setText(*kok);
}
