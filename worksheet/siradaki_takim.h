#pragma once
// "The next set": the one generator every time of the next write comes from, and the description
// of the documents that write makes. The preview shows that description, "PDF Yaz" takes it, and
// every draw from the generator says so, so that what is shown is what is written.

#include "belge_cizimi.h"
#include "calisma_ayarlari.h"
#include "yazi_tipi_arama.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>

#include <vector>

class SiradakiTakim : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiradakiTakim)

  public:
    explicit SiradakiTakim(QRandomGenerator rastgele = QRandomGenerator::securelySeeded(),
                           QObject *parent = nullptr);

    // The documents the next write of `ayarlar` at `simdi` makes (takim_belgeleri: every group's
    // sheet and key, then the class list's own file), fonts from `adaylar` with their warnings
    // appended to `uyarilar`; nothing is drawn from the generator. Registers fonts: GUI thread.
    std::vector<BelgeTanimi>
    belgeler(const CalismaAyarlari &ayarlar, const QDateTime &simdi, QStringList &uyarilar,
             const QList<YaziTipiAdayi> &adaylar = varsayilan_yazi_tipi_adaylari()) const;
    // The same documents, taken by the write: the generator moves on to the set after them.
    std::vector<BelgeTanimi>
    al(const CalismaAyarlari &ayarlar, const QDateTime &simdi, QStringList &uyarilar,
       const QList<YaziTipiAdayi> &adaylar = varsayilan_yazi_tipi_adaylari());
    // Moves on to other times for the next set of `ayarlar`, as a write would, writing nothing.
    void ilerle(const CalismaAyarlari &ayarlar);
    // One of `adet` choices, drawn from the same generator ("Random Oluştur"'s clock type).
    int sec(int adet);

    // A copy of the generator in its present state; drawing from the copy changes nothing here.
    QRandomGenerator uretec() const { return rastgele; }
    // Starts over from `yeni` (tests seed it).
    void uretec_ayarla(QRandomGenerator yeni);

  Q_SIGNALS:
    // The next set is not the one described before: the generator moved on or was replaced.
    void degisti();

  private:
    QRandomGenerator rastgele;
};
