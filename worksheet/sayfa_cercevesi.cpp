/*
 * Draws the fixed parts of a worksheet or answer-key page straight onto the canvas, measuring down
 * from the page height for the band and up from the bottom edge for the footers. The two header
 * functions lay the same filled band first, then their own left-hand text, then the shared subject
 * and topic lines. Font and colours are state kept on the canvas, so each step sets what it needs
 * or relies on what the step before left. Long topics and teacher names pass through one fitting
 * routine that measures before drawing.
 */
#include "sayfa_cercevesi.h"

#include "birimler.h"
#include "imza.h"
#include "soru_koku.h"
#include "tuval.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;

void sayfa_numarasi_yaz(Tuval &c) {
    c.saga_dayali_metin(W - 1.2 * cm, 1 * cm,
                        QStringLiteral("Sayfa: ") + QString::number(c.sayfa_numarasi()));
}

// Must come before anything else in the band, which its fill would cover. It leaves the band's own
// colour as the fill, so text drawn next has to set another.
void ust_bant_zemini(Tuval &c) {
    c.dolgu_rengi(QColor(0xff, 0xb3, 0x80));
    c.yuvarlak_dikdortgen(1 * cm, H - 3 * cm, W - 2 * cm, 2 * cm, 0.3 * cm, true, false);
}

// The topic stays right of the group label in the middle of the band, so it never reaches the
// label, the name box or the key's teacher line; one clock type always fits at 10 pt.
constexpr double KonuGenisligi = W / 2 - 3 * cm;

void ders_ve_konu(Tuval &c, const YaziTipiCifti &yazi, const QStringList &turler) {
    c.yazi_tipi(yazi.kalin, 10);
    c.dolgu_rengi(Qt::white);
    c.saga_dayali_metin(W - 1.5 * cm, H - 1.9 * cm, QStringLiteral("DERS: MATEMATİK"));
    // Drawn after the subject line because fitting may leave a font smaller than 10 pt set.
    c.saga_dayali_metin(W - 1.5 * cm, H - 2.5 * cm,
                        sigan_satir(c, yazi.kalin, konu_satiri(turler), 10, KonuGenisligi));
}

// Between "CEVAP ANAHTARI" and where a group label may start in the middle of the band.
constexpr double HazirlayanGenisligi = 7.5 * cm;
constexpr double HazirlayanBoyu = 9;

// The teacher's line in the key's band, so that it never runs into the group label.
void anahtar_hazirlayani(Tuval &c, const YaziTipiCifti &yazi, const QString &ogretmen) {
    // The fitting call also leaves the chosen size set, which is why the line is drawn below
    // without setting a font again.
    const QString satir =
        sigan_hazirlayan_satiri(c, yazi.kalin, HazirlayanBoyu, HazirlayanGenisligi, ogretmen);
    if (satir.isEmpty())
        return;
    c.dolgu_rengi(Qt::white);
    c.metin(1.4 * cm, H - 2.7 * cm, satir);
}

} // namespace

QString hazirlayan_satiri(const QString &ogretmen) {
    // Trims the ends and collapses inner whitespace, so a name of blanks alone counts as no name.
    const QString ad = ogretmen.simplified();
    return ad.isEmpty() ? QString() : QStringLiteral("Hazırlayan: ") + ad;
}

QString sigan_satir(Tuval &c, const QString &yazi_tipi, QString satir, double boy,
                    double genislik) {
    constexpr double EnKucukBoy = 6;
    c.yazi_tipi(yazi_tipi, boy);
    const double olculen = c.metin_genisligi(satir);
    if (olculen > genislik) {
        const double sigan = std::floor(boy * genislik / olculen * 10) / 10;
        c.yazi_tipi(yazi_tipi, std::max(EnKucukBoy, sigan));
        while (satir.size() > 1 && c.metin_genisligi(satir) > genislik)
            satir = satir.chopped(4) + QStringLiteral("...");
    }
    return satir;
}

