#pragma once
// A thin RAII layer over the SQLite C API: one connection, its prepared statements and its
// transaction, each released by the scope that made it.

#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

class Veritabani {
  public:
    enum class Kip {
        // An existing file only, never created. Writable so that the first read can roll back a
        // journal left by a write that was cut off; a read-only one would fail on it instead.
        VarOlan,
        YazOlustur, // creates the file when absent
    };

    Veritabani() = default;
    ~Veritabani();
    Q_DISABLE_COPY_MOVE(Veritabani)

    bool ac(const QString &yol, Kip kip);
    void kapat();

    // Runs statements that take no parameters and return no rows (schema, transaction control).
    bool calistir(const char *sql);

    // The rows the last finished INSERT, UPDATE or DELETE changed.
    int degisen() const;

    // SQLite's own message and primary result code of the last failure.
    QString hata() const { return son_hata; }
    int hata_kodu() const { return son_kod; }

  private:
    friend class Ifade;
    friend class Islem;

    void hatayi_al();
    void hatayi_al(int kod);

    sqlite3 *baglanti = nullptr;
    QString son_hata;
    int son_kod = 0;
};

// Opening for writing creates an empty file before anything can fail. A failed first write (no file
// at `yol` before it, `vardi`) must not leave it behind, or the next read would find a database
// instead of nothing saved yet.
void ilk_yazma_kalintisini_sil(const QString &yol, bool vardi);

// A prepared statement with parameters bound by position (1-based) and columns read by
// position (0-based), found by name with sutun_sirasi().
class Ifade {
  public:
    enum class Adim { Satir, Bitti, Hata };

    Ifade(Veritabani &vt, const char *sql);
    ~Ifade();
    Q_DISABLE_COPY_MOVE(Ifade)

    bool hazir() const { return ifade != nullptr; }
    bool bagla(int sira, const QString &deger);
    bool bagla(int sira, int deger);
    Adim adim();

    int sutun_sayisi() const;
    // The position of the result column named `ad`, compared as SQLite compares names (ASCII
    // letters without case); -1 when there is none.
    int sutun_sirasi(const char *ad) const;
    // Whether the column is NULL or not in the row (-1 or beyond it), as in a table made before
    // it was added.
    bool bos(int sutun) const;
    // NULL reads as an empty text and 0; other types are converted the way SQLite converts them.
    QString metin(int sutun) const;
    qint64 tamsayi(int sutun) const;

  private:
    Veritabani &vt;
    sqlite3_stmt *ifade = nullptr;
};

// BEGIN IMMEDIATE for the scope: rolled back unless onayla() succeeds, so an early return can
// never leave half a change behind.
class Islem {
  public:
    explicit Islem(Veritabani &vt);
    ~Islem();
    Q_DISABLE_COPY_MOVE(Islem)

    bool basladi() const { return acik; }
    bool onayla();

  private:
    Veritabani &vt;
    bool acik = false;
};
