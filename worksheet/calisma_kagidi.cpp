#include "calisma_kagidi.h"

#include "birimler.h"
#include "cikti_adlari.h"
#include "degerlendirme_tablosu.h"
#include "kagit_plani.h"
#include "pdf_tuval.h"
#include "saat_yuzu.h"
#include "sayfa_cercevesi.h"
#include "sinif_listesi.h"
#include "unicode_haritasi.h"
#include "yarim_kalan_dosyalar.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>

#include <future>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;
constexpr int SayfadakiSaat = 9;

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

QString dosya_hatasi_nedeni(const QSaveFile &dosya, const QString &yol) {
    if (QFileInfo(yol).isDir())
        return QStringLiteral("bu adda bir klasör var");
    QString neden;
    switch (dosya.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        neden = QStringLiteral("dosya açılamadı");
        break;
    case QFileDevice::RenameError:
        neden = QStringLiteral("eski dosyanın yerine konamadı; başka bir program açık tutuyor "
                               "olabilir");
        break;
    case QFileDevice::ResourceError:
        neden = QStringLiteral("diskte yer kalmamış olabilir");
        break;
    default:
        neden = QStringLiteral("dosyaya yazılamadı");
        break;
    }
    if (!dosya.errorString().isEmpty() && dosya.error() != QFileDevice::NoError)
        neden += QStringLiteral(": ") + dosya.errorString();
    return neden;
}

enum class Belge { Kagit, Anahtar };

// What both files of one generation share.
struct Uretim {
    const CalismaAyarlari &ayarlar;
    const YaziTipiCifti &yazi;
    QString tarih;
    QList<SaatVakti> saatler;
};

// Nine clocks to a page. The key has the same clock pages with the answers filled in, and
// neither the assessment band nor the class list.
void saat_sayfalari(PdfTuval &c, const Uretim &u, Belge belge) {
    const qsizetype toplam = u.saatler.size();
    qsizetype cizilen = 0;
    while (cizilen < toplam) {
        if (belge == Belge::Kagit)
            pdf_ust_bant(c, u.yazi, u.ayarlar.saat_turu);
        else
            pdf_anahtar_ust_bandi(c, u.yazi, u.ayarlar.saat_turu);
        pdf_soru(c, u.yazi, u.ayarlar.soru_koku);
        pdf_alt_bilgi(c, u.yazi, u.tarih);

        for (int i = 0; i < SayfadakiSaat && cizilen < toplam; ++i) {
            const int satir = i / 3;
            const int sutun = i % 3;
            const double x = (1.5 + 6.0 * sutun + 3.0) * cm;
            const double y = H - 7.0 * cm - 6.5 * cm * satir;
            const SaatVakti vakit = u.saatler.at(cizilen);
            if (belge == Belge::Kagit)
                pdf_saat_ciz(c, x, y, 2.2 * cm, vakit, u.ayarlar);
            else
                pdf_cevapli_saat_ciz(c, x, y, 2.2 * cm, vakit, u.ayarlar);
            ++cizilen;
        }
        if (cizilen == toplam && belge == Belge::Kagit)
            pdf_degerlendirme_tablosu(c, W, 3.7 * cm, int(toplam));
        c.sayfayi_bitir();
    }
    if (belge == Belge::Kagit) {
        pdf_sinif_listesi_tablosu(c, W, H, u.ayarlar.meb_not);
        pdf_kapanis_alt_bilgisi(c);
        c.sayfayi_bitir();
    }
}

QString kagit_hatasi(const QString &yol, const QString &neden) {
    return QStringLiteral("PDF dosyası yazılamadı: %1 (%2).").arg(yerel(yol), neden);
}

// The document drawn in memory, its text layer mended; empty when the painter failed.
QByteArray pdf_ciz(const Uretim &u, Belge belge) {
    QByteArray pdf;
    // Qt writes a PDF in thousands of small pieces; growing the buffer piece by piece would
    // cost more than some of the drawing. A 50-clock sheet is about 70 KB.
    pdf.reserve(128 * 1024);
    QBuffer bellek(&pdf);
    bellek.open(QIODevice::WriteOnly);
    {
        PdfTuval c(&bellek);
        if (!c.hazir())
            return {};
        saat_sayfalari(c, u, belge);
        if (!c.bitir())
            return {};
    }
    bosluk_eslemelerini_duzelt(pdf);
    return pdf;
}

