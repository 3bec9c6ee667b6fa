// The four exercises and the A-D groups, read back from the files written: what stands on and
// under each pupil's clock, the key beside it, and the groups' names, labels and times.

#include "birimler.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "kagit_plani.h"
#include "tuval.h"
#include "saat_okuma.h"
#include "saat_okunusu.h"
#include "saat_turleri.h"
#include "saat_yuzu.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace kagit_okuma;

namespace {

// All in points, as the PDF measures them; r is the dial's radius, from which the places below a
// clock are worked out.
constexpr double cm = birim::cm;
constexpr double W = birim::a4_genislik;
constexpr double H = birim::a4_yukseklik;
constexpr double r = 2.2 * cm;

// What a pupil's clock is expected to have below its dial: a bare colon, the digits, two empty
// lines or the words. It is the test's own type, apart from etkinlik::Alt.
enum class Alt { IkiNokta, Rakam, Cizgiler, Okunus };

// Two font families of different widths, regular and bold, for checking the size of the phrases.
// They need not be installed: the test skips a row whose regular file is missing.
const YaziTipiAdayi Liberation{
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf")};
const YaziTipiAdayi DejaVu{QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                           QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")};

// A horizontal line as measured on the page: its middle height and its two ends, in points.
struct OlculenCizgi {
    // NaN stays when nothing was found, and since every comparison with NaN is false, a missing
    // line fails the checks instead of passing as one at 0.
    double y = qQNaN();
    double sol = qQNaN();
    double sag = qQNaN();
    // Taken from the middle column of the band, so the line's ends have no say in it; 0 if that
    // column is blank.
    QRgb renk = 0;
};

// Renders the band around height `y` between `x1` and `x2` at 720 dpi (a pixel is 0.1 pt) and
// measures the line of non-white pixels in it.
OlculenCizgi cizgiyi_olc(const Poppler::Page &sayfa, double x1, double x2, double y) {
    // 720 / 72 gives 10 pixels to the point, fine enough to check a height to 0.05 pt.
    constexpr double Ince = 720;
    constexpr double Olcek = Ince / 72;
    // The band reaches 4 pt above and 4 pt below the expected height, so the line should lie in
    // its middle, 40 pixels down.
    const QPoint sol_ust = piksel(x1, y + 4, Ince).toPoint();
    const QImage resim = sayfa.renderToImage(Ince, Ince, sol_ust.x(), sol_ust.y(),
                                             int((x2 - x1) * Olcek), int(8 * Olcek));
    OlculenCizgi c;
    double agirlikli = 0, toplam = 0;
    int sol = resim.width(), sag = -1;
    for (int py = 0; py < resim.height(); ++py)
        for (int px = 0; px < resim.width(); ++px) {
            const QRgb p = resim.pixel(px, py);
            // Darkness is the weight, so the pale edge pixels of a smoothed line count for little.
            // Anything under 8 is taken as white paper.
            const double koyuluk = 255 - qGray(p);
            if (koyuluk < 8)
                continue;
            // Half a pixel is added to measure from the pixel's centre: a line filling rows 35 to
            // 44 evenly has its middle at 40, not 39.5.
            agirlikli += koyuluk * (py + 0.5);
            toplam += koyuluk;
            sol = qMin(sol, px);
            // One past the last dark pixel, so sag - sol is the full width of the line.
            sag = qMax(sag, px + 1);
            if (px == resim.width() / 2)
                c.renk = p;
        }
    // An empty band would divide by zero below; returning here leaves the NaN values in place.
    if (toplam == 0)
        return c;
    // Rows count down from the page's top and points up from its bottom, so the place within the
    // band is added to the band's own offset, turned into points and taken from the page height of
    // 842.
    c.y = 842.0 - (sol_ust.y() + agirlikli / toplam) / Olcek;
    c.sol = (sol_ust.x() + sol) / Olcek;
    c.sag = (sol_ust.x() + sag) / Olcek;
    return c;
}

} // namespace

// Lets addColumn and QFETCH carry these types. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Alt)
Q_DECLARE_METATYPE(YaziTipiAdayi)

class TstEtkinlikVeGruplar : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();

    void etkinlik_data();
    void etkinlik();
    void anahtar_isTheSameWhateverTheExercise();
    void okunusBoyu_keepsEveryPhraseInItsColumn_data();
    void okunusBoyu_keepsEveryPhraseInItsColumn();

    void planlama_data();
    void planlama();
    void gruplar_namesAndLabels();
    void gruplar_keysMatchTheirOwnSheets();
    void grubunKagidiYazilamazsa_theOtherGroupsAreWritten();

  private:
    // One set of homes for the whole run; each writing takes a new one, so files with equal names
    // never meet.
    GeciciEvler evler;
};

void TstEtkinlikVeGruplar::initTestCase() {
    QVERIFY(evler.hazirla());
}

// The four rows pair hands and box in every way. Hands are missing where the pupil has to draw
// them, and the box is there where the time is in digits.
void TstEtkinlikVeGruplar::etkinlik_data() {
    QTest::addColumn<QString>("etkinlik");
    QTest::addColumn<bool>("akrep_yelkovan");
    QTest::addColumn<bool>("kutu");
    QTest::addColumn<Alt>("alt");
    QTest::newRow("read the clock") << etkinlik::SaatiOku << true << true << Alt::IkiNokta;
    QTest::newRow("show the time given in digits")
        << etkinlik::SaatiGoster << false << true << Alt::Rakam;
    QTest::newRow("write the time in words")
        << etkinlik::OkunusunuYaz << true << false << Alt::Cizgiler;
    QTest::newRow("show the time given in words")
        << etkinlik::OkunusundanGoster << false << false << Alt::Okunus;
}

// Each pupil's clock carries hands or not, the box or not, and below the dial what the exercise
// asks, at its place; the times are those of the key beside it, clock for clock.
void TstEtkinlikVeGruplar::etkinlik() {
    QFETCH(QString, etkinlik);
    QFETCH(bool, akrep_yelkovan);
    QFETCH(bool, kutu);
    QFETCH(Alt, alt);

    // Ten clocks are one more than a page holds, so the second page is checked as well.
    CalismaAyarlari ayarlar = renkli_ayarlar(saat::Karisik, 10);
    ayarlar.etkinlik = etkinlik;
    // The seed is fixed, so a failure comes back with the same times on every run.
    const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev(), 31);
    QVERIFY2(c.kagit.belge && c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
    const QList<OkunanSaat> kagit = saatleri_oku(c.kagit, 10);
    const QList<OkunanSaat> anahtar = saatleri_oku(c.anahtar, 10);

    for (int i = 0; i < 10; ++i) {
        const QString ad = QStringLiteral("clock %1").arg(i + 1);
        // The key shows the hands in every exercise, so its times are the measure for the pupil's
        // sheet, even where that has no hands to read.
        const OkunanSaat &vakit = anahtar[i];
        QVERIFY2(vakit.akrep_yelkovan, qPrintable(ad));
        QCOMPARE(kagit[i].akrep_yelkovan, akrep_yelkovan);
        if (akrep_yelkovan)
            QVERIFY2(kagit[i].saat == vakit.saat && kagit[i].dakika == vakit.dakika,
                     qPrintable(ad));

        // Nine clocks to a page: index 9 gives page 1 and place 0, the first clock of the second
        // page.
        const int sayfa = i / 9;
        const QPointF m = saat_merkezi(i % 9);
        const QImage resim = c.kagit.sayfa(sayfa)->renderToImage(Dpi, Dpi);
        // The box's upper left corner, well above any text below the dial.
        QCOMPARE(!boya(resim, m.x() - 1 * cm - 1, m.y() - r - 0.2 * cm - 1, 2, 2).isEmpty(), kutu);

        const QString rakamla = saatin_rakamla_yazilisi(vakit.saat, vakit.dakika);
        const QString okunus = saatin_okunusu(vakit.saat, vakit.dakika);
        const QString altindaki = saatin_altindaki_metin(c.kagit, i);
        // The baseline for digits and words alike, 0.67 cm below the dial's lower edge.
        const double taban = m.y() - r - 0.67 * cm;
        switch (alt) {
        case Alt::IkiNokta:
            QCOMPARE(altindaki, QStringLiteral(":"));
            break;
        case Alt::Rakam:
            QCOMPARE(altindaki, rakamla);
            konumu_denetle(c.kagit, {sayfa, rakamla, Hiza::Orta, m.x(), taban, 12, true});
            // More than 20 inked pixels must be found first; with none, the loop below would check
            // nothing and pass.
            QVERIFY(boya(resim, m.x() - 0.9 * cm, taban, 1.8 * cm, 0.4 * cm).size() > 20);
            // The settings are the coloured ones, yet the digits have to be black.
            for (const QRgb p : boya(resim, m.x() - 0.9 * cm, taban, 1.8 * cm, 0.4 * cm))
                QVERIFY2(yakin(p, Qt::black), qPrintable(QColor(p).name()));
            break;
        case Alt::Cizgiler:
            // The lines are drawn, not typed, so no text is found here and they are measured from
            // the rendered page instead.
            QCOMPARE(altindaki, QString());
            for (const double y : {m.y() - r - 0.9 * cm, m.y() - r - 1.6 * cm}) {
                // The band is 0.2 cm wider at each end than the line should be, so a line drawn
                // too long shows up. At 2.9 cm from the centre it still stays inside the clock's
                // own 6 cm column.
                const OlculenCizgi cizgi =
                    cizgiyi_olc(*c.kagit.sayfa(sayfa), m.x() - 2.9 * cm, m.x() + 2.9 * cm, y);
                QVERIFY2(qAbs(cizgi.y - y) < 0.05, qPrintable(QString::number(cizgi.y - y)));
                // The ends may carry the round cap the hands leave: 0.375 pt beyond.
                QVERIFY(qAbs(cizgi.sol - (m.x() - 2.7 * cm)) < 0.5);
                QVERIFY(qAbs(cizgi.sag - (m.x() + 2.7 * cm)) < 0.5);
                QVERIFY2(yakin(cizgi.renk, QColor(0x80, 0x80, 0x80), 30),
                         qPrintable(QColor(cizgi.renk).name()));
            }
            break;
        case Alt::Okunus:
            QCOMPARE(altindaki, okunus);
            // The key's words for the same clock: the same phrase.
            QCOMPARE(saatin_altindaki_metin(c.anahtar, i), rakamla + QLatin1Char(' ') + okunus);
            konumu_denetle(c.kagit, {sayfa, okunus, Hiza::Orta, m.x(), taban, 10, false});
            break;
        }
        // A failed check inside konumu_denetle() returns only from that function, so the loop has
        // to stop itself here.
        if (QTest::currentTestFailed())
            return;
    }
}

// The first exercise that qualifies gives the reference key; every later one is written with the
// same settings and seed and must give the same bytes, dates aside.
void TstEtkinlikVeGruplar::anahtar_isTheSameWhateverTheExercise() {
    QByteArray ilk;
    for (const etkinlik::Tanim &tanim : etkinlik::tanimlar()) {
        // The elapsed-time and matching exercises have keys of their own, and so have the two
        // whose times fall over the whole day.
        const auto *tek = std::get_if<etkinlik::TekSaat>(&tanim.tur);
        // get_if gives null for an exercise of another kind, so that is tested before its fields
        // are read.
        if (!tek || tek->yirmi_dort_saat || tek->alt == etkinlik::Alt::IkiKutu)
            continue;
        const QString &e = tanim.metin;
        CalismaAyarlari ayarlar = renkli_ayarlar(saat::Karisik, 12);
        ayarlar.etkinlik = e;
        // The generator starts from 5 each time, so the exercise is all that differs between two
        // keys.
        const YazilanCift c = anahtarli_yaz(ayarlar, evler.yeni_ev(), 5);
        QVERIFY2(c.anahtar.belge, qPrintable(c.anahtar.sonuc.hata));
        if (ilk.isEmpty())
            ilk = tarihsiz(c.anahtar.ham);
        QVERIFY2(tarihsiz(c.anahtar.ham) == ilk, qPrintable(e));
    }
}

// kuculen_var says whether at least one phrase must need a smaller size than 10 pt in that font.
// Without it, a font narrow enough for every phrase would leave the shrinking untested.
void TstEtkinlikVeGruplar::okunusBoyu_keepsEveryPhraseInItsColumn_data() {
    QTest::addColumn<YaziTipiAdayi>("aday");
    QTest::addColumn<bool>("kuculen_var");
    QTest::newRow("Liberation Sans") << Liberation << false;
    QTest::newRow("DejaVu Sans, wider") << DejaVu << true;
}

// All 720 phrases: 10 pt where they fit in 5.6 cm, otherwise the largest size that fits, never
// below 8 pt. Written through the sheet, the longest stays inside its 6 cm column.
void TstEtkinlikVeGruplar::okunusBoyu_keepsEveryPhraseInItsColumn() {
    QFETCH(YaziTipiAdayi, aday);
    QFETCH(bool, kuculen_var);
    if (!QFile::exists(aday.duz))
        QSKIP("font not installed");

    QStringList uyarilar;
    // Whatever the font, it is registered under the ArialTR name, so the measuring below uses the
    // candidate of this row and no other.
    QCOMPARE(yazi_tiplerini_hazirla({aday}, uyarilar).duz, yazi_tipi::ArialTR);
    // The surface writes to memory, as only its text widths are wanted. The buffer is declared
    // before the surface that points to it and so is destroyed after it.
    QBuffer bellek;
    QVERIFY(bellek.open(QIODevice::WriteOnly));
    PdfYuzeyi yuzey(&bellek);
    Tuval c(yuzey, yazi_tipi::tablo());
    bool kuculen = false;
    for (int saat = 1; saat <= 12; ++saat)
        for (int dakika = 0; dakika < 60; ++dakika) {
            const QString okunus = saatin_okunusu(saat, dakika);
            const double boy = okunus_boyu(c, okunus);
            // A width depends on the font set last, so the size is set again before each
            // measurement: first 10 pt, to see if shrinking was needed, then the size chosen.
            c.yazi_tipi(c.duz_ad(), 10);
            const double on_puntoda = c.metin_genisligi(okunus);
            c.yazi_tipi(c.duz_ad(), boy);
            const double genislik = c.metin_genisligi(okunus);
            QVERIFY2(boy >= 8 && boy <= 10, qPrintable(okunus));
            // Width grows in step with size: a phrase 6 cm wide at 10 pt has to go down to about
            // 9.3 pt to fit in 5.6 cm. The lower limit of 5.5 cm shows that it was not made
            // smaller than needed.
            if (on_puntoda <= 5.6 * cm)
                QCOMPARE(boy, 10.0);
            else
                QVERIFY2(genislik <= 5.6 * cm && genislik > 5.5 * cm, qPrintable(okunus));
            kuculen = kuculen || boy < 10;
        }
    QCOMPARE(kuculen, kuculen_var);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.etkinlik = etkinlik::OkunusundanGoster;
    ayarlar.saat_turu = saat::Karisik;
    ayarlar.saat_sayisi = 50;
    // The same font now goes through the real writer, so the sheet itself is shown to use the size
    // worked out above.
    const YazilanKagit k = yaz(ayarlar, evler.yeni_ev(), 11, {aday});
    QVERIFY2(k.belge, qPrintable(k.sonuc.hata));
    for (int i = 0; i < 50; ++i) {
        const QPointF m = saat_merkezi(i % 9);
        const QList<Kelime> sozcukler = kelimeler(*k.sayfa(i / 9));
        for (const Kelime &s : sozcukler) {
            // Word boxes are measured from the top of the page and clock centres from the bottom,
            // so the height is turned round before they are compared.
            const double orta_y = 842.0 - s.kutu.center().y();
            // A word belongs to this clock if its centre is within 3 cm to either side and less
            // than 1 cm below the dial. It must then keep to the middle 5.6 cm, 2.8 cm each way.
            if (qAbs(s.kutu.center().x() - m.x()) < 3 * cm && orta_y < m.y() - r &&
                orta_y > m.y() - r - 1 * cm)
                QVERIFY2(s.kutu.left() >= m.x() - 2.8 * cm && s.kutu.right() <= m.x() + 2.8 * cm,
                         qPrintable(s.metin));
        }
    }
}

// The rows take in the extremes: a single clock for four groups, where only the hour can tell them
// apart, and a request for nine groups, which must give four.
void TstEtkinlikVeGruplar::planlama_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("saat_sayisi");
    QTest::addColumn<int>("grup_sayisi");
    QTest::newRow("one group is the single sheet") << saat::Karisik << 50 << 1;
    QTest::newRow("full hours, twelve clocks, four groups") << saat::TamSaat << 12 << 4;
    QTest::newRow("one full-hour clock, four groups") << saat::TamSaat << 1 << 4;
    QTest::newRow("quarter to, thirty clocks, three groups") << saat::CeyrekKala << 30 << 3;
    QTest::newRow("any minute, fifty clocks, four groups") << saat::Karisik << 50 << 4;
    QTest::newRow("a count above four is four") << saat::Yarim << 5 << 9;
}

