/*
 * Keeps named designs as rows of one SQLite table; an operation that touches the file opens its
 * own connection and closes it on return. Listing, opening and deleting start with okumaya_ac,
 * whose three answers (table there, no table, unreadable) let a missing file count as having no
 * designs. Saving goes through satiri_yaz, which makes the table, clears the way and inserts in
 * one transaction. The public operations clear son_hata first and fill it when they fail, so
 * hata() speaks of the latest one alone.
 */
#include "tasarim_deposu.h"

#include "depo_hatasi.h"
#include "veritabani.h"

#include <QFileInfo>

namespace {

// The UNIQUE on ad is what the ON CONFLICT (ad) of the insert below relies on; without it SQLite
// refuses to prepare that statement.
constexpr const char *TabloyuOlustur =
    "CREATE TABLE IF NOT EXISTS tasarimlar (id INTEGER PRIMARY KEY, ad TEXT NOT NULL UNIQUE, "
    "kayit_zamani TEXT, deger TEXT NOT NULL)";
constexpr const char *TabloVarMi =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tasarimlar'";
// No AUTOINCREMENT: a new row gets one more than the largest id, so id order is save order, a
// replaced design taking its new place.
constexpr const char *Hepsi = "SELECT ad, kayit_zamani, deger FROM tasarimlar ORDER BY id DESC";
constexpr const char *Degeri = "SELECT deger FROM tasarimlar WHERE ad = ?1";
constexpr const char *AdiSil = "DELETE FROM tasarimlar WHERE ad = ?1";
// A taken name is no error here: the step finishes with zero changed rows, which satiri_yaz reads
// from degisen().
constexpr const char *Ekle = "INSERT INTO tasarimlar (ad, kayit_zamani, deger) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (ad) DO NOTHING";

const QString Tablo = QStringLiteral("tasarımlar");
const QString Kaydedilemedi = QStringLiteral("tasarım kaydedilemedi");
const QString Okunamadi = QStringLiteral("tasarımlar okunamadı");
const QString Acilamadi = QStringLiteral("tasarım açılamadı");
const QString Silinemedi = QStringLiteral("tasarım silinemedi");

QString yok(const QString &ad) {
    return QStringLiteral("'%1' adlı tasarım yok").arg(ad);
}

// Opens the file for reading and tells whether the designs' table is in it; no file is no table.
// nullopt with `hata` when the file cannot be read. Opened writable, as the settings' loads are,
// so that a write cut off is rolled back instead of failing the read.
std::optional<bool> okumaya_ac(Veritabani &vt, const QString &yol, const QString &sonuc,
                               QString &hata) {
    if (!QFileInfo::exists(yol))
        return false;
    if (vt.ac(yol, Veritabani::Kip::VarOlan)) {
        Ifade tablo(vt, TabloVarMi);
        if (tablo.hazir()) {
            switch (tablo.adim()) {
            case Ifade::Adim::Satir:
                return true;
            case Ifade::Adim::Bitti:
                return false;
            // A failed step leaves the switch and meets a failed open or prepare at the shared
            // message below.
            case Ifade::Adim::Hata:
                break;
            }
        }
    }
    hata = sqlite_hatasi(vt, sonuc, yol, Tablo);
    return std::nullopt;
}

// One step of a statement that changes rows, with its parameters bound in order.
bool degistir(Ifade &ifade, const QStringList &degerler) {
    if (!ifade.hazir())
        return false;
    // Parameters are numbered from 1, the list from 0: degerler[0] fills ?1.
    for (int i = 0; i < degerler.size(); ++i)
        if (!ifade.bagla(i + 1, degerler[i]))
            return false;
    return ifade.adim() == Ifade::Adim::Bitti;
}

TasarimDeposu::Sonuc satiri_yaz(Veritabani &vt, const QString &ad, const QString &zaman,
                                const QString &deger, TasarimDeposu::Kip kip) {
    using Sonuc = TasarimDeposu::Sonuc;
    // The table is made inside the transaction too, so a save that fails leaves no trace.
    Islem islem(vt);
    if (!islem.basladi() || !vt.calistir(TabloyuOlustur))
        return Sonuc::Kaydedilemedi;
    // Delete and insert rather than an update, so the row takes a new id and lists as the latest.
    // Deleting a name that is not there also ends in Bitti, so replacing nothing is a plain save.
    if (kip == TasarimDeposu::Kip::YerineYaz) {
        Ifade sil(vt, AdiSil);
        if (!degistir(sil, {ad}))
            return Sonuc::Kaydedilemedi;
    }
    Ifade ekle(vt, Ekle);
    if (!degistir(ekle, {ad, zaman, deger}))
        return Sonuc::Kaydedilemedi;
    // The name was taken, by now perhaps by another copy: the transaction is rolled back whole.
    if (vt.degisen() == 0)
        return Sonuc::AdKullaniliyor;
    // Until onayla() succeeds, leaving this function rolls everything back through the destructor
    // of islem.
    return islem.onayla() ? Sonuc::Kaydedildi : Sonuc::Kaydedilemedi;
}

} // namespace

