/*
 * Runs a dialog that lists stored designs above ready ones and saves, opens or deletes them by
 * name. goster() has to come first: it sets the status bar that the other methods report to and
 * has yenile() rebuild the list. Each row's item type decides which buttons are enabled and which
 * way opening and deleting go. Designs enter and leave the windows only through the two callbacks,
 * topla and uygula. Each database operation builds its own TasarimDeposu from the same path, and
 * its error text is read from that same object.
 */
#include "tasarimlar_penceresi.h"

#include "bildirim.h"
#include "erisilebilir_ad.h"
#include "hazir_tasarimlar.h"
#include "tasarim_deposu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Giving the list as parent appends the row at the end, so the order of calls is the order on
// screen. The type can only be set at construction; the Satir values start above
// QTreeWidgetItem::UserType, clear of Qt's own types.
QTreeWidgetItem *satir(QTreeWidget *liste, TasarimlarPenceresi::Satir tur, const QString &ad,
                       const QString &ikinci) {
    return new QTreeWidgetItem(liste, QStringList{ad, ikinci}, tur);
}

// An invalid time gives an empty cell.
QString zaman_metni(const QDateTime &utc) {
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                         : QString();
}

// "Saati Oku – Tam Saat": the first section's exercise and clock type.
QString onerilen_ad(const CalismaAyarlari &tasarim) {
    return tasarim.etkinlik + QStringLiteral(" – ") + tasarim.saat_turu;
}

} // namespace

// The list stays empty here; goster() fills it on every opening.
TasarimlarPenceresi::TasarimlarPenceresi(QString dosya_yolu, Topla topla_, Uygula uygula_,
                                         QWidget *parent)
    : QDialog(parent), yol(std::move(dosya_yolu)), topla(std::move(topla_)),
      uygula(std::move(uygula_)) {
    setWindowTitle(QStringLiteral("Tasarımlarım"));
    setMinimumSize(560, 420);

    liste = new QTreeWidget;
    liste->setColumnCount(2);
    liste->setHeaderLabels({QStringLiteral("Ad"), QStringLiteral("Kaydedildiği Zaman")});
    liste->setRootIsDecorated(false);
    liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // While the last section stretches, Qt ignores the resize mode set for it, so this must be off
    // for column 1 to fit its contents.
    liste->header()->setStretchLastSection(false);
    liste->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    aciklama = new QLabel;
    aciklama->setWordWrap(true);

    btn_kaydet = new QPushButton(QStringLiteral("Kaydet…"));
    btn_ac = new QPushButton(QStringLiteral("Aç"));
    btn_sil = new QPushButton(QStringLiteral("Sil"));
    btn_kapat = new QPushButton(QStringLiteral("Kapat"));
    auto *dugmeler = new QHBoxLayout;
    for (QPushButton *b : {btn_kaydet, btn_ac, btn_sil})
        dugmeler->addWidget(b);
    dugmeler->addStretch(1);
    dugmeler->addWidget(btn_kapat);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(etiket(QStringLiteral("<b>Tasarımlarım:</b>"), liste));
    duzen->addWidget(liste, 1);
    duzen->addWidget(aciklama);
    duzen->addLayout(dugmeler);

    connect(btn_kaydet, &QPushButton::clicked, this, &TasarimlarPenceresi::kaydet);
    connect(btn_ac, &QPushButton::clicked, this, &TasarimlarPenceresi::secileni_ac);
    connect(btn_sil, &QPushButton::clicked, this, &TasarimlarPenceresi::secileni_sil);
    connect(btn_kapat, &QPushButton::clicked, this, &QDialog::close);
    // Activation bypasses btn_ac and its enabled state, so secileni_ac() checks the row type
    // itself.
    connect(liste, &QTreeWidget::itemActivated, this, &TasarimlarPenceresi::secileni_ac);
    connect(liste, &QTreeWidget::currentItemChanged, this, &TasarimlarPenceresi::secimi_izle);
    // No row has become current yet, so no signal has set the buttons; this call disables Aç and
    // Sil.
    secimi_izle();
}