// Puts `pdf` at `sonuc.dosya_yolu` only whole: a file of the same name is replaced by a
// complete one or not at all.
void pdf_kaydet(KagitSonucu &sonuc, const QByteArray &pdf) {
    QSaveFile dosya(sonuc.dosya_yolu);
    if (!dosya.open(QIODevice::WriteOnly)) {
        sonuc.hata = kagit_hatasi(sonuc.dosya_yolu, dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu));
        return;
    }
    const bool yazildi = !pdf.isEmpty() && dosya.write(pdf) == pdf.size();
    if (!yazildi || !dosya.commit()) {
        const QString neden = dosya.error() != QFileDevice::NoError
                                  ? dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu)
                                  : QStringLiteral("PDF oluşturulamadı");
        dosya.cancelWriting();
        sonuc.hata = kagit_hatasi(sonuc.dosya_yolu, neden);
    }
}

QString cikti_klasoru(const QString &ev_dizini) {
    return QDir(ev_dizini).filePath(QStringLiteral("Desktop/") + QStringLiteral("Çıktılar"));
}

QString dosya_adi(const QDateTime &simdi, const QString &ek) {
    return cikti_adi::Onek + simdi.toString(QStringLiteral("hhmmss")) + ek + cikti_adi::Uzanti;
}

// Creates the output folder, registers the fonts, plans the clocks and writes the sheet, and
// when the sheet is written and `anahtar` is given, the key beside it.
KagitSonucu kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                       const QDateTime &simdi, QRandomGenerator &rastgele,
                       const QList<YaziTipiAdayi> &yazi_tipi_adaylari, KagitSonucu *anahtar) {
    KagitSonucu sonuc;
    const QString klasor = cikti_klasoru(ev_dizini);
    sonuc.dosya_yolu = QDir(klasor).filePath(dosya_adi(simdi, QString()));
    if (!QDir().mkpath(klasor)) {
        sonuc.hata = QStringLiteral("Çıktı klasörü oluşturulamadı: %1 (%2).")
                         .arg(yerel(klasor), klasor_hatasi_nedeni(klasor));
        return sonuc;
    }
    yarim_kalanlari_sil(klasor);

    const YaziTipiCifti yazi = yazi_tiplerini_hazirla(yazi_tipi_adaylari, sonuc.uyarilar);
    sonuc.duz_yazi_tipi = yazi.duz;
    sonuc.kalin_yazi_tipi = yazi.kalin;
    const Uretim u{ayarlar, yazi, simdi.toString(QStringLiteral("dd.MM.yyyy")),
                   saatleri_belirle(ayarlar, rastgele)};

    // The key is drawn on a second core while the sheet is drawn here. Qt's pool keeps its
    // thread, and with it that thread's loaded fonts, from one generation to the next.
    std::promise<QByteArray> anahtar_sozu;
    std::future<QByteArray> anahtar_pdf = anahtar_sozu.get_future();
    if (anahtar)
        QThreadPool::globalInstance()->start(
            [&u, &anahtar_sozu] { anahtar_sozu.set_value(pdf_ciz(u, Belge::Anahtar)); });
    pdf_kaydet(sonuc, pdf_ciz(u, Belge::Kagit));
    if (anahtar) {
        // Waited for even when the sheet failed: the drawing reads `u`.
        const QByteArray anahtar_baytlari = anahtar_pdf.get();
        // The key is put in place only once the sheet stands.
        if (sonuc.basarili()) {
            anahtar->dosya_yolu = QDir(klasor).filePath(dosya_adi(simdi, cikti_adi::AnahtarEki));
            anahtar->duz_yazi_tipi = yazi.duz;
            anahtar->kalin_yazi_tipi = yazi.kalin;
            pdf_kaydet(*anahtar, anahtar_baytlari);
        }
    }
    return sonuc;
}

} // namespace

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele) {
    return calisma_kagidi_yaz(ayarlar, ev_dizini, simdi, rastgele, varsayilan_yazi_tipi_adaylari());
}

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    return kagidi_yaz(ayarlar, ev_dizini, simdi, rastgele, yazi_tipi_adaylari, nullptr);
}

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele) {
    return cevap_anahtarli_yaz(ayarlar, ev_dizini, simdi, rastgele,
                               varsayilan_yazi_tipi_adaylari());
}

KagitVeAnahtar cevap_anahtarli_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                                   const QDateTime &simdi, QRandomGenerator &rastgele,
                                   const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    KagitVeAnahtar sonuc;
    sonuc.kagit =
        kagidi_yaz(ayarlar, ev_dizini, simdi, rastgele, yazi_tipi_adaylari, &sonuc.anahtar);
    return sonuc;
}
