#include "calisma_kagidi.h"

#include "belgeleri_ciz.h"
#include "bolumler.h"
#include "cikti_adlari.h"
#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "kagit_takimi.h"
#include "klasor_kilidi.h"
#include "siradaki_takim.h"
#include "yarim_kalan_dosyalar.h"
#include "yeni_dosya.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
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

// Where each document of a set goes: the result of its file, found from what the document is
// and its group.
KagitSonucu &sonucu(QList<KagitVeAnahtar> &sonuc, BelgeTuru tur, const QString &grup) {
    if (tur == BelgeTuru::SinifListesi)
        return sonuc.first().sinif_listesi;
    KagitVeAnahtar &dosyalar = *std::find_if(
        sonuc.begin(), sonuc.end(), [&grup](const KagitVeAnahtar &s) { return s.grup == grup; });
    return tur == BelgeTuru::Anahtar ? dosyalar.anahtar : dosyalar.kagit;
}

// Whether a document may go in place once drawn: no key beside a sheet that is not there (it
// stays not attempted) and no class list for a set without a single sheet.
bool yazilsin_mi(const QList<KagitVeAnahtar> &sonuc, BelgeTuru tur, const QString &grup) {
    switch (tur) {
    case BelgeTuru::Kagit:
        return true;
    case BelgeTuru::Anahtar:
        return std::any_of(sonuc.cbegin(), sonuc.cend(), [&grup](const KagitVeAnahtar &s) {
            return s.grup == grup && s.kagit.yazildi();
        });
    case BelgeTuru::SinifListesi:
        return std::any_of(sonuc.cbegin(), sonuc.cend(),
                           [](const KagitVeAnahtar &s) { return s.kagit.yazildi(); });
    }
    return false;
}

// One entry per group's sheet of `belgeler`, in their order, every file named under `damga`.
QList<KagitVeAnahtar> sonuclari_hazirla(const std::vector<BelgeTanimi> &belgeler,
                                        const KlasorKilidi &kilit, const QString &damga) {
    QList<KagitVeAnahtar> sonuc;
    for (const BelgeTanimi &belge : belgeler) {
        if (belge.tur != BelgeTuru::Kagit)
            continue;
        KagitVeAnahtar dosyalar;
        dosyalar.grup = belge.grup;
        dosyalar.kagit.dosya_yolu = kilit.dosya(cikti_adi::ad(damga, belge.grup, false));
        dosyalar.anahtar.dosya_yolu = kilit.dosya(cikti_adi::ad(damga, belge.grup, true));
        for (KagitSonucu *k : {&dosyalar.kagit, &dosyalar.anahtar}) {
            k->duz_yazi_tipi = belge.yazi.duz;
            k->kalin_yazi_tipi = belge.yazi.kalin;
        }
        sonuc << dosyalar;
    }
    sonuc.first().sinif_listesi.dosya_yolu = kilit.dosya(cikti_adi::sinif_listesi_adi(damga));
    return sonuc;
}

// The documents of a set, asked for once the folder is ready to take them; font warnings go
// into the list given.
using TakimKaynagi = std::function<std::vector<BelgeTanimi>(QStringList &uyarilar)>;

// Refuses `ayarlar` beyond the sheet's limits, creates the output folder, takes the set's
// documents from `takimi_al`, draws them all at once and puts each in place as its description
// says: a group's key only once its sheet stands.
QList<KagitVeAnahtar> kagitlari_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                    const QDateTime &simdi, const TakimKaynagi &takimi_al) {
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
    std::vector<BelgeTanimi> belgeler = takimi_al(uyarilar);
    QList<KagitVeAnahtar> sonuc = sonuclari_hazirla(belgeler, kilit, adlarin_damgasi);
    sonuc.first().kagit.uyarilar = uyarilar;
    std::vector<std::pair<BelgeTuru, QString>> yerler;
    for (const BelgeTanimi &belge : belgeler)
        yerler.emplace_back(belge.tur, belge.grup);

    // Documents come in order, each group's sheet before its key and the class list last, so
    // that a crash at any moment leaves at most the last sheet without its key, and never a key
    // without its sheet.
    belgeleri_ciz(std::move(belgeler), [&](std::size_t sira, const QByteArray &pdf) {
        const auto &[tur, grup] = yerler.at(sira);
        if (yazilsin_mi(sonuc, tur, grup))
            pdf_kaydet(kilit, sonucu(sonuc, tur, grup), pdf);
    });
    return sonuc;
}

enum class Anahtar { Yok, Var };

// A set of `grup_sayisi` groups of `ayarlar`, its clocks planned with `rastgele`.
QList<KagitVeAnahtar> uretecle_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari, Anahtar anahtar,
                                   int grup_sayisi) {
    return kagitlari_yaz(ayarlar, masaustu_dizini, simdi, [&](QStringList &uyarilar) {
        return takim_belgeleri(ortak_tanim(ayarlar, simdi, yazi_tipi_adaylari, uyarilar), rastgele,
                               grup_sayisi, anahtar == Anahtar::Var);
    });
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
    return uretecle_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Yok,
                        1)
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
    return uretecle_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Var,
                        1)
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
    return uretecle_yaz(ayarlar, masaustu_dizini, simdi, rastgele, yazi_tipi_adaylari, Anahtar::Var,
                        ayarlar.grup_sayisi);
}

QList<KagitVeAnahtar> takimi_yaz(const CalismaAyarlari &ayarlar, const QString &masaustu_dizini,
                                 const QDateTime &simdi, SiradakiTakim &siradaki) {
    return kagitlari_yaz(ayarlar, masaustu_dizini, simdi, [&](QStringList &uyarilar) {
        return siradaki.al(ayarlar, simdi, uyarilar);
    });
}
