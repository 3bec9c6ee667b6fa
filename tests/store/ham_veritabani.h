#pragma once
// Test support: a connection of the test's own, so what is on disk is checked without the code
// under test.

#include "calisma_ayarlari.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <sqlite3.h>

class Ham {
  public:
    // Read-write, creating the file, unless `salt_okunur`: a read-only reader fails on a journal
    // that still needs rolling back, so it also tells whether one is left.
    explicit Ham(const QString &yol, bool salt_okunur = false);
    ~Ham();
    Q_DISABLE_COPY_MOVE(Ham)

    bool calistir(const QString &sql);
    // The same for one statement with `degerler` bound in order: texts, integers, and a null
    // QVariant as NULL.
    bool calistir(const QString &sql, const QVariantList &degerler);
    // The same without a warning: SQLite's primary result code.
    int sonuc_kodu(const QString &sql);

    // Every row, each column as text joined by '|'; NULL shows as "NULL", a failure as "HATA".
    QStringList satirlar(const QString &sql);

  private:
    sqlite3 *db = nullptr;
};

// The bytes of the file at `yol`; empty when it cannot be read.
QByteArray baytlar(const QString &yol);
// Writes `veri` as the whole file at `yol`.
bool yaz(const QString &yol, const QByteArray &veri);
// Overwrites `uzunluk` bytes from `konum` with a pattern no valid page starts with.
bool boz(const QString &yol, qint64 konum, qint64 uzunluk);

// Leaves beside the database at `yol` the journal of a write of `sql` cut off just as its commit
// began writing pages: the file itself is as before, and the next reader must roll back.
bool kesilmis_yazma_birak(const QString &yol, const QString &sql);

// The column definitions of the table as the program made it before exercises and group
// counts: eleven, in the program's order.
QStringList eski_sutunlar();
// Creates the table `ayarlar` with the given column definitions, in that order.
bool tablo_olustur(Ham &h, const QStringList &sutunlar);
// The table with eski_sutunlar().
bool eski_tablo_olustur(Ham &h);
// Adds `a` to that table the way the program of then saved it: ten values by name, the id given
// by SQLite. Any table with those columns takes it, whatever their order.
bool eski_satir_ekle(Ham &h, const CalismaAyarlari &a);
// What the store brings back for such a row: `a` made as "Saati Oku" with one group, nine clocks a
// page in order, the class list at the end of the sheet and in colour.
CalismaAyarlari eskiden(CalismaAyarlari a);
