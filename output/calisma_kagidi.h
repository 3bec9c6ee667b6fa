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

class SiradakiTakim;

// What became of one file of a generation.
enum class KagitDurumu {
    Denenmedi,  // never attempted: a key whose sheet is not there, or a key nobody asked for
    Yazildi,    // complete at dosya_yolu
    Yazilamadi, // not written; `hata` says why
};

struct KagitSonucu {
    QString dosya_yolu; // the file's path, whether written, failed or not attempted
    KagitDurumu durum = KagitDurumu::Denenmedi;
    QString hata; // why it was not written, in Turkish; empty unless Yazilamadi
    QStringList
        uyarilar; // written all the same, but the teacher should know (e.g. a bad font file)
    QString duz_yazi_tipi;   // the regular and bold font names this file's page frames use:
    QString kalin_yazi_tipi; // "Arial-TR"/"Arial-Bold-TR" or "Helvetica"/"Helvetica-Bold"

    bool yazildi() const { return durum == KagitDurumu::Yazildi; }
};

// The desktop folder where the system names no other: "<ev_dizini>/Desktop".
QString masaustu(const QString &ev_dizini);

// Writes "<masaustu_dizini>/Çıktılar/Analog_Saat_hhmmss.pdf", the desktop being the one the system
// names for the user (the application asks Qt). `simdi` gives the footer date and
// the file name; `rastgele` draws the minutes and reshuffles the hours. No file in the folder is
// ever removed or replaced, whatever another program or another copy of this one does at the
// same moment: when a file of that hhmmss is already there (from any day), every file of the new
// generation is named "Analog_Saat_hhmmss_2...", "_3", ..., the first number free
// (cikti_adi::serbest_damga), chosen and filled under the folder's lock (KlasorKilidi). A file is
// only ever put in place whole; only this program's own temporary files, left by a write that
// was cut off, are removed.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele);

// The same with the TrueType pairs to try given explicitly, in order.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari);

// The two files of one generation: the worksheet and, beside it,
// "Analog_Saat_hhmmss_Cevap_Anahtari.pdf" (with the sheet's number, if any), drawn from the same
// planned times so that clock k of the key shows what clock k of the sheet shows. The sheet is the
// same as calisma_kagidi_yaz writes. When the sheet fails the key is not attempted; a key that
// fails leaves the sheet standing.
struct KagitVeAnahtar {
    KagitSonucu kagit;
    KagitSonucu anahtar;
    QString grup; // "A" ... "D" when one click writes several groups; empty for a single sheet
    // The first entry only: the set's class list when it goes in a file of its own
    // ("Ayrı Dosyada"), written after every group, once at least one sheet stands.
    KagitSonucu sinif_listesi;
};

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele);
KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari);

// One sheet and key per group (ayarlar.grup_sayisi, clamped to 1-4), all with the same hhmmss:
// "Analog_Saat_hhmmss_A_Grubu.pdf" and "Analog_Saat_hhmmss_A_Grubu_Cevap_Anahtari.pdf", ...;
// a single group keeps the names above and is exactly what cevap_anahtarli_yaz writes. Group A
// shows the times a single sheet would; every other group its own, never the same sequence as
// an earlier group. A group whose files fail leaves the groups before it written and the groups
// after it are still tried. When the output folder cannot be made, or the sheet has more sections
// or questions than one sheet holds (bolum::sinir_asimi), nothing is written and the list holds
// one entry whose sheet carries the error. Font warnings go with the first entry's sheet.
QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele);
QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele,
                                    const QList<YaziTipiAdayi> &yazi_tipi_adaylari);

// The set `siradaki` describes for `ayarlar`: the very documents its preview shows, written and
// named as gruplarla_yaz writes them. The set is taken (the generator moves on) only once the
// folder is ready for it, so a write that cannot start leaves the next set as it was.
QList<KagitVeAnahtar> takimi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                 const QDateTime &simdi, SiradakiTakim &siradaki);
