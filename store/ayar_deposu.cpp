#include "ayar_deposu.h"

#include "depo_hatasi.h"
#include "veritabani.h"

#include <QFileInfo>
#include <QStringList>

namespace {

constexpr const char *SutunBilgisi = "PRAGMA table_info(ayarlar)";
constexpr const char *TuruSil = "DELETE FROM ayarlar WHERE saat_turu = ?1";
constexpr const char *TabloVarMi =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ayarlar'";
// Whether a database without the table holds something else than what a first save cut off
// before its table leaves (no page) or the teacher's designs (tasarim_deposu.cpp) beside it.
constexpr const char *BaskaVeriVar =
    "SELECT (SELECT page_count FROM pragma_page_count()) > 0 AND NOT EXISTS "
    "(SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tasarimlar')";
constexpr const char *EnEskiSatir = "SELECT * FROM ayarlar ORDER BY id LIMIT 1";
constexpr const char *TurunSonSatiri =
    "SELECT * FROM ayarlar WHERE saat_turu = ?1 ORDER BY id DESC LIMIT 1";
const QString Kaydedilemedi = QStringLiteral("ayarlar kaydedilemedi");
const QString Okunamadi = QStringLiteral("ayarlar okunamadı");

QString sqlite_hatasi(const Veritabani &vt, const QString &sonuc, const QString &yol) {
    return sqlite_hatasi(vt, sonuc, yol, QStringLiteral("ayarlar"));
}

// Adds the columns a table made before them lacks. Called inside the transaction of the row, so
// a save that fails or is killed leaves the old table or the whole new one.
bool eksik_sutunlari_ekle(Veritabani &vt, AyarSutunlari sutunlar) {
    QStringList adlar;
    {
        Ifade bilgi(vt, SutunBilgisi);
        if (!bilgi.hazir())
            return false;
        Ifade::Adim adim;
        while ((adim = bilgi.adim()) == Ifade::Adim::Satir)
            adlar << bilgi.metin(1);
        if (adim == Ifade::Adim::Hata)
            return false;
    }
    for (const AyarSutunu &sutun : sutunlar) {
        // SQLite compares column names without case.
        if (ayar_sql::sonradan_eklenir(sutun) &&
            !adlar.contains(QLatin1String(ayar_sql::adi(sutun)), Qt::CaseInsensitive) &&
            !vt.calistir(ayar_sql::sutunu_ekle(sutun).constData()))
            return false;
    }
    return true;
}

bool satiri_yaz(Veritabani &vt, AyarSutunlari sutunlar, const CalismaAyarlari &a) {
    Islem islem(vt);
    if (!islem.basladi() || !eksik_sutunlari_ekle(vt, sutunlar))
        return false;

    Ifade sil(vt, TuruSil);
    if (!sil.hazir() || !sil.bagla(1, a.saat_turu) || sil.adim() != Ifade::Adim::Bitti)
        return false;

    Ifade ekle(vt, ayar_sql::satiri_ekle(sutunlar).constData());
    if (!ekle.hazir() || !degerleri_bagla(ekle, sutunlar, a) || ekle.adim() != Ifade::Adim::Bitti)
        return false;

    return islem.onayla();
}

// The one value of a query that returns a single integer; nullopt when it fails.
std::optional<qint64> tek_deger(Veritabani &vt, const char *sql) {
    Ifade ifade(vt, sql);
    if (!ifade.hazir() || ifade.adim() != Ifade::Adim::Satir)
        return std::nullopt;
    return ifade.tamsayi(0);
}

// Runs one of the two row queries; `tur` is bound when the query has a parameter. `kayit` gets
// the id of the row found.
std::optional<CalismaAyarlari> satir_oku(const QString &yol, AyarSutunlari sutunlar,
                                         const char *sql, const QString *tur, QString &hata,
                                         qint64 &kayit) {
    hata.clear();
    // A load never creates the file: no file simply means nothing was saved yet.
    if (!QFileInfo::exists(yol))
        return std::nullopt;

    Veritabani vt;
    if (!vt.ac(yol, Veritabani::Kip::VarOlan)) {
        hata = sqlite_hatasi(vt, Okunamadi, yol);
        return std::nullopt;
    }

    // Without this check a missing table would look like "no row saved yet". An empty database
    // is different: it is what a first save cut off before its table leaves, so nothing was saved;
    // so is one with designs but no settings yet.
    {
        Ifade tablo(vt, TabloVarMi);
        if (!tablo.hazir()) {
            hata = sqlite_hatasi(vt, Okunamadi, yol);
            return std::nullopt;
        }
        switch (tablo.adim()) {
        case Ifade::Adim::Satir:
            break;
        case Ifade::Adim::Bitti: {
            const std::optional<qint64> baska = tek_deger(vt, BaskaVeriVar);
            if (!baska)
                hata = sqlite_hatasi(vt, Okunamadi, yol);
            else if (*baska)
                hata = hata_metni(QStringLiteral("Veritabanında ayarlar tablosu yok"), Okunamadi,
                                  yol, {});
            return std::nullopt;
        }
        case Ifade::Adim::Hata:
            hata = sqlite_hatasi(vt, Okunamadi, yol);
            return std::nullopt;
        }
    }

    Ifade sorgu(vt, sql);
    if (!sorgu.hazir() || (tur && !sorgu.bagla(1, *tur))) {
        hata = sqlite_hatasi(vt, Okunamadi, yol);
        return std::nullopt;
    }
    // By column name: a column someone added by hand, before or after ours, or a table in another
    // order would otherwise shift every value after it without a word.
    const std::optional<QList<int>> siralar = sutun_siralari(sorgu, sutunlar);
    if (!siralar) {
        hata = hata_metni(QStringLiteral("Veritabanındaki ayarlar tablosunun sütunları eksik"),
                          Okunamadi, yol, {});
        return std::nullopt;
    }
    switch (sorgu.adim()) {
    case Ifade::Adim::Satir:
        kayit = sorgu.tamsayi(sorgu.sutun_sirasi("id"));
        return satirdan(sorgu, sutunlar, *siralar);
    case Ifade::Adim::Bitti:
        return std::nullopt;
    case Ifade::Adim::Hata:
        break;
    }
    hata = sqlite_hatasi(vt, Okunamadi, yol);
    return std::nullopt;
}

} // namespace

