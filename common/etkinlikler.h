#pragma once
// The exercises a worksheet can ask for, each described once: its text, its question stem, its
// kind (how its questions stand on a page) and what varies within the kind. The workbench, the
// planner, the sheet and the key read the row.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace etkinlik {

// The texts are what the workbench shows and the database stores.
inline const QString SaatiOku = QStringLiteral("Saati Oku");
inline const QString SaatiGoster = QStringLiteral("Saati Göster");
inline const QString OkunusunuYaz = QStringLiteral("Okunuşunu Yaz");
inline const QString OkunusundanGoster = QStringLiteral("Okunuşundan Göster");
inline const QString GecenSureyiBul = QStringLiteral("Geçen Süreyi Bul");
inline const QString BitisSaatiniGoster = QStringLiteral("Bitiş Saatini Göster");
inline const QString BaslangicSaatiniGoster = QStringLiteral("Başlangıç Saatini Göster");
inline const QString OgledenOnceVeSonraYaz = QStringLiteral("Öğleden Önce ve Sonra Yaz");
inline const QString YirmiDortSaateGoreGoster = QStringLiteral("24 Saate Göre Göster");
inline const QString SaatleriEslestir = QStringLiteral("Saatleri Eşleştir");
inline const QString OkunuslariylaEslestir = QStringLiteral("Okunuşlarıyla Eşleştir");

// What stands below the dial of a one-clock question on the pupil's sheet.
enum class Alt {
    IkiNokta, // an empty answer box with a colon
    Rakam,    // the answer box holding the time in digits
    Cizgiler, // two lines to write the time on in words
    Okunus,   // the time in words
    IkiKutu,  // two empty boxes, for the time before and after noon
};

// One clock a question, on the page grid.
struct TekSaat {
    bool ibreli;                  // the clock carries hands on the pupil's sheet
    Alt alt;                      // what stands below it
    bool yirmi_dort_saat = false; // its times fall over the whole day, written 00:00-23:59
};

// Of a two-clock question, the clock whose time the pupil is given; the other is the given time
// moved on (or back) by the question's span.
enum class Verilen { Baslangic, Bitis };

// A start and an end clock a question, three questions a page.
struct IkiSaat {
    bool baslangic_ibreli; // on the pupil's sheet
    bool bitis_ibreli;
    Verilen verilen;
    bool sure_sorulur; // the pupil writes the span instead of drawing a clock
};

// Clocks down the left, their times shuffled down the right, at most five a page.
struct Eslestirme {
    static constexpr int EnFazlaSayfadaki = 5;
    bool okunusla; // the times in words rather than digits

    // The clocks on each page of a sheet of `toplam`, in page order: as few pages as hold them,
    // differing by at most one clock, so that no page is left with a single clock to match.
    static QList<int> sayfalar(int toplam);
};

using Tur = std::variant<TekSaat, IkiSaat, Eslestirme>;

struct Tanim {
    QString metin; // the combo box item and the stored value
    QString soru_koku;
    Tur tur;

    bool iki_saatli() const { return std::holds_alternative<IkiSaat>(tur); }
    // The clock grid of the page applies to one-clock questions only.
    bool izgarali() const { return std::holds_alternative<TekSaat>(tur); }
};

// Every exercise, in the order the workbench offers them.
const QList<Tanim> &tanimlar();

// Their texts, in the same order.
const QStringList &etkinlikler();

// The row of `metin`; an unknown text reads the clock, as a sheet always did.
const Tanim &tanimi(const QString &metin);

// The stem a fresh worksheet of this exercise asks; empty for an unknown text.
QString varsayilan_soru_koku(const QString &etkinlik);

// The stem to show once the exercise has become `yeni`: that exercise's default when
// `soru_koku` (plain text) is exactly one of the defaults, nullopt when the teacher wrote the stem
// themselves (or `yeni` is unknown), which is then left alone.
std::optional<QString> yeni_soru_koku(const QString &soru_koku, const QString &yeni);

} // namespace etkinlik

namespace grup {

constexpr int EnFazla = 4;
// "A" for the first group, "B", "C", "D" for the next.
QString harfi(int sira);

} // namespace grup
