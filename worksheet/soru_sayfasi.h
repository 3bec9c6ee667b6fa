#pragma once
// How the questions of each kind of exercise stand on a page: one clock a question on the page
// grid, a start and an end clock a row, or clocks matched to a shuffled column, all below the
// question however many lines it has. Each kind shares its questions out to pages and draws the
// pupil's page and the key's; the page frame around them is shared.

#include "calisma_ayarlari.h"
#include "etkinlikler.h"
#include "kagit_plani.h"
#include "saat_izgarasi.h"

#include <QList>

#include <variant>

class Tuval;

// A pupil's sheet, its answer key, or the class list written in a file of its own.
enum class BelgeTuru { Kagit, Anahtar, SinifListesi };

class TekSaatSayfasi {
  public:
    TekSaatSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::TekSaat &tanim);
    // Full pages, and what is left on the last.
    QList<int> sayfalar(int toplam) const;
    // A row of the grid: its questions, and its height, the first row's top where its page's
    // question ends (soru::blogun_alti). `ciz` with one row's questions draws the first row.
    QList<int> satirlar(int toplam) const;
    double satir_yuksekligi(int sorular) const;
    void ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
             const QList<Soru> &sorular) const;

  private:
    etkinlik::TekSaat tanim;
    SaatIzgarasi izgara;
};

class IkiSaatSayfasi {
  public:
    IkiSaatSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::IkiSaat &tanim);
    // A row of the grid a question: full pages, and what is left on the last.
    QList<int> sayfalar(int toplam) const;
    // One question a row, as tall as a row of the grid.
    QList<int> satirlar(int toplam) const;
    double satir_yuksekligi(int sorular) const;
    void ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
             const QList<Soru> &sorular) const;

  private:
    etkinlik::IkiSaat tanim;
    SaatIzgarasi izgara; // the rows of the nine-clock grid, and its radius
};

class EslestirmeSayfasi {
  public:
    EslestirmeSayfasi(const CalismaAyarlari &ayarlar, const etkinlik::Eslestirme &tanim);
    // Pages balanced as etkinlik::Eslestirme::sayfalar shares them out.
    QList<int> sayfalar(int toplam) const;
    // The clocks a page would hold stay together, their times shuffled among them: one block of
    // as many rows.
    QList<int> satirlar(int toplam) const;
    double satir_yuksekligi(int sorular) const;
    void ciz(Tuval &c, BelgeTuru tur, const CalismaAyarlari &ayarlar,
             const QList<Soru> &sorular) const;

  private:
    etkinlik::Eslestirme tanim;
    double ust;    // the top of the rows, below the question
    double aralik; // from one row to the next, a fifth of the height from the question to the band
    double r;

    double satir_y(int satir) const;
};

using SoruSayfasi = std::variant<TekSaatSayfasi, IkiSaatSayfasi, EslestirmeSayfasi>;

// The page of the exercise `ayarlar.etkinlik`.
SoruSayfasi soru_sayfasi(const CalismaAyarlari &ayarlar);