AyarDeposu::AyarDeposu(QString dosya_yolu, AyarSutunlari sutun_tanimi)
    : yol(std::move(dosya_yolu)), sutunlar(sutun_tanimi) {}

bool AyarDeposu::dosya_var() const {
    return QFileInfo::exists(yol);
}

bool AyarDeposu::kaydet(const CalismaAyarlari &ayarlar) {
    son_hata.clear();
    const bool vardi = QFileInfo::exists(yol);
    bool tamam = false;
    {
        Veritabani vt;
        // The table is created in its own statement, ahead of the transaction of the row.
        tamam = vt.ac(yol, Veritabani::Kip::YazOlustur) &&
                vt.calistir(ayar_sql::tabloyu_olustur(sutunlar).constData()) &&
                satiri_yaz(vt, sutunlar, ayarlar);
        if (!tamam)
            son_hata = sqlite_hatasi(vt, Kaydedilemedi, yol);
    }
    if (!tamam)
        ilk_yazma_kalintisini_sil(yol, vardi);
    return tamam;
}

std::optional<CalismaAyarlari> AyarDeposu::en_eski_kayit() {
    return satir_oku(yol, sutunlar, EnEskiSatir, nullptr, son_hata, son_kayit);
}

std::optional<CalismaAyarlari> AyarDeposu::turun_son_kaydi(const QString &saat_turu) {
    return satir_oku(yol, sutunlar, TurunSonSatiri, &saat_turu, son_hata, son_kayit);
}
