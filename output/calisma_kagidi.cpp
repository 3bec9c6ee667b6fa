#include "calisma_kagidi.h"

#include "belgeleri_ciz.h"
#include "bolumler.h"
#include "cikti_adlari.h"
#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "kagit_takimi.h"
#include "klasor_kilidi.h"
#include "yarim_kalan_dosyalar.h"
#include "yeni_dosya.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QString yerel(const QString &yol) {
    return QDir::toNativeSeparators(yol);
}

// Why `klasor` could not be created: the first thing standing in the way on its path.
QString klasor_hatasi_nedeni(const QString &klasor) {
    QString yol = QDir::cleanPath(klasor);
    while (!yol.isEmpty()) {
        const QFileInfo bilgi(yol);
        if (bilgi.exists() || bilgi.isSymLink()) {
            if (!bilgi.isDir())
                return QStringLiteral("yolda klasör yerine bir dosya var: %1").arg(yerel(yol));
            if (!bilgi.isWritable())
                return QStringLiteral("bu klasöre yazma izni yok: %1").arg(yerel(yol));
            break;
        }
        const QString ust = bilgi.path();
        if (ust == yol)
            break;
        yol = ust;
    }
    return QStringLiteral("klasör oluşturulamadı");
}

QString kagit_hatasi(const QString &yol, const QString &neden) {
    return QStringLiteral("PDF dosyası yazılamadı: %1 (%2).").arg(yerel(yol), neden);
}

// Puts `pdf` at `sonuc.dosya_yolu`, in the locked folder, only whole and never in place of
// anything: complete or not at all.
void pdf_kaydet(const KlasorKilidi &kilit, KagitSonucu &sonuc, const QByteArray &pdf) {
    const std::optional<QString> neden =
        pdf.isEmpty() ? std::optional(QStringLiteral("PDF oluşturulamadı"))
                      : yeni_dosya_yaz(kilit, QFileInfo(sonuc.dosya_yolu).fileName(), pdf);
    sonuc.durum = neden ? KagitDurumu::Yazilamadi : KagitDurumu::Yazildi;
    if (neden)
        sonuc.hata = kagit_hatasi(sonuc.dosya_yolu, *neden);
}

// The one entry of a click that could not start writing: its first sheet, at `yol`, carries
// `hata`.
QList<KagitVeAnahtar> yazilamadi(const QString &yol, const QString &hata) {
    KagitVeAnahtar tek;
    tek.kagit.dosya_yolu = yol;
    tek.kagit.durum = KagitDurumu::Yazilamadi;
    tek.kagit.hata = hata;
    return {tek};
}

QString cikti_klasoru(const QString &masaustu_dizini) {
    return QDir(masaustu_dizini).filePath(QStringLiteral("Çıktılar"));
}

enum class Anahtar { Yok, Var };

