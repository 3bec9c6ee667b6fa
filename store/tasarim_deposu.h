#pragma once
// The teacher's named designs: one row each in the table `tasarimlar`, beside the settings' table
// in the same SQLite file, the whole design one value in the form of tasarim_bicimi.h.

#include "calisma_ayarlari.h"
#include "tasarim_bicimi.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A design as the list shows it.
struct TasarimOzeti {
    QString ad;
    QDateTime kayit_zamani; // in UTC; invalid when the row's time cannot be read
    // Its value is no design: listed so the teacher can see and delete it, but it cannot open.
    bool bozuk = false;

    bool operator==(const TasarimOzeti &) const = default;
};

class TasarimDeposu {
  public:
    using Saat = std::function<QDateTime()>;

    // `saat` gives the time a save is stamped with; the system clock when none.
    explicit TasarimDeposu(QString dosya_yolu, Saat saat = {});

    // Names are compared as stored, after spaces at either end are dropped.

    // The designs, the last saved first. Never creates the file: with no file or no designs'
    // table yet the list is empty. nullopt and hata() when the file cannot be read.
    std::optional<QList<TasarimOzeti>> listele();

    // The design saved as `ad`, with what of it could not be applied. nullopt and hata() when
    // there is none of that name, when its value is damaged, or when the file cannot be read.
    std::optional<tasarim_bicimi::Okuma> ac(const QString &ad);

    enum class Kip {
        AdBossa,   // a design of that name stays as it is and the save answers AdKullaniliyor
        YerineYaz, // a design of that name gives way to this one
    };
    enum class Sonuc { Kaydedildi, AdKullaniliyor, Kaydedilemedi };
    // Saves `tasarim` as `ad`, stamped now, in one transaction that waits a while for another
    // program's write, so two copies saving at once both succeed. Creates the file and the table
    // when absent. On anything but Kaydedildi nothing stored changes; Kaydedilemedi sets hata().
    Sonuc kaydet(const QString &ad, const CalismaAyarlari &tasarim, Kip kip);

    // false and hata() when there is no design of that name or the file cannot be written.
    bool sil(const QString &ad);

    // Why the last operation failed, in Turkish; empty after a success and after AdKullaniliyor.
    QString hata() const { return son_hata; }

  private:
    QString yol;
    Saat simdi;
    QString son_hata;
};
