#pragma once
// The columns of the table `ayarlar`, each described once; the create statement, the migration,
// the insert and the reading of a row are all made from the description.

#include "calisma_ayarlari.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <variant>

class Ifade;

// One column: its name, the value of the settings it holds (a text is stored as TEXT, a count as
// INTEGER, a list of texts as TEXT joined by ";", a choice as INTEGER 0 or 1, sections as TEXT in
// the form of a named design's sections, tasarim_bicimi.h), and what a row from a table made
// before the column reads there.
template <typename T> struct Sutun {
    const char *ad;
    T CalismaAyarlari::*alan;
    // Also what a NULL there reads. None for the columns every table the program made has: a table
    // without one of them is not the program's, and a NULL there reads as an empty text or 0.
    std::optional<T> eskiden = std::nullopt;
};
using AyarSutunu =
    std::variant<Sutun<QString>, Sutun<int>, Sutun<QStringList>, Sutun<bool>, Sutun<QList<Bolum>>>;
using AyarSutunlari = std::span<const AyarSutunu>;

// The program's columns after `id`, in the order of the table it creates; a new one goes last.
AyarSutunlari ayar_sutunlari();

namespace ayar_sql {

const char *adi(const AyarSutunu &sutun);
// Whether a table made before the column gets it added: only a column with a value for older rows.
bool sonradan_eklenir(const AyarSutunu &sutun);

QByteArray tabloyu_olustur(AyarSutunlari sutunlar);
QByteArray sutunu_ekle(const AyarSutunu &sutun);
QByteArray satiri_ekle(AyarSutunlari sutunlar);

} // namespace ayar_sql

// Binds the values of `ayarlar` to the parameters of satiri_ekle(), in its order.
bool degerleri_bagla(Ifade &ekle, AyarSutunlari sutunlar, const CalismaAyarlari &ayarlar);

// Where each column stands in the rows of `sorgu`, found by name, -1 for one the table lacks;
// nullopt when it lacks one that every table the program made has.
std::optional<QList<int>> sutun_siralari(const Ifade &sorgu, AyarSutunlari sutunlar);
// The settings of the current row of `sorgu`; `siralar` from sutun_siralari().
CalismaAyarlari satirdan(const Ifade &sorgu, AyarSutunlari sutunlar, const QList<int> &siralar);