// Group A shows what a single sheet would; the others shuffle their hours from the first clock
// on, keep the twelve-hour rhythm and the type's minutes, and no two groups are the same.
void TstEtkinlikVeGruplar::planlama() {
    QFETCH(QString, tur);
    QFETCH(int, saat_sayisi);
    QFETCH(int, grup_sayisi);

    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.saat_turu = tur;
    ayarlar.saat_sayisi = saat_sayisi;
    // Twenty seeds, since two groups could differ by luck under a single one.
    for (quint32 tohum = 1; tohum <= 20; ++tohum) {
        QRandomGenerator rastgele(tohum);
        const QList<QList<Soru>> gruplar = gruplari_belirle(ayarlar, grup_sayisi, rastgele);
        // A second generator with the same seed draws for a single sheet. Group A can equal it
        // only if it is drawn first and in the same way.
        QRandomGenerator tek_kagit(tohum);
        QCOMPARE(gruplar.size(), qMin(grup_sayisi, 4));
        QCOMPARE(gruplar.first(), sorulari_belirle(ayarlar, tek_kagit));
        // Each list is found once, as itself; a second hit would mean two groups with the same
        // questions.
        for (const QList<Soru> &sorular : gruplar)
            QCOMPARE(gruplar.count(sorular), 1);
        for (const QList<Soru> &sorular : gruplar) {
            QList<GunVakti> saatler;
            for (const Soru &s : sorular)
                saatler << s.baslangic;
            QCOMPARE(saatler.size(), saat_sayisi);
            // Hours are checked in blocks of twelve from the first clock on: fifty clocks make
            // four full blocks and a last one of two.
            for (qsizetype bas = 0; bas < saatler.size(); bas += 12) {
                QSet<int> saat_kumesi;
                for (qsizetype i = bas; i < qMin(bas + 12, saatler.size()); ++i) {
                    saat_kumesi << saatler[i].kadran_saati();
                    // Mixed times may have any minute. Of the other types in the table, full hours
                    // need 0, quarter to needs 45 and the remaining one, half past, 30.
                    if (tur != saat::Karisik)
                        QCOMPARE(saatler[i].dakikasi(), tur == saat::TamSaat      ? 0
                                                        : tur == saat::CeyrekKala ? 45
                                                                                  : 30);
                }
                // The set is as large as its block only if no hour comes twice: twelve hours in a
                // full block, two in the last block of fifty clocks.
                QCOMPARE(saat_kumesi.size(), qMin<qsizetype>(12, saatler.size() - bas));
            }
        }
    }
}