void TasarimlarPenceresi::goster(QStatusBar *durum) {
    // Set before yenile(), which already reports a failed read to it.
    cubuk = durum;
    const QStringList bozuklar = yenile();
    if (!bozuklar.isEmpty())
        bildir(cubuk, durum_metni::tasarimlar_bozuk(bozuklar));
    show();
    raise();
    activateWindow();
}

QStringList TasarimlarPenceresi::yenile() {
    liste->clear();
    TasarimDeposu depo(yol);
    const std::optional<QList<TasarimOzeti>> ozetler = depo.listele();
    // A failed read doesn't end the refill: the heading and the ready designs are still listed.
    if (!ozetler)
        hata_bildir(cubuk, QStringLiteral("Tasarımlar okunamadı"), depo.hata());
    QStringList bozuklar;
    for (const TasarimOzeti &o : ozetler.value_or(QList<TasarimOzeti>{})) {
        // A damaged design keeps its row, so that it can still be selected and deleted.
        if (o.bozuk)
            bozuklar << o.ad;
        satir(liste, o.bozuk ? Bozuk : Kendi, o.ad,
              o.bozuk ? QStringLiteral("bozuk, açılamaz") : zaman_metni(o.kayit_zamani));
    }
    QTreeWidgetItem *baslik = satir(liste, Baslik, QStringLiteral("Hazır Tasarımlar"), {});
    // Leaving out Qt::ItemIsSelectable is what keeps the heading from being selected.
    baslik->setFlags(Qt::ItemIsEnabled);
    QFont kalin = baslik->font(0);
    kalin.setBold(true);
    baslik->setFont(0, kalin);
    for (const HazirTasarim &h : hazir_tasarim::hepsi())
        satir(liste, Hazir, h.ad, {})->setToolTip(0, h.amac);
    // Hers first, else the first ready one: the heading is never the current row.
    liste->setCurrentItem(liste->topLevelItem(baslik == liste->topLevelItem(0) ? 1 : 0));
    return bozuklar;
}

void TasarimlarPenceresi::secimi_izle() {
    const QTreeWidgetItem *oge = liste->currentItem();
    // With no current row the type counts as Baslik, which disables both buttons and empties the
    // description.
    const int tur = oge ? oge->type() : Baslik;
    btn_ac->setEnabled(tur == Kendi || tur == Hazir);
    btn_sil->setEnabled(tur == Kendi || tur == Bozuk);
    const HazirTasarim *hazir = tur == Hazir ? hazir_tasarim::bul(oge->text(0)) : nullptr;
    aciklama->setText(hazir ? hazir->amac : QString());
}

// An unknown name leaves the selection as yenile() set it.
void TasarimlarPenceresi::adi_sec(const QString &ad) {
    const QList<QTreeWidgetItem *> bulunan = liste->findItems(ad, Qt::MatchExactly, 0);
    if (!bulunan.isEmpty())
        liste->setCurrentItem(bulunan.first());
}

