#pragma once
// The exercises a worksheet can ask for, each described once: its text, its question stem, which
// clocks carry hands and what the pupil finds. The workbench, the sheet and the key read the row.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace etkinlik {

inline const QString SaatiOku = QStringLiteral("Saati Oku");
inline const QString SaatiGoster = QStringLiteral("Saati Göster");
inline const QString OkunusunuYaz = QStringLiteral("Okunuşunu Yaz");
inline const QString OkunusundanGoster = QStringLiteral("Okunuşundan Göster");
inline const QString GecenSureyiBul = QStringLiteral("Geçen Süreyi Bul");
inline const QString BitisSaatiniGoster = QStringLiteral("Bitiş Saatini Göster");
inline const QString BaslangicSaatiniGoster = QStringLiteral("Başlangıç Saatini Göster");

// What stands below the dial of a one-clock question on the pupil's sheet.
enum class Alt {
    IkiNokta, // an empty answer box with a colon
    Rakam,    // the answer box holding the time in digits
    Cizgiler, // two lines to write the time on in words
    Okunus,   // the time in words
};

// Of a two-clock question, the clock whose time the pupil is given; the other is the given time
// moved on (or back) by the question's span.
enum class Verilen { Baslangic, Bitis };

struct Tanim {
    QString metin; // the identifier: the combo box item and the stored value
    QString soru_koku;
    int sayfadaki_soru;    // 9 one-clock questions to a page, 3 two-clock ones
    bool iki_saatli;       // a start and an end clock per question
    bool baslangic_ibreli; // the (start) clock carries hands on the pupil's sheet
    bool bitis_ibreli;     // the end clock does; two-clock questions only
    Alt alt;               // one-clock questions only
    Verilen verilen;       // two-clock questions only
    bool sure_sorulur;     // two-clock: the pupil writes the span instead of drawing a clock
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
