/*
 * Turns one set of settings into PDF files in an output folder under the given home directory. The
 * public functions differ in whether they ask for answer keys, how many groups they want and where
 * the font candidates come from; all of them end in kagitlari_yaz. That function prepares folder,
 * names, fonts and questions, describes each document as a BelgeTanimi, has them drawn, and passes
 * the bytes to pdf_kaydet. Failures do not stop the program: they come back as a status and a
 * Turkish message in each file's result.
 */
#include "calisma_kagidi.h"

#include "belgeleri_ciz.h"
#include "cikti_adlari.h"
#include "etkinlikler.h"
#include "kagit_plani.h"
#include "yarim_kalan_dosyalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

// Why `klasor` could not be created: the first thing standing in the way on its path.
QString klasor_hatasi_nedeni(const QString &klasor) {
    // Climbs from the wanted folder to the nearest ancestor that exists. If Desktop is a plain
    // file, Desktop/Çıktılar is not found, the loop steps up to Desktop, finds no folder there and
    // names it.
    QString yol = QDir::cleanPath(klasor);
    while (!yol.isEmpty()) {
        const QFileInfo bilgi(yol);
        // exists() follows links and is false for a link whose target is gone, yet such a link
        // still blocks the name, so links are tested separately.
        if (bilgi.exists() || bilgi.isSymLink()) {
            if (!bilgi.isDir())
                return QStringLiteral("yolda klasör yerine bir dosya var: %1").arg(yerel(yol));
            if (!bilgi.isWritable())
                return QStringLiteral("bu klasöre yazma izni yok: %1").arg(yerel(yol));
            // The nearest existing folder is writable, so the path offers no explanation and the
            // general message is used.
            break;
        }
        const QString ust = bilgi.path();
        // The path of a root is the root itself; without this test the loop would never end there.
        if (ust == yol)
            break;
        yol = ust;
    }
    return QStringLiteral("klasör oluşturulamadı");
}

QString dosya_hatasi_nedeni(const QSaveFile &dosya, const QString &yol) {
    // Tested before the error code, because a folder with the file's name is a more useful answer
    // than the general error it leads to.
    if (QFileInfo(yol).isDir())
        return QStringLiteral("bu adda bir klasör var");
    QString neden;
    switch (dosya.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        neden = QStringLiteral("dosya açılamadı");
        break;
    case QFileDevice::RenameError:
        neden = QStringLiteral("dosya yerine konamadı; başka bir program engelliyor olabilir");
        break;
    case QFileDevice::ResourceError:
        neden = QStringLiteral("diskte yer kalmamış olabilir");
        break;
    default:
        neden = QStringLiteral("dosyaya yazılamadı");
        break;
    }
    // Adds Qt's own description of the failure, if there is one, after the Turkish reason.
    if (!dosya.errorString().isEmpty() && dosya.error() != QFileDevice::NoError)
        neden += QStringLiteral(": ") + dosya.errorString();
    return neden;
}

QString kagit_hatasi(const QString &yol, const QString &neden) {
    return QStringLiteral("PDF dosyası yazılamadı: %1 (%2).").arg(yerel(yol), neden);
}

// Puts `pdf` at `sonuc.dosya_yolu` only whole: complete or not at all.
void pdf_kaydet(KagitSonucu &sonuc, const QByteArray &pdf) {
    // Failure is assumed from the start, so each early return leaves the right status; only a
    // successful commit changes it.
    sonuc.durum = KagitDurumu::Yazilamadi;
    // QSaveFile writes to a temporary file and moves it to the final name in commit(), so an
    // interrupted write leaves no partial PDF under that name.
    QSaveFile dosya(sonuc.dosya_yolu);
    if (!dosya.open(QIODevice::WriteOnly)) {
        sonuc.hata = kagit_hatasi(sonuc.dosya_yolu, dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu));
        return;
    }
    // Empty bytes are how a failed drawing arrives. They count as a failure here, before a
    // zero-length file could be committed. A short write fails too.
    const bool yazildi = !pdf.isEmpty() && dosya.write(pdf) == pdf.size();
    if (!yazildi || !dosya.commit()) {
        // Read before cancelWriting, which sets an error of its own and would hide the real cause.
        // No error at all means the file was fine but there were no bytes to write.
        const QString neden = dosya.error() != QFileDevice::NoError
                                  ? dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu)
                                  : QStringLiteral("PDF oluşturulamadı");
        dosya.cancelWriting();
        sonuc.hata = kagit_hatasi(sonuc.dosya_yolu, neden);
        return;
    }
    sonuc.durum = KagitDurumu::Yazildi;
}

QString cikti_klasoru(const QString &ev_dizini) {
    return QDir(ev_dizini).filePath(QStringLiteral("Desktop/") + QStringLiteral("Çıktılar"));
}

// Whether each group gets an answer key next to its sheet.
enum class Anahtar { Yok, Var };