// Each group's sheet and key carry its letter in their names and on every clock page.
void TstEtkinlikVeGruplar::gruplar_namesAndLabels() {
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = 4;
    QRandomGenerator rastgele(3);
    const QString ev = evler.yeni_ev();
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 4);
    const QDir cikti(QDir(ev).filePath(QStringLiteral("Desktop/Çıktılar")));
    QStringList beklenen_dosyalar;
    for (int g = 0; g < 4; ++g) {
        // g runs from 0 to 3, giving the letters A to D.
        const QString harf = QString(QChar(u'A' + g));
        const QString ad = QStringLiteral("Analog_Saat_094512_") + harf + QStringLiteral("_Grubu");
        QCOMPARE(gruplar[g].grup, harf);
        QCOMPARE(gruplar[g].kagit.dosya_yolu, cikti.filePath(ad + QStringLiteral(".pdf")));
        QCOMPARE(gruplar[g].anahtar.dosya_yolu,
                 cikti.filePath(ad + QStringLiteral("_Cevap_Anahtari.pdf")));
        beklenen_dosyalar << ad + QStringLiteral(".pdf")
                          << ad + QStringLiteral("_Cevap_Anahtari.pdf");

        // Sheet and key go through the same checks; comparing the pointer tells which of them is
        // at hand.
        for (const KagitSonucu *sonuc : {&gruplar[g].kagit, &gruplar[g].anahtar}) {
            const YazilanKagit k = yukle(*sonuc);
            QVERIFY(k.belge);
            // Two clock pages for ten clocks; the sheet's class list has no label.
            QCOMPARE(k.sayfa_sayisi(), sonuc == &gruplar[g].kagit ? 3 : 2);
            for (int sayfa = 0; sayfa < 2; ++sayfa)
                konumu_denetle(k, {sayfa, harf + QStringLiteral(" GRUBU"), Hiza::Orta, W / 2,
                                   H - 2.2 * cm, 14, true});
            // Only the sheet has a third page, its class list, and there the label must be
            // missing.
            if (k.sayfa_sayisi() == 3)
                QVERIFY(!sayfa_metni(*k.sayfa(2)).contains(QStringLiteral("GRUBU")));
            if (QTest::currentTestFailed())
                return;
        }
    }
    // The folder must hold these eight files and nothing else, hidden leftovers included. Both
    // lists are sorted, as the order of a folder listing is not the order of writing.
    QStringList dosyalar = cikti.entryList(QDir::Files | QDir::Hidden);
    dosyalar.sort();
    beklenen_dosyalar.sort();
    QCOMPARE(dosyalar, beklenen_dosyalar);

    // One group: today's names and no label.
    const YazilanCift tek = anahtarli_yaz(varsayilan_ayarlar(), evler.yeni_ev());
    QVERIFY(tek.kagit.sonuc.dosya_yolu.endsWith(QStringLiteral("/Analog_Saat_094512.pdf")));
    QVERIFY(!sayfa_metni(*tek.kagit.sayfa(0)).contains(QStringLiteral("GRUBU")));
    QVERIFY(!sayfa_metni(*tek.anahtar.sayfa(0)).contains(QStringLiteral("GRUBU")));
}