QString sigan_hazirlayan_satiri(Tuval &c, const QString &yazi_tipi, double boy, double genislik,
                                const QString &ogretmen) {
    // Without a name this returns before touching the canvas, so the font stays as it was.
    const QString satir = hazirlayan_satiri(ogretmen);
    return satir.isEmpty() ? satir : sigan_satir(c, yazi_tipi, satir, boy, genislik);
}

QString konu_satiri(const QStringList &turler) {
    // QString::toUpper ignores the locale, so "ı" and "i" both become a plain "I".
    return QStringLiteral("KONU: ") + turler.join(QStringLiteral(", ")).toUpper();
}

void pdf_ust_bant(Tuval &c, const YaziTipiCifti &yazi, const QStringList &turler) {
    ust_bant_zemini(c);
    c.cizgi_rengi(Qt::white);
    c.yuvarlak_dikdortgen(1.2 * cm, H - 2.8 * cm, 6 * cm, 1.6 * cm, 0.2 * cm, false, true);

    c.yazi_tipi(yazi.kalin, 10);
    c.dolgu_rengi(Qt::white);
    c.metin(1.4 * cm, H - 1.8 * cm, QStringLiteral("AD SOYAD: ") + QString(34, QLatin1Char('.')));
    c.metin(1.4 * cm, H - 2.4 * cm, QStringLiteral("SINIF / NO: ......... / ........."));
    ders_ve_konu(c, yazi, turler);
}

void pdf_anahtar_ust_bandi(Tuval &c, const YaziTipiCifti &yazi, const QStringList &turler,
                           const QString &ogretmen) {
    ust_bant_zemini(c);
    c.yazi_tipi(yazi.kalin, 14);
    c.dolgu_rengi(Qt::white);
    c.metin(1.4 * cm, H - 2.2 * cm, QStringLiteral("CEVAP ANAHTARI"));
    anahtar_hazirlayani(c, yazi, ogretmen);
    ders_ve_konu(c, yazi, turler);
}

void pdf_grup_etiketi(Tuval &c, const YaziTipiCifti &yazi, const QString &grup) {
    if (grup.isEmpty())
        return;
    c.yazi_tipi(yazi.kalin, 14);
    c.dolgu_rengi(Qt::white);
    c.ortali_metin(W / 2, H - 2.2 * cm, grup + QStringLiteral(" GRUBU"));
}

void pdf_soru(Tuval &c, const YaziTipiCifti &yazi, const QString &soru_koku) {
    pdf_soru(c, yazi, QStringLiteral("SORU: "), soru_koku, soru::IlkTaban);
}

void pdf_soru(Tuval &c, const YaziTipiCifti &yazi, const QString &etiket, const QString &soru_koku,
              double taban) {
    c.yazi_tipi(yazi.kalin, soru::Punto);
    c.dolgu_rengi(Qt::red);
    c.metin(1 * cm, taban, etiket);
    c.dolgu_rengi(Qt::blue);
    c.yazi_tipi(yazi.duz, soru::Punto);
    // The text column starts at a fixed 2.8 cm, which leaves a label 1.8 cm from its own start.
    c.metin_blogu(2.8 * cm, taban, soru::satirlari(soru_koku), soru::SatirAraligi);
}

void pdf_alt_bilgi(Tuval &c, const YaziTipiCifti &yazi, const QString &tarih) {
    c.yazi_tipi(yazi.duz, 8);
    // Needed after a question, which leaves blue as the fill colour.
    c.dolgu_rengi(Qt::black);
    c.metin(1.2 * cm, 1 * cm, tarih);
    c.ortali_metin(W / 2, 1 * cm, imza + QStringLiteral(" | ") + yazilim_adi_metni);
    sayfa_numarasi_yaz(c);
}

void pdf_kapanis_alt_bilgisi(Tuval &c) {
    c.yazi_tipi(c.duz_ad(), 8);
    c.ortali_metin(W / 2, 1 * cm, imza + QStringLiteral(" v v1.0"));
    sayfa_numarasi_yaz(c);
}
