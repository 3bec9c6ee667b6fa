/*
 * Builds the SQL text, the parameter binding and the reading of a row from one list of column
 * descriptions. std::visit opens each description to its value type, and the overloads of
 * sql_turu(), saklanan() and oku() do the conversion, so a new value type needs one of each to
 * compile. A save must give satiri_ekle() and degerleri_bagla() the same span, because values meet
 * parameters by position. A load first asks sutun_siralari() for the positions, then passes them
 * to satirdan().
 */
#include "ayar_sutunlari.h"

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"
#include "tasarim_bicimi.h"
#include "veritabani.h"

#include <algorithm>
#include <climits>

namespace {

using C = CalismaAyarlari;

// The first ten every table the program made has; the rest came later, each with what the rows
// saved before it were made with.
const QList<AyarSutunu> &program_sutunlari() {
    // Static because ayar_sutunlari() hands out a span over this list, which does not own the
    // elements and would dangle once the list was gone.
    static const QList<AyarSutunu> sutunlar{
        Sutun<QString>{"soru_koku", &C::soru_koku},
        Sutun<QString>{"meb_not", &C::meb_not},
        Sutun<QString>{"ogretmen", &C::ogretmen},
        Sutun<QString>{"akrep_renk", &C::akrep_renk},
        Sutun<QString>{"yelkovan_renk", &C::yelkovan_renk},
        Sutun<QString>{"cerceve_renk", &C::cerceve_renk},
        Sutun<QString>{"dakika_renk", &C::dakika_renk},
        Sutun<QString>{"saat_turu", &C::saat_turu},
        Sutun<QString>{"rakam_stili", &C::rakam_stili},
        Sutun<int>{"saat_sayisi", &C::saat_sayisi},
        Sutun<QString>{"etkinlik", &C::etkinlik, etkinlik::SaatiOku},
        Sutun<int>{"grup_sayisi", &C::grup_sayisi, 1},
        Sutun<int>{"sayfadaki_saat", &C::sayfadaki_saat, duzen::VarsayilanSaatSayisi},
        Sutun<QString>{"saat_sirasi", &C::saat_sirasi, duzen::Sirayla},
        Sutun<QString>{"sinif_listesi", &C::sinif_listesi, sinif_listesi::KagidinSonunda},
        Sutun<QString>{"baski", &C::baski, baski::Renkli},
        Sutun<QStringList>{"birlikte_turler", &C::birlikte_turler, QStringList()},
        Sutun<bool>{"rakamlar_onde", &C::rakamlar_onde, false},
        Sutun<QString>{"saat_kaynagi", &C::saat_kaynagi, saatlerim::Rastgele},
        Sutun<QString>{"saatlerim", &C::saatlerim, QString()},
        Sutun<QList<Bolum>>{"ek_bolumler", &C::ek_bolumler, QList<Bolum>()},
    };
    return sutunlar;
}

QByteArray sql_turu(const Sutun<QString> &) {
    return "TEXT";
}

QByteArray sql_turu(const Sutun<int> &) {
    return "INTEGER";
}

QByteArray sql_turu(const Sutun<QStringList> &) {
    return "TEXT";
}

QByteArray sql_turu(const Sutun<bool> &) {
    return "INTEGER";
}

QByteArray sql_turu(const Sutun<QList<Bolum>> &) {
    return "TEXT";
}

// No clock type contains it.
constexpr QChar ListeAyiraci = u';';

QString saklanan(const QString &deger) {
    return deger;
}

int saklanan(int deger) {
    return deger;
}

QString saklanan(const QStringList &deger) {
    return deger.join(ListeAyiraci);
}

int saklanan(bool deger) {
    return deger ? 1 : 0;
}

QString saklanan(const QList<Bolum> &deger) {
    return tasarim_bicimi::bolumleri_yaz(deger);
}

// "ad TYPE", as the create statement and the migration write a column.
QByteArray tanim(const AyarSutunu &sutun) {
    // The brackets matter: s.ad + ' ' on its own would move the char pointer by 32 places, not
    // append a space. With them the column saat_sayisi gives "saat_sayisi INTEGER".
    return std::visit([](const auto &s) { return s.ad + (' ' + sql_turu(s)); }, sutun);
}

// A count written by someone else may be anything; keep it an int and let the spin box clamp.
int int_araliginda(qint64 sayi) {
    // Clamped before the cast, which would otherwise wrap: 3000000000 becomes 2147483647, not
    // -1294967296.
    return int(std::clamp<qint64>(sayi, INT_MIN, INT_MAX));
}

QString oku(const Ifade &s, int sutun, const Sutun<QString> &) {
    return s.metin(sutun);
}

int oku(const Ifade &s, int sutun, const Sutun<int> &) {
    return int_araliginda(s.tamsayi(sutun));
}

QStringList oku(const Ifade &s, int sutun, const Sutun<QStringList> &) {
    QStringList liste;
    // Splitting an empty text gives one empty part, so without the check below an empty list would
    // come back with a blank element. "a; b;;" reads as a and b.
    for (const QString &parca : s.metin(sutun).split(ListeAyiraci))
        if (!parca.trimmed().isEmpty())
            liste << parca.trimmed();
    return liste;
}

// Any number but 0 is a yes, as in C.
bool oku(const Ifade &s, int sutun, const Sutun<bool> &) {
    return s.tamsayi(sutun) != 0;
}

QList<Bolum> oku(const Ifade &s, int sutun, const Sutun<QList<Bolum>> &) {
    return tasarim_bicimi::bolumleri_oku(s.metin(sutun));
}

} // namespace

