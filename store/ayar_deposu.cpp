#include "ayar_deposu.h"

#include "etkinlikler.h"
#include "sayfa_duzeni.h"
#include "veritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>

namespace {

// No AUTOINCREMENT: a new row gets one more than the largest id left after the delete, so the id
// of a re-saved newest row is given out again and id order stays save order.
constexpr const char *TabloyuOlustur =
    "CREATE TABLE IF NOT EXISTS ayarlar (id INTEGER PRIMARY KEY, soru_koku TEXT, meb_not TEXT, "
    "ogretmen TEXT, akrep_renk TEXT, yelkovan_renk TEXT, cerceve_renk TEXT, dakika_renk TEXT, "
    "saat_turu TEXT, rakam_stili TEXT, saat_sayisi INTEGER, etkinlik TEXT, grup_sayisi INTEGER, "
    "sayfadaki_saat INTEGER, saat_sirasi TEXT)";
// Added after the first eleven, which keep their places for readers that know only those; a table
// made before them gets them in the transaction of its next save.
struct YeniSutun {
    const char *ad;
    const char *ekle;
};
constexpr YeniSutun YeniSutunlar[] = {
    {"etkinlik", "ALTER TABLE ayarlar ADD COLUMN etkinlik TEXT"},
    {"grup_sayisi", "ALTER TABLE ayarlar ADD COLUMN grup_sayisi INTEGER"},
    {"sayfadaki_saat", "ALTER TABLE ayarlar ADD COLUMN sayfadaki_saat INTEGER"},
    {"saat_sirasi", "ALTER TABLE ayarlar ADD COLUMN saat_sirasi TEXT"},
};
constexpr const char *SutunBilgisi = "PRAGMA table_info(ayarlar)";
constexpr const char *TuruSil = "DELETE FROM ayarlar WHERE saat_turu = ?1";
constexpr const char *SatirEkle =
    "INSERT INTO ayarlar (soru_koku, meb_not, ogretmen, akrep_renk, yelkovan_renk, cerceve_renk, "
    "dakika_renk, saat_turu, rakam_stili, saat_sayisi, etkinlik, grup_sayisi, sayfadaki_saat, "
    "saat_sirasi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
constexpr const char *TabloVarMi =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ayarlar'";
constexpr const char *SayfaSayisi = "PRAGMA page_count";
constexpr const char *EnEskiSatir = "SELECT * FROM ayarlar ORDER BY id LIMIT 1";
constexpr const char *TurunSonSatiri =
    "SELECT * FROM ayarlar WHERE saat_turu = ?1 ORDER BY id DESC LIMIT 1";
// A row is read by column name: a column someone added by hand, before or after ours, or a table
// in another order would otherwise shift every value after it without a word. Every table the
// program made has the first ten; the next two came with exercises and groups, the last two with
// the page grid and the hour order.
constexpr const char *OkunanSutunlar[] = {
    "soru_koku",    "meb_not",     "ogretmen",       "akrep_renk",  "yelkovan_renk",
    "cerceve_renk", "dakika_renk", "saat_turu",      "rakam_stili", "saat_sayisi",
    "etkinlik",     "grup_sayisi", "sayfadaki_saat", "saat_sirasi"};
constexpr int ZorunluSutunSayisi = 10;
// Where each of OkunanSutunlar stands in the query's row; -1 for one the table lacks.
using SutunSiralari = std::array<int, std::size(OkunanSutunlar)>;
// What a row saved before exercises and groups, or a NULL there, was made with.
constexpr int EskiGrupSayisi = 1;

const QString Kaydedilemedi = QStringLiteral("ayarlar kaydedilemedi");
const QString Okunamadi = QStringLiteral("ayarlar okunamadı");

QString tam_yol(const QString &yol) {
    return QDir::toNativeSeparators(QFileInfo(yol).absoluteFilePath());
}

// What went wrong, in the teacher's words, from SQLite's primary result code.
QString neden(int kod) {
    switch (kod) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Veritabanı dosyası başka bir program tarafından kilitli");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("Veritabanı dosyası bozuk ya da bir veritabanı değil");
    case SQLITE_READONLY:
        return QStringLiteral("Veritabanı dosyası salt okunur");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
        return QStringLiteral("Veritabanı dosyasına erişilemedi");
    case SQLITE_FULL:
        return QStringLiteral("Disk dolu");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Veritabanındaki ayarlar tablosu kaydı kabul etmedi");
    default:
        return QStringLiteral("Veritabanı hatası");
    }
}

QString hata_metni(const QString &neden, const QString &sonuc, const QString &yol,
                   const QString &ayrinti) {
    QString metin = neden + QStringLiteral(", ") + sonuc + QStringLiteral(": ") + tam_yol(yol);
    if (!ayrinti.isEmpty())
        metin += QStringLiteral(" (") + ayrinti + QLatin1Char(')');
    return metin;
}

QString sqlite_hatasi(const Veritabani &vt, const QString &sonuc, const QString &yol) {
    return hata_metni(neden(vt.hata_kodu()), sonuc, yol, vt.hata());
}

// Adds the columns a table made before them lacks. Called inside the transaction of the row, so
// a save that fails or is killed leaves the old table or the whole new one.
bool eksik_sutunlari_ekle(Veritabani &vt) {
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
    for (const YeniSutun &sutun : YeniSutunlar) {
        // SQLite compares column names without case.
        if (!adlar.contains(QLatin1String(sutun.ad), Qt::CaseInsensitive) &&
            !vt.calistir(sutun.ekle))
            return false;
    }
    return true;
}