// Creates the output folder, registers the fonts, plans the clocks of every group, draws all
// documents at once and puts them in place group by group: a group's key only once its sheet
// stands.
QList<KagitVeAnahtar> kagitlari_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele,
                                    const QList<YaziTipiAdayi> &yazi_tipi_adaylari, Anahtar anahtar,
                                    int grup_sayisi) {
    const QString klasor = cikti_klasoru(ev_dizini);
    const QString damga = simdi.toString(QStringLiteral("hhmmss"));
    // mkpath also succeeds when the folder is already there. On failure the list holds a single
    // entry, whatever the number of groups, because callers take first() of it.
    if (!QDir().mkpath(klasor)) {
        KagitVeAnahtar tek;
        tek.kagit.dosya_yolu = QDir(klasor).filePath(cikti_adi::ad(damga, QString(), false));
        tek.kagit.durum = KagitDurumu::Yazilamadi;
        tek.kagit.hata = QStringLiteral("Çıktı klasörü oluşturulamadı: %1 (%2).")
                             .arg(yerel(klasor), klasor_hatasi_nedeni(klasor));
        return {tek};
    }
    yarim_kalanlari_sil(klasor);
    // Every file of the set under one stamp that no file in the folder bears yet.
    const QString adlarin_damgasi = cikti_adi::serbest_damga(klasor, damga);

    QStringList uyarilar;
    // Holds what all documents of this run share; each group starts from a copy and adds its
    // questions and letter.
    BelgeTanimi ortak;
    ortak.ayarlar = ayarlar;
    ortak.yazi = yazi_tiplerini_hazirla(yazi_tipi_adaylari, uyarilar);
    // Taken after the fonts are prepared, so the table includes what that step registered.
    ortak.kayitlar = yazi_tipi::tablo();
    ortak.tarih = simdi.toString(QStringLiteral("dd.MM.yyyy"));

    const QList<QList<Soru>> plan = gruplari_belirle(ayarlar, grup_sayisi, rastgele);
    std::vector<BelgeTanimi> belgeler;
    QList<KagitVeAnahtar> sonuc;
    sonuc.reserve(plan.size());
    for (qsizetype g = 0; g < plan.size(); ++g) {
        BelgeTanimi belge = ortak;
        belge.sorular = plan.at(g);
        // A single group gets no letter, so neither its file name nor its page label is given one.
        belge.grup = plan.size() > 1 ? grup::harfi(int(g)) : QString();
        // Stores a copy, so turning belge into the key below leaves the sheet's description as it
        // is.
        belgeler.push_back(belge);

        KagitVeAnahtar dosyalar;
        dosyalar.grup = belge.grup;
        dosyalar.kagit.dosya_yolu =
            QDir(klasor).filePath(cikti_adi::ad(adlarin_damgasi, belge.grup, false));
        // The key's path is filled in even when no key is wanted; its status then stays at the
        // initial value, as pdf_kaydet is never called for it.
        dosyalar.anahtar.dosya_yolu =
            QDir(klasor).filePath(cikti_adi::ad(adlarin_damgasi, belge.grup, true));
        if (anahtar == Anahtar::Var) {
            belge.tur = BelgeTuru::Anahtar;
            belgeler.push_back(belge);
        }
        for (KagitSonucu *k : {&dosyalar.kagit, &dosyalar.anahtar}) {
            k->duz_yazi_tipi = ortak.yazi.duz;
            k->kalin_yazi_tipi = ortak.yazi.kalin;
        }
        sonuc << dosyalar;
    }
    // Font warnings concern the whole run, so they are reported once, on the first sheet. This
    // needs a plan with at least one group.
    sonuc.first().kagit.uyarilar = uyarilar;

    // Documents come in order, each group's sheet before its key, so that a crash at any moment
    // leaves at most the last sheet without its key, and never a key without its sheet.
    const std::size_t grup_basina = anahtar == Anahtar::Var ? 2 : 1;
    belgeleri_ciz(std::move(belgeler), [&](std::size_t sira, const QByteArray &pdf) {
        // Finds the group from the document's position. With keys there are two per group, so
        // document 3 belongs to sonuc[1] and, with remainder 1, is its key. Without keys the
        // remainder is always 0 and each document is a sheet.
        KagitVeAnahtar &dosyalar = sonuc[qsizetype(sira / grup_basina)];
        if (sira % grup_basina == 0)
            pdf_kaydet(dosyalar.kagit, pdf);
        else if (dosyalar.kagit.yazildi())
            // No key beside a sheet that is not there: otherwise it stays not attempted.
            pdf_kaydet(dosyalar.anahtar, pdf);
    });
    return sonuc;
}

} // namespace

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele) {
    return calisma_kagidi_yaz(ayarlar, ev_dizini, simdi, rastgele, varsayilan_yazi_tipi_adaylari());
}

// Always one group and no key, whatever group count the settings hold.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, ev_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Yok, 1)
        .first()
        .kagit;
}

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele) {
    return cevap_anahtarli_yaz(ayarlar, ev_dizini, simdi, rastgele,
                               varsayilan_yazi_tipi_adaylari());
}

// Sheet and key for one group; ayarlar.grup_sayisi is ignored here. Check both results, as the
// sheet can be written while its key fails.
KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, ev_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Var, 1)
        .first();
}

QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele) {
    return gruplarla_yaz(ayarlar, ev_dizini, simdi, rastgele, varsayilan_yazi_tipi_adaylari());
}

// The group count comes from the settings here. Don't assume the list has that many entries: a
// folder that cannot be created gives just one.
QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele,
                                    const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, ev_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Var,
                         ayarlar.grup_sayisi);
}