void TasarimlarPenceresi::kaydet() {
    // Taken once, before the question: the suggested name and both save attempts use this same
    // design.
    const CalismaAyarlari tasarim = topla();
    const std::optional<QString> yazilan = ad_sor(
        QStringLiteral("Tasarımı Kaydet"), QStringLiteral("Tasarımın adı:"), onerilen_ad(tasarim));
    if (!yazilan) {
        bildir(cubuk, durum_metni::tasarim_kaydedilmedi());
        return;
    }
    const QString ad = yazilan->trimmed();
    // Ready names are refused, so a name in the list can't stand for both a ready design and a
    // stored one.
    if (hazir_tasarim::bul(ad)) {
        const QString mesaj = durum_metni::hazir_tasarim_korunur(ad);
        hata_bildir(cubuk, QStringLiteral("Tasarım kaydedilmedi"), mesaj, mesaj);
        return;
    }
    TasarimDeposu depo(yol);
    // The first attempt accepts only a free name. If the name is taken, only a yes leads to the
    // second attempt, which overwrites; vardi then picks the closing message.
    TasarimDeposu::Sonuc sonuc = depo.kaydet(ad, tasarim, TasarimDeposu::Kip::AdBossa);
    const bool vardi = sonuc == TasarimDeposu::Sonuc::AdKullaniliyor;
    if (vardi) {
        if (!soru_sor(QStringLiteral("Tasarım var"),
                      QStringLiteral("'%1' adlı bir tasarım var. Yerine yazılsın mı?").arg(ad))) {
            bildir(cubuk, durum_metni::tasarim_yerine_yazilmadi(ad));
            return;
        }
        sonuc = depo.kaydet(ad, tasarim, TasarimDeposu::Kip::YerineYaz);
    }
    if (sonuc != TasarimDeposu::Sonuc::Kaydedildi) {
        hata_bildir(cubuk, QStringLiteral("Tasarım kaydedilemedi"), depo.hata());
        return;
    }
    // yenile() moves the selection to the first row, so the saved name has to be selected after
    // it.
    yenile();
    adi_sec(ad);
    bildir(cubuk,
           vardi ? durum_metni::tasarim_yerine_yazildi(ad) : durum_metni::tasarim_kaydedildi(ad));
}

void TasarimlarPenceresi::secileni_ac() {
    const QTreeWidgetItem *oge = liste->currentItem();
    if (!oge || oge->type() == Baslik)
        return;
    const QString ad = oge->text(0);
    if (const HazirTasarim *hazir = oge->type() == Hazir ? hazir_tasarim::bul(ad) : nullptr) {
        CalismaAyarlari tasarim = hazir->ayarlar;
        // A ready design keeps the teacher's name now in the window; a stored design brings its
        // own.
        tasarim.ogretmen = topla().ogretmen;
        bildir(cubuk, durum_metni::tasarim_acildi(ad, {.pencerede = uygula(tasarim)}));
        return;
    }
    TasarimDeposu depo(yol);
    const std::optional<tasarim_bicimi::Okuma> okuma = depo.ac(ad);
    if (!okuma) {
        hata_bildir(cubuk, QStringLiteral("Tasarım açılamadı"), depo.hata());
        return;
    }
    // Two kinds of leftovers go into one message: pencerede holds what the windows could not take,
    // kayitta what the reading itself listed as not applied.
    TasarimAcilisi acilis{.pencerede = uygula(okuma->ayarlar),
                          .bilinmeyen = okuma->bilinmeyen,
                          .daha_yeni = okuma->daha_yeni()};
    for (const tasarim_bicimi::Uygulanmayan &u : okuma->uygulanmayan)
        acilis.kayitta.append({u.etiket, u.deger});
    bildir(cubuk, durum_metni::tasarim_acildi(ad, acilis));
}

void TasarimlarPenceresi::secileni_sil() {
    const QTreeWidgetItem *oge = liste->currentItem();
    if (!oge || (oge->type() != Kendi && oge->type() != Bozuk))
        return;
    // A copy, because yenile() clears the list and deletes the item before the last message uses
    // the name.
    const QString ad = oge->text(0);
    if (!soru_sor(QStringLiteral("Tasarımı Sil"),
                  QStringLiteral("'%1' adlı tasarım silinsin mi?").arg(ad))) {
        bildir(cubuk, durum_metni::tasarim_silinmedi(ad));
        return;
    }
    TasarimDeposu depo(yol);
    if (!depo.sil(ad)) {
        hata_bildir(cubuk, QStringLiteral("Tasarım silinemedi"), depo.hata());
        return;
    }
    yenile();
    bildir(cubuk, durum_metni::tasarim_silindi(ad));
}
