#pragma once
// The saved worksheet settings: one row per clock type in the table `ayarlar` of a SQLite file.

#include "ayar_sutunlari.h"
#include "calisma_ayarlari.h"

#include <QString>
#include <optional>

class AyarDeposu {
  public:
    // `sutunlar` describes the table and must outlive the store; tests give a description of
    // their own.
    explicit AyarDeposu(QString dosya_yolu, AyarSutunlari sutunlar = ayar_sutunlari());

    bool dosya_var() const;

    // Replaces the row of `ayarlar.saat_turu` by `ayarlar` in one transaction; creates the file and
    // the table when absent, and adds the columns added since to a table made before them
    // in the same transaction. On failure nothing stored changes and hata() says why.
    bool kaydet(const CalismaAyarlari &ayarlar);

    // The loads never create the file. They roll back what a save cut off by a crash left, so they
    // see the last commit; an empty database, such as a first save cut off leaves, has no row.
    // A column a row was saved before (or a NULL there) reads what the description gives for
    // older rows. Values are found by column name, so columns added by someone else, anywhere, and
    // a table in another order read right.

    // The row with the smallest id. nullopt with an empty hata() when there is no row.
    std::optional<CalismaAyarlari> en_eski_kayit();

    // The newest row of the given clock type. nullopt with an empty hata() when there is none.
    std::optional<CalismaAyarlari> turun_son_kaydi(const QString &saat_turu);

    // The id of the row the last load brought back, as the teacher is told it.
    qint64 kayit_no() const { return son_kayit; }

    // Why the last operation failed, in Turkish; empty after a success.
    QString hata() const { return son_hata; }

  private:
    QString yol;
    AyarSutunlari sutunlar;
    QString son_hata;
    qint64 son_kayit = 0;
};
