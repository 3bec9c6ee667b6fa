#include "calisma_kagidi.h"

#include "birimler.h"
#include "degerlendirme_tablosu.h"
#include "pdf_tuval.h"
#include "saat_havuzu.h"
#include "saat_yuzu.h"
#include "sayfa_cercevesi.h"
#include "sinif_listesi.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

void saat_sayfalari(PdfTuval &c, const CalismaAyarlari &ayarlar, const YaziTipiCifti &yazi,
                    const QString &tarih, QRandomGenerator &rastgele) {
    const int toplam = qBound(1, ayarlar.saat_sayisi, 50);
    SaatHavuzu havuz;
    int cizilen = 0;
    while (cizilen < toplam) {
        pdf_ust_bant(c, yazi, ayarlar.saat_turu);
        pdf_soru(c, yazi, ayarlar.soru_koku);
        pdf_alt_bilgi(c, yazi, tarih);

        for (int i = 0; i < SayfadakiSaat && cizilen < toplam; ++i) {
            const int satir = i / 3;
            const int sutun = i % 3;
            const double x = (1.5 + 6.0 * sutun + 3.0) * cm;
            const double y = H - 7.0 * cm - 6.5 * cm * satir;
            pdf_saat_ciz(c, x, y, 2.2 * cm, havuz.siradaki(), ayarlar, rastgele);
            havuz.ilerle(rastgele);
            ++cizilen;
        }
        if (cizilen == toplam)
            pdf_degerlendirme_tablosu(c, W, 3.7 * cm, toplam);
        c.sayfayi_bitir();
    }
}

} // namespace

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele) {
    return calisma_kagidi_yaz(ayarlar, ev_dizini, simdi, rastgele, varsayilan_yazi_tipi_adaylari());
}

KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &ayarlar, const QString &ev_dizini,
                               const QDateTime &simdi, QRandomGenerator &rastgele,
                               const QList<YaziTipiAdayi> &yazi_tipi_adaylari) {
    KagitSonucu sonuc;
    const QString klasor =
        QDir(ev_dizini).filePath(QStringLiteral("Desktop/") + QStringLiteral("Çıktılar"));
    sonuc.dosya_yolu =
        QDir(klasor).filePath(QStringLiteral("Analog_Saat_") +
                              simdi.toString(QStringLiteral("hhmmss")) + QStringLiteral(".pdf"));
    if (!QDir().mkpath(klasor)) {
        sonuc.hata = QStringLiteral("Çıktı klasörü oluşturulamadı: %1 (%2).")
                         .arg(yerel(klasor), klasor_hatasi_nedeni(klasor));
        return sonuc;
    }

    const QString tarih = simdi.toString(QStringLiteral("dd.MM.yyyy"));
    const YaziTipiCifti yazi = yazi_tiplerini_hazirla(yazi_tipi_adaylari, sonuc.uyarilar);
    sonuc.duz_yazi_tipi = yazi.duz;
    sonuc.kalin_yazi_tipi = yazi.kalin;

    // The PDF goes to a temporary file beside the target and replaces it only when complete.
    QSaveFile dosya(sonuc.dosya_yolu);
    if (!dosya.open(QIODevice::WriteOnly)) {
        sonuc.hata =
            QStringLiteral("PDF dosyası yazılamadı: %1 (%2).")
                .arg(yerel(sonuc.dosya_yolu), dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu));
        return sonuc;
    }

    bool tamam = false;
    {
        PdfTuval c(&dosya);
        if (c.hazir()) {
            saat_sayfalari(c, ayarlar, yazi, tarih, rastgele);
            pdf_sinif_listesi_tablosu(c, W, H, ayarlar.meb_not);
            pdf_kapanis_alt_bilgisi(c);
            c.sayfayi_bitir();
            tamam = c.bitir();
        }
    }
    if (!tamam || dosya.error() != QFileDevice::NoError || !dosya.commit()) {
        const QString neden = dosya.error() != QFileDevice::NoError
                                  ? dosya_hatasi_nedeni(dosya, sonuc.dosya_yolu)
                                  : QStringLiteral("PDF oluşturulamadı");
        dosya.cancelWriting();
        sonuc.hata =
            QStringLiteral("PDF dosyası yazılamadı: %1 (%2).").arg(yerel(sonuc.dosya_yolu), neden);
    }
    return sonuc;
}