TasarimDeposu::TasarimDeposu(QString dosya_yolu, Saat saat)
    : yol(std::move(dosya_yolu)),
      simdi(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTimeUtc(); })) {}

std::optional<QList<TasarimOzeti>> TasarimDeposu::listele() {
    son_hata.clear();
    Veritabani vt;
    const std::optional<bool> tablo = okumaya_ac(vt, yol, Okunamadi, son_hata);
    if (!tablo)
        return std::nullopt;
    QList<TasarimOzeti> liste;
    if (!*tablo)
        return liste;

    Ifade sorgu(vt, Hepsi);
    // Starts as Hata so that a query that could not be prepared, and so never steps, is reported
    // instead of passing for an empty list.
    Ifade::Adim adim = Ifade::Adim::Hata;
    while (sorgu.hazir() && (adim = sorgu.adim()) == Ifade::Adim::Satir)
        liste << TasarimOzeti{sorgu.metin(0),
                              QDateTime::fromString(sorgu.metin(1), Qt::ISODateWithMs),
                              !tasarim_bicimi::oku(sorgu.metin(2))};
    if (adim == Ifade::Adim::Bitti)
        return liste;
    son_hata = sqlite_hatasi(vt, Okunamadi, yol, Tablo);
    return std::nullopt;
}

std::optional<tasarim_bicimi::Okuma> TasarimDeposu::ac(const QString &ad) {
    son_hata.clear();
    const QString temiz = ad.trimmed();
    Veritabani vt;
    const std::optional<bool> tablo = okumaya_ac(vt, yol, Acilamadi, son_hata);
    if (!tablo)
        return std::nullopt;
    // No SQLite error lies behind this: a file without the table simply has no design of that
    // name.
    if (!*tablo) {
        son_hata = hata_metni(yok(temiz), Acilamadi, yol, {});
        return std::nullopt;
    }

    Ifade sorgu(vt, Degeri);
    if (sorgu.hazir() && sorgu.bagla(1, temiz)) {
        switch (sorgu.adim()) {
        case Ifade::Adim::Satir:
            if (std::optional<tasarim_bicimi::Okuma> okuma = tasarim_bicimi::oku(sorgu.metin(0)))
                return okuma;
            son_hata = hata_metni(QStringLiteral("'%1' adlı tasarım bozuk").arg(temiz), Acilamadi,
                                  yol, {});
            return std::nullopt;
        case Ifade::Adim::Bitti:
            son_hata = hata_metni(yok(temiz), Acilamadi, yol, {});
            return std::nullopt;
        case Ifade::Adim::Hata:
            break;
        }
    }
    son_hata = sqlite_hatasi(vt, Acilamadi, yol, Tablo);
    return std::nullopt;
}

TasarimDeposu::Sonuc TasarimDeposu::kaydet(const QString &ad, const CalismaAyarlari &tasarim,
                                           Kip kip) {
    son_hata.clear();
    const QString temiz = ad.trimmed();
    if (temiz.isEmpty()) {
        son_hata = hata_metni(QStringLiteral("Tasarımın adı boş"), Kaydedilemedi, yol, {});
        return Sonuc::Kaydedilemedi;
    }
    // Asked before the connection opens, since YazOlustur creates the file and the answer would
    // then be yes every time.
    const bool vardi = QFileInfo::exists(yol);
    Sonuc sonuc = Sonuc::Kaydedilemedi;
    {
        Veritabani vt;
        if (vt.ac(yol, Veritabani::Kip::YazOlustur))
            sonuc = satiri_yaz(vt, temiz, simdi().toUTC().toString(Qt::ISODateWithMs),
                               tasarim_bicimi::yaz(tasarim), kip);
        // The message is taken while vt still lives; the block then closes the connection before a
        // leftover empty file is removed.
        if (sonuc == Sonuc::Kaydedilemedi)
            son_hata = sqlite_hatasi(vt, Kaydedilemedi, yol, Tablo);
    }
    if (sonuc == Sonuc::Kaydedilemedi)
        ilk_yazma_kalintisini_sil(yol, vardi);
    return sonuc;
}

bool TasarimDeposu::sil(const QString &ad) {
    son_hata.clear();
    const QString temiz = ad.trimmed();
    Veritabani vt;
    const std::optional<bool> tablo = okumaya_ac(vt, yol, Silinemedi, son_hata);
    if (!tablo)
        return false;
    if (*tablo) {
        // One DELETE outside an explicit transaction commits by itself in SQLite, so no Islem is
        // needed.
        Ifade sil(vt, AdiSil);
        if (!degistir(sil, {temiz})) {
            son_hata = sqlite_hatasi(vt, Silinemedi, yol, Tablo);
            return false;
        }
        // Zero changed rows means an unknown name, which shares the message below with a missing
        // table.
        if (vt.degisen() > 0)
            return true;
    }
    son_hata = hata_metni(yok(temiz), Silinemedi, yol, {});
    return false;
}