// Four groups of fifty clocks at any minute: four different sheets, each key showing its own
// sheet's clocks.
void TstEtkinlikVeGruplar::gruplar_keysMatchTheirOwnSheets() {
    CalismaAyarlari ayarlar = renkli_ayarlar(saat::Karisik, 50);
    ayarlar.grup_sayisi = 4;
    QRandomGenerator rastgele(77);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(evler.yeni_ev()), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 4);

    QList<QStringList> diziler;
    for (const KagitVeAnahtar &g : gruplar) {
        QVERIFY2(g.kagit.yazildi() && g.anahtar.yazildi(), qPrintable(g.anahtar.hata));
        const YazilanKagit kagit = yukle(g.kagit);
        const YazilanKagit anahtar = yukle(g.anahtar);
        QVERIFY(kagit.belge && anahtar.belge);
        // The times are read from the hands drawn on the sheet, not from the questions planned, so
        // the key is checked against what the pupil sees.
        const QList<OkunanSaat> okunan = saatleri_oku(kagit, 50);
        QStringList dizi;
        for (int i = 0; i < 50; ++i) {
            const QString rakamla = saatin_rakamla_yazilisi(okunan[i].saat, okunan[i].dakika);
            // The blank after the digits makes the whole time match, with the words following it
            // on the key.
            QVERIFY2(saatin_altindaki_metin(anahtar, i).startsWith(rakamla + QLatin1Char(' ')),
                     qPrintable(g.grup + QString::number(i + 1)));
            dizi << rakamla;
        }
        diziler << dizi;
    }
    // Four different series of times: a series found twice would mean two groups could copy from
    // each other.
    for (const QStringList &dizi : diziler)
        QCOMPARE(diziler.count(dizi), 1);
}