bool satiri_yaz(Veritabani &vt, const CalismaAyarlari &a) {
    Islem islem(vt);
    if (!islem.basladi() || !eksik_sutunlari_ekle(vt))
        return false;

    Ifade sil(vt, TuruSil);
    if (!sil.hazir() || !sil.bagla(1, a.saat_turu) || sil.adim() != Ifade::Adim::Bitti)
        return false;

    Ifade ekle(vt, SatirEkle);
    if (!ekle.hazir())
        return false;
    const QString metinler[] = {a.soru_koku,   a.meb_not,       a.ogretmen,
                                a.akrep_renk,  a.yelkovan_renk, a.cerceve_renk,
                                a.dakika_renk, a.saat_turu,     a.rakam_stili};
    int sira = 1;
    for (const QString &metin : metinler) {
        if (!ekle.bagla(sira++, metin))
            return false;
    }
    if (!ekle.bagla(sira++, a.saat_sayisi) || !ekle.bagla(sira++, a.etkinlik) ||
        !ekle.bagla(sira++, a.grup_sayisi) || !ekle.bagla(sira++, a.sayfadaki_saat) ||
        !ekle.bagla(sira, a.saat_sirasi) || ekle.adim() != Ifade::Adim::Bitti)
        return false;

    return islem.onayla();
}

// A count written by someone else may be anything; keep it an int and let the spin box clamp.
int int_araliginda(qint64 sayi) {
    return int(std::clamp<qint64>(sayi, INT_MIN, INT_MAX));
}

// nullopt when the table lacks one of the columns every table the program made has.
std::optional<SutunSiralari> sutun_siralari(const Ifade &sorgu) {
    SutunSiralari siralar;
    for (size_t i = 0; i < siralar.size(); ++i) {
        siralar[i] = sorgu.sutun_sirasi(OkunanSutunlar[i]);
        if (siralar[i] < 0 && int(i) < ZorunluSutunSayisi)
            return std::nullopt;
    }
    return siralar;
}

CalismaAyarlari satirdan(const Ifade &s, const SutunSiralari &k) {
    CalismaAyarlari a;
    a.soru_koku = s.metin(k[0]);
    a.meb_not = s.metin(k[1]);
    a.ogretmen = s.metin(k[2]);
    a.akrep_renk = s.metin(k[3]);
    a.yelkovan_renk = s.metin(k[4]);
    a.cerceve_renk = s.metin(k[5]);
    a.dakika_renk = s.metin(k[6]);
    a.saat_turu = s.metin(k[7]);
    a.rakam_stili = s.metin(k[8]);
    a.saat_sayisi = int_araliginda(s.tamsayi(k[9]));
    // A row from a table made before these columns, or a NULL in them, was made with these.
    a.etkinlik = s.bos(k[10]) ? etkinlik::SaatiOku : s.metin(k[10]);
    a.grup_sayisi = s.bos(k[11]) ? EskiGrupSayisi : int_araliginda(s.tamsayi(k[11]));
    // Likewise before the page grid and the hour order: nine clocks a page, hours in order.
    a.sayfadaki_saat =
        s.bos(k[12]) ? duzen::VarsayilanSaatSayisi : int_araliginda(s.tamsayi(k[12]));
    a.saat_sirasi = s.bos(k[13]) ? duzen::Sirayla : s.metin(k[13]);
    return a;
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
std::optional<CalismaAyarlari> satir_oku(const QString &yol, const char *sql, const QString *tur,
                                         QString &hata, qint64 &kayit) {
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
    // is different: it is what a first save cut off before its table leaves, so nothing was saved.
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
            const std::optional<qint64> sayfalar = tek_deger(vt, SayfaSayisi);
            if (!sayfalar)
                hata = sqlite_hatasi(vt, Okunamadi, yol);
            else if (*sayfalar > 0)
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
    const std::optional<SutunSiralari> siralar = sutun_siralari(sorgu);
    if (!siralar) {
        hata = hata_metni(QStringLiteral("Veritabanındaki ayarlar tablosunun sütunları eksik"),
                          Okunamadi, yol, {});
        return std::nullopt;
    }
    switch (sorgu.adim()) {
    case Ifade::Adim::Satir:
        kayit = sorgu.tamsayi(sorgu.sutun_sirasi("id"));
        return satirdan(sorgu, *siralar);
    case Ifade::Adim::Bitti:
        return std::nullopt;
    case Ifade::Adim::Hata:
        break;
    }
    hata = sqlite_hatasi(vt, Okunamadi, yol);
    return std::nullopt;
}

} // namespace

AyarDeposu::AyarDeposu(QString dosya_yolu) : yol(std::move(dosya_yolu)) {}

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
        tamam = vt.ac(yol, Veritabani::Kip::YazOlustur) && vt.calistir(TabloyuOlustur) &&
                satiri_yaz(vt, ayarlar);
        if (!tamam)
            son_hata = sqlite_hatasi(vt, Kaydedilemedi, yol);
    }
    // Opening creates an empty file before anything can fail; a failed first save must not leave
    // it behind, or the next load would report a missing table instead of staying silent.
    if (!tamam && !vardi && QFileInfo(yol).isFile() && QFileInfo(yol).size() == 0)
        QFile::remove(yol);
    return tamam;
}

std::optional<CalismaAyarlari> AyarDeposu::en_eski_kayit() {
    return satir_oku(yol, EnEskiSatir, nullptr, son_hata, son_kayit);
}

std::optional<CalismaAyarlari> AyarDeposu::turun_son_kaydi(const QString &saat_turu) {
    return satir_oku(yol, TurunSonSatiri, &saat_turu, son_hata, son_kayit);
}