// Creates the output folder, registers the fonts, plans the clocks of every group, draws all
// documents at once and puts them in place group by group: a group's key only once its sheet
// stands.
QList<KagitVeAnahtar> kagitlari_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele,
                                    const QList<YaziTipiAdayi> &yazi_tipi_adaylari, Anahtar anahtar,
                                    int grup_sayisi) {
    const QString klasor = cikti_klasoru(masaustu_dizini);
    const QString damga = simdi.toString(QStringLiteral("hhmmss"));
    const QString ilk_kagit = QDir(klasor).filePath(cikti_adi::ad(damga, QString(), false));
    if (const std::optional<QString> sinir = bolum::sinir_asimi(ayarlar))
        return yazilamadi(ilk_kagit, *sinir);
    if (!QDir().mkpath(klasor))
        return yazilamadi(ilk_kagit, QStringLiteral("Çıktı klasörü oluşturulamadı: %1 (%2).")
                                         .arg(yerel(klasor), klasor_hatasi_nedeni(klasor)));
    // Held until the last file of the set is in place, so that another copy of the program
    // writing in the same second waits, then sees this set and takes the next number.
    const KlasorKilidi kilit(klasor);
    if (!kilit.alindi())
        return yazilamadi(ilk_kagit, kagit_hatasi(ilk_kagit, kilit.hata()));
    yarim_kalanlari_sil(kilit);
    // Every file of the set under one stamp that no file in the folder bears yet.
    const QString adlarin_damgasi = cikti_adi::serbest_damga(klasor, damga);

    QStringList uyarilar;
    const BelgeTanimi ortak = ortak_tanim(ayarlar, simdi, yazi_tipi_adaylari, uyarilar);
    std::vector<BelgeTanimi> belgeler =
        takim_belgeleri(ortak, rastgele, grup_sayisi, anahtar == Anahtar::Var);
    QList<KagitVeAnahtar> sonuc;
    for (const BelgeTanimi &belge : belgeler) {
        if (belge.tur != BelgeTuru::Kagit)
            continue;
        KagitVeAnahtar dosyalar;
        dosyalar.grup = belge.grup;
        dosyalar.kagit.dosya_yolu = kilit.dosya(cikti_adi::ad(adlarin_damgasi, belge.grup, false));
        dosyalar.anahtar.dosya_yolu = kilit.dosya(cikti_adi::ad(adlarin_damgasi, belge.grup, true));
        for (KagitSonucu *k : {&dosyalar.kagit, &dosyalar.anahtar}) {
            k->duz_yazi_tipi = ortak.yazi.duz;
            k->kalin_yazi_tipi = ortak.yazi.kalin;
        }
        sonuc << dosyalar;
    }
    sonuc.first().kagit.uyarilar = uyarilar;
    const std::size_t grup_basina = anahtar == Anahtar::Var ? 2 : 1;
    const std::size_t grup_belgeleri = std::size_t(sonuc.size()) * grup_basina;
    KagitSonucu &liste = sonuc.first().sinif_listesi;
    liste.dosya_yolu = kilit.dosya(cikti_adi::sinif_listesi_adi(adlarin_damgasi));

    // Documents come in order, each group's sheet before its key and the class list last, so
    // that a crash at any moment leaves at most the last sheet without its key, and never a key
    // without its sheet.
    belgeleri_ciz(std::move(belgeler), [&](std::size_t sira, const QByteArray &pdf) {
        if (sira == grup_belgeleri) {
            if (std::any_of(sonuc.cbegin(), sonuc.cend(),
                            [](const KagitVeAnahtar &s) { return s.kagit.yazildi(); }))
                pdf_kaydet(kilit, liste, pdf);
            return;
        }
        KagitVeAnahtar &dosyalar = sonuc[qsizetype(sira / grup_basina)];
        if (sira % grup_basina == 0)
            pdf_kaydet(kilit, dosyalar.kagit, pdf);
        else if (dosyalar.kagit.yazildi())
            // No key beside a sheet that is not there: otherwise it stays not attempted.
            pdf_kaydet(kilit, dosyalar.anahtar, pdf);
    });
    return sonuc;
}

} // namespace

QString masaustu(const QString &ev_dizini) {
    return QDir(ev_dizini).filePath(QStringLiteral("Desktop"));
}

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele) {
    return calisma_kagidi_yaz(ayarlar, masaustu_dizini, simdi, rastgele,
                              varsayilan_yazi_tipi_adaylari());
}

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari,
                         Anahtar::Yok, 1)
        .first()
        .kagit;
}

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele) {
    return cevap_anahtarli_yaz(ayarlar, masaustu_dizini, simdi, rastgele,
                               varsayilan_yazi_tipi_adaylari());
}

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari,
                         Anahtar::Var, 1)
        .first();
}

QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele) {
    return gruplarla_yaz(ayarlar, masaustu_dizini, simdi, rastgele,
                         varsayilan_yazi_tipi_adaylari());
}

QList<KagitVeAnahtar> gruplarla_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, QRandomGenerator &rastgele,
                                    const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagitlari_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari,
                         Anahtar::Var, ayarlar.grup_sayisi);
}