// A folder standing where group B's sheet goes: B is reported, A, C and D are written all the
// same, and no key stands for B.
void TstEtkinlikVeGruplar::grubunKagidiYazilamazsa_theOtherGroupsAreWritten() {
    const QString ev = evler.yeni_ev();
    const QDir cikti(QDir(ev).filePath(QStringLiteral("Desktop/Çıktılar")));
    // The path is taken from cikti, and the output folder above it is made along with the blocking
    // folder.
    QVERIFY(cikti.mkpath(QStringLiteral("Analog_Saat_094512_B_Grubu.pdf")));
    CalismaAyarlari ayarlar = varsayilan_ayarlar();
    ayarlar.grup_sayisi = 4;
    QRandomGenerator rastgele(3);
    const QList<KagitVeAnahtar> gruplar =
        gruplarla_yaz(ayarlar, masaustu(ev), sabit_an(), rastgele);
    QCOMPARE(gruplar.size(), 4);
    for (const KagitVeAnahtar &g : gruplar) {
        const bool b = g.grup == QStringLiteral("B");
        QCOMPARE(g.kagit.durum, b ? KagitDurumu::Yazilamadi : KagitDurumu::Yazildi);
        // The key of B is not even tried, which is told apart from a key that was tried and
        // failed.
        QCOMPARE(g.anahtar.durum, b ? KagitDurumu::Denenmedi : KagitDurumu::Yazildi);
        if (!b)
            QVERIFY(QFileInfo(g.anahtar.dosya_yolu).isFile());
    }
    // Groups come in letter order, so index 1 is B; its message has to name the file that could
    // not be written.
    QVERIFY(gruplar[1].kagit.hata.contains(QStringLiteral("Analog_Saat_094512_B_Grubu.pdf")));
    QVERIFY(!cikti.exists(QStringLiteral("Analog_Saat_094512_B_Grubu_Cevap_Anahtari.pdf")));
}

QTEST_MAIN(TstEtkinlikVeGruplar)
#include "tst_etkinlik_ve_gruplar.moc"