AyarSutunlari ayar_sutunlari() {
    return program_sutunlari();
}

namespace ayar_sql {

const char *adi(const AyarSutunu &sutun) {
    return std::visit([](const auto &s) { return s.ad; }, sutun);
}

// An empty text, an empty list or false still counts as a value, so saatlerim and rakamlar_onde
// are added too.
bool sonradan_eklenir(const AyarSutunu &sutun) {
    return std::visit([](const auto &s) { return s.eskiden.has_value(); }, sutun);
}

// No AUTOINCREMENT: a new row gets one more than the largest id left after the delete, so the id
// of a re-saved newest row is given out again and id order stays save order.
QByteArray tabloyu_olustur(AyarSutunlari sutunlar) {
    QByteArray sql = "CREATE TABLE IF NOT EXISTS ayarlar (id INTEGER PRIMARY KEY";
    for (const AyarSutunu &sutun : sutunlar)
        sql += ", " + tanim(sutun);
    return sql + ')';
}

QByteArray sutunu_ekle(const AyarSutunu &sutun) {
    // Without a DEFAULT the rows already there hold NULL in the new column, which satirdan()
    // replaces by eskiden.
    return "ALTER TABLE ayarlar ADD COLUMN " + tanim(sutun);
}

QByteArray satiri_ekle(AyarSutunlari sutunlar) {
    QByteArrayList adlar;
    QByteArrayList parametreler;
    for (const AyarSutunu &sutun : sutunlar) {
        adlar << adi(sutun);
        // The size is taken before the append, so the first column gets ?1, the number at which
        // degerleri_bagla() starts counting.
        parametreler << '?' + QByteArray::number(parametreler.size() + 1);
    }
    return "INSERT INTO ayarlar (" + adlar.join(", ") + ") VALUES (" + parametreler.join(", ") +
           ')';
}

} // namespace ayar_sql

bool degerleri_bagla(Ifade &ekle, AyarSutunlari sutunlar, const CalismaAyarlari &ayarlar) {
    int sira = 1;
    for (const AyarSutunu &sutun : sutunlar) {
        if (!std::visit(
                [&](const auto &s) { return ekle.bagla(sira++, saklanan(ayarlar.*s.alan)); },
                sutun))
            return false;
    }
    return true;
}

std::optional<QList<int>> sutun_siralari(const Ifade &sorgu, AyarSutunlari sutunlar) {
    QList<int> siralar;
    for (const AyarSutunu &sutun : sutunlar) {
        // Appended even when it is -1, so that entry i of the result still belongs to column i.
        siralar << sorgu.sutun_sirasi(ayar_sql::adi(sutun));
        if (siralar.last() < 0 && !ayar_sql::sonradan_eklenir(sutun))
            return std::nullopt;
    }
    return siralar;
}

CalismaAyarlari satirdan(const Ifade &sorgu, AyarSutunlari sutunlar, const QList<int> &siralar) {
    CalismaAyarlari a;
    for (size_t i = 0; i < sutunlar.size(); ++i) {
        std::visit(
            [&](const auto &s) {
                const int sutun = siralar[qsizetype(i)];
                // A column the table lacks comes here as -1, and only with eskiden set, since
                // sutun_siralari() turns down the others. bos() therefore has to answer yes for
                // -1, or oku() would be asked for a column that is not there.
                a.*s.alan = s.eskiden && sorgu.bos(sutun) ? *s.eskiden : oku(sorgu, sutun, s);
            },
            sutunlar[i]);
    }
    return a;
}
