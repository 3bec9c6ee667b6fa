#pragma once
// Writes the worksheet PDF (clock pages, the assessment band and the closing class list) and
// its answer key.

#include "calisma_ayarlari.h"
#include "yazi_tipi_arama.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

struct KagitSonucu {
    QString dosya_yolu; // the written file, or the one that could not be written
    QString hata;       // why nothing was written, in Turkish; empty on success
    QStringList
        uyarilar; // written all the same, but the teacher should know (e.g. a bad font file)
    QString duz_yazi_tipi;   // the regular and bold font names this file's page frames use:
    QString kalin_yazi_tipi; // "Arial-TR"/"Arial-Bold-TR" or "Helvetica"/"Helvetica-Bold"

    bool basarili() const { return hata.isEmpty(); }
};

// Writes "<ev_dizini>/Desktop/Çıktılar/Analog_Saat_hhmmss.pdf". `simdi` gives the footer date and
// the file name; `rastgele` draws the minutes and reshuffles the hours. A file of the same name is
// replaced only by a complete one.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele);

// The same with the TrueType pairs to try given explicitly, in order.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari);

// The two files of one generation: the worksheet and, beside it,
// "Analog_Saat_hhmmss_Cevap_Anahtari.pdf", drawn from the same planned times so that clock k
// of the key shows what clock k of the sheet shows. The sheet is the same as
// calisma_kagidi_yaz writes. When the sheet fails no key is written (anahtar.dosya_yolu stays
// empty); a key that fails leaves the sheet standing.
struct KagitVeAnahtar {
    KagitSonucu kagit;
    KagitSonucu anahtar;
};

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele);
KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari);
