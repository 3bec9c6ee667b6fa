// "Rakamlar Önde" read back from the written sheet and key: inside the ink of every numeral and
// minute number only the numeral and the paper show, in colour and in black and white, on every
// clock type, numeral style and clock layout; off, the hands and ticks still cross them.

#include "cikti_secenekleri.h"
#include "cizim_kutulari.h"
#include "etkinlikler.h"
#include "kagit_okuma.h"
#include "murekkep.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace kagit_okuma;

Q_DECLARE_METATYPE(CalismaAyarlari)

using murekkep::ortusme;

namespace {

constexpr double Olcek = Dpi / 72.0;
// Each colour has a channel at zero, so the lowest channel of a pixel says how much ink it has
// whatever the colour, and a colour print compares with a black-and-white one.
const QColor Yesil(0, 0xa0, 0);
const QColor Siyah(Qt::black);
struct Rakam {
    QString metin;
    QColor renk;
    QRect murekkep; // pixels of the page image more the numeral's colour than paper
};

// A numeral's ink: the pixels more its colour than paper in its text-layer box.
QRect murekkep_kutusu(const QImage &resim, const QRectF &kutu, const QColor &renk) {
    const QRect alan = QRectF(kutu.topLeft() * Olcek, kutu.size() * Olcek)
                           .toAlignedRect()
                           .adjusted(-2, -2, 2, 2)
                           .intersected(resim.rect());
    QRect sonuc;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (const auto a = ortusme(resim.pixel(x, y), renk); a && *a > 0.5)
                sonuc |= QRect(x, y, 1, 1);
    return sonuc;
}

QStringList etiketler(const QString &rakam_stili) {
    QStringList liste;
    for (int i = 0; i < 12; ++i)
        liste << saat::kadran_etiketi(rakam_stili, i);
    return liste;
}

bool dakika_sayisi_mi(const QString &metin) {
    bool sayi = false;
    const int dakika = metin.toInt(&sayi);
    return sayi && dakika >= 5 && dakika <= 60 && dakika % 5 == 0;
}

// The numerals of each dial the page shows (its labels inside the ring), and the minute numbers
// (5 ... 60 just beyond it), with their ink found in the page's rendering `resim`.
QList<Rakam> rakamlar(const Poppler::Page &sayfa, const QImage &resim, const QString &rakam_stili,
                      int &kadran_sayisi) {
    const QList<QRectF> halkalar = sayfa_cizimi(sayfa).kadranlar;
    kadran_sayisi = int(halkalar.size());
    const QStringList saatler = etiketler(rakam_stili);
    QList<Rakam> sonuc;
    for (const Kelime &k : kelimeler(sayfa)) {
        // From the nearest ring's middle, in parts of its radius.
        double uzaklik = -1;
        for (const QRectF &h : halkalar) {
            const double bu = std::hypot(k.kutu.center().x() - h.center().x(),
                                         k.kutu.center().y() - h.center().y()) /
                              (h.width() / 2);
            if (uzaklik < 0 || bu < uzaklik)
                uzaklik = bu;
        }
        if (uzaklik < 0)
            continue;
        if (uzaklik < 1 && saatler.contains(k.metin))
            sonuc << Rakam{k.metin, Siyah, murekkep_kutusu(resim, k.kutu, Siyah)};
        else if (uzaklik >= 1 && uzaklik < 1.4 && saat::dakikali(rakam_stili) &&
                 dakika_sayisi_mi(k.metin))
            sonuc << Rakam{k.metin, Yesil, murekkep_kutusu(resim, k.kutu, Yesil)};
    }
    return sonuc;
}

// What shows inside a numeral's ink besides the numeral and the paper, as "12: (r,g,b)".
QString yabanci(const QImage &resim, const Rakam &r) {
    for (int y = r.murekkep.top(); y <= r.murekkep.bottom(); ++y)
        for (int x = r.murekkep.left(); x <= r.murekkep.right(); ++x)
            if (const QRgb p = resim.pixel(x, y); !ortusme(p, r.renk))
                return QStringLiteral("%1: (%2,%3,%4)")
                    .arg(r.metin)
                    .arg(qRed(p))
                    .arg(qGreen(p))
                    .arg(qBlue(p));
    return {};
}

// The same ink in a black-and-white rendering, where hands and numerals are both black, against
// a colour one where nothing crosses the numeral: any pixel with more or less ink is something
// else drawn over it.
QString gri_farki(const QImage &renkli, const QImage &gri, const Rakam &r) {
    for (int y = r.murekkep.top(); y <= r.murekkep.bottom(); ++y)
        for (int x = r.murekkep.left(); x <= r.murekkep.right(); ++x)
            if (std::abs(murekkep::miktar(renkli.pixel(x, y)) - murekkep::miktar(gri.pixel(x, y))) >
                murekkep::Pay)
                return QStringLiteral("%1: at %2,%3").arg(r.metin).arg(x).arg(y);
    return {};
}

CalismaAyarlari ayarlar(const QString &tur, const QString &rakam_stili, bool onde) {
    CalismaAyarlari a = renkli_ayarlar(tur, 9);
    a.rakam_stili = rakam_stili;
    a.dakika_renk = Yesil.name();
    a.rakamlar_onde = onde;
    return a;
}

struct Denetim {
    int kadran = 0;
    int rakam = 0;
    QStringList ustten_gecenler; // in colour
    QStringList gride_ustten_gecenler;
};

QImage resim(const YazilanKagit &k, int sayfa) {
    return k.sayfa(sayfa)->renderToImage(Dpi, Dpi).convertToFormat(QImage::Format_RGB32);
}

// Page by page: the numerals of `ornek`, the colour print with the numerals in front, read in
// `renkli` and compared in `gri`.
void denetle(const YazilanKagit &ornek, const YazilanKagit &renkli, const YazilanKagit &gri,
             const QString &rakam_stili, Denetim &d) {
    QCOMPARE(renkli.sayfa_sayisi(), ornek.sayfa_sayisi());
    QCOMPARE(gri.sayfa_sayisi(), ornek.sayfa_sayisi());
    for (int i = 0; i < ornek.sayfa_sayisi(); ++i) {
        const QImage ornek_resmi = resim(ornek, i);
        const QImage renkli_resim = resim(renkli, i);
        const QImage gri_resim = resim(gri, i);
        int kadran = 0;
        const QList<Rakam> liste = rakamlar(*ornek.sayfa(i), ornek_resmi, rakam_stili, kadran);
        d.kadran += kadran;
        d.rakam += int(liste.size());
        for (const Rakam &r : liste) {
            if (const QString y = yabanci(renkli_resim, r); !y.isEmpty())
                d.ustten_gecenler << y;
            if (const QString y = gri_farki(ornek_resmi, gri_resim, r); !y.isEmpty())
                d.gride_ustten_gecenler << y;
        }
    }
}

// The sheet and the key of `a` in colour and in black and white, numeral by numeral.
Denetim yaz_ve_denetle(GeciciEvler &evler, const CalismaAyarlari &a) {
    Denetim d;
    CalismaAyarlari siyah_beyaz = a;
    siyah_beyaz.baski = baski::SiyahBeyaz;
    CalismaAyarlari onde = a;
    onde.rakamlar_onde = true;
    const YazilanCift renkli = anahtarli_yaz(a, evler.yeni_ev());
    const YazilanCift gri = anahtarli_yaz(siyah_beyaz, evler.yeni_ev());
    std::optional<YazilanCift> ayri;
    if (!a.rakamlar_onde)
        ayri = anahtarli_yaz(onde, evler.yeni_ev());
    const YazilanCift &ornek = ayri ? *ayri : renkli;
    for (const YazilanCift *c : {&renkli, &gri, &ornek})
        if (!c->kagit.belge || !c->anahtar.belge) {
            d.ustten_gecenler << QStringLiteral("not written: ") + c->kagit.sonuc.hata;
            return d;
        }
    denetle(ornek.kagit, renkli.kagit, gri.kagit, a.rakam_stili, d);
    denetle(ornek.anahtar, renkli.anahtar, gri.anahtar, a.rakam_stili, d);
    return d;
}

int rakam_sayisi(const QString &rakam_stili) {
    return saat::dakikali(rakam_stili) ? 24 : 12;
}

} // namespace

class TstRakamlarOnde : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY(evler.hazirla()); }

    void rakamlarOnde_nothingShowsInANumeralsInk_data();
    void rakamlarOnde_nothingShowsInANumeralsInk();
    void rakamlarArkada_handsAndTicksCrossThem_data();
    void rakamlarArkada_handsAndTicksCrossThem();
    void rakamsiz_writesWhatItWroteWithout();

  private:
    GeciciEvler evler;
};

void TstRakamlarOnde::rakamlarOnde_nothingShowsInANumeralsInk_data() {
    QTest::addColumn<CalismaAyarlari>("ayarlar");
    for (const QString &tur : saat::turler())
        for (const QString &stil : {saat::NormalRakam, saat::RomenRakami, saat::DakikaliRakam})
            QTest::addRow("%s, %s", qPrintable(tur), qPrintable(stil)) << ayarlar(tur, stil, true);

    // Larger dials, and the exercises that lay clocks out their own way.
    CalismaAyarlari dort = ayarlar(saat::CeyrekKala, saat::DakikaliRakam, true);
    dort.sayfadaki_saat = 4;
    QTest::newRow("four a page, Dakikalı Rakam") << dort;
    CalismaAyarlari alti = ayarlar(saat::TamSaat, saat::RomenRakami, true);
    alti.sayfadaki_saat = 6;
    QTest::newRow("six a page, Romen Rakamı") << alti;
    for (const QString &etkinlik_adi :
         {etkinlik::SaatiGoster, etkinlik::GecenSureyiBul, etkinlik::SaatleriEslestir}) {
        for (const QString &stil : {saat::RomenRakami, saat::DakikaliRakam}) {
            CalismaAyarlari a = ayarlar(saat::Karisik, stil, true);
            a.etkinlik = etkinlik_adi;
            a.soru_koku = etkinlik::varsayilan_soru_koku(etkinlik_adi);
            QTest::addRow("%s, %s", qPrintable(etkinlik_adi), qPrintable(stil)) << a;
        }
    }
}

void TstRakamlarOnde::rakamlarOnde_nothingShowsInANumeralsInk() {
    QFETCH(CalismaAyarlari, ayarlar);
    const Denetim d = yaz_ve_denetle(evler, ayarlar);
    QVERIFY2(d.ustten_gecenler.isEmpty(), qPrintable(d.ustten_gecenler.join(QStringLiteral("; "))));
    QVERIFY2(d.gride_ustten_gecenler.isEmpty(),
             qPrintable(d.gride_ustten_gecenler.join(QStringLiteral("; "))));
    // Every dial of sheet and key was read, each with all its numbers.
    QVERIFY(d.kadran >= 2);
    QCOMPARE(d.rakam, d.kadran * rakam_sayisi(ayarlar.rakam_stili));
}

void TstRakamlarOnde::rakamlarArkada_handsAndTicksCrossThem_data() {
    QTest::addColumn<CalismaAyarlari>("ayarlar");
    QTest::addColumn<QString>("gecilen"); // a numeral something crosses
    // The minute hand reaching the ticks strikes through the 12 of every whole hour.
    QTest::newRow("Tam Saat, Dakikalı Rakam")
        << ayarlar(saat::TamSaat, saat::DakikaliRakam, false) << QStringLiteral("12");
    // The ticks touch the wide Roman numerals.
    QTest::newRow("Tam Saat, Romen Rakamı")
        << ayarlar(saat::TamSaat, saat::RomenRakami, false) << QStringLiteral("VIII");
}

// Without the choice the sheet is drawn as it always was, and the check above would see it.
void TstRakamlarOnde::rakamlarArkada_handsAndTicksCrossThem() {
    QFETCH(CalismaAyarlari, ayarlar);
    QFETCH(QString, gecilen);
    const Denetim d = yaz_ve_denetle(evler, ayarlar);
    QCOMPARE(d.rakam, d.kadran * rakam_sayisi(ayarlar.rakam_stili));
    const auto gecer = [&](const QStringList &liste) {
        return std::any_of(liste.cbegin(), liste.cend(), [&](const QString &s) {
            return s.startsWith(gecilen + QLatin1Char(':'));
        });
    };
    QVERIFY2(gecer(d.ustten_gecenler), qPrintable(d.ustten_gecenler.join(QStringLiteral("; "))));
    QVERIFY2(gecer(d.gride_ustten_gecenler),
             qPrintable(d.gride_ustten_gecenler.join(QStringLiteral("; "))));
}

// With no numerals there is nothing to bring forward: the files are the same bytes.
void TstRakamlarOnde::rakamsiz_writesWhatItWroteWithout() {
    for (const QString &baski_secenegi : baski::secenekler()) {
        CalismaAyarlari kapali = ayarlar(saat::CeyrekKala, saat::Rakamsiz, false);
        kapali.baski = baski_secenegi;
        CalismaAyarlari acik = kapali;
        acik.rakamlar_onde = true;
        const YazilanCift once = anahtarli_yaz(kapali, evler.yeni_ev());
        const YazilanCift sonra = anahtarli_yaz(acik, evler.yeni_ev());
        QVERIFY2(once.kagit.belge && sonra.kagit.belge, qPrintable(sonra.kagit.sonuc.hata));
        QCOMPARE(tarihsiz(sonra.kagit.ham), tarihsiz(once.kagit.ham));
        QCOMPARE(tarihsiz(sonra.anahtar.ham), tarihsiz(once.anahtar.ham));
    }
}

QTEST_MAIN(TstRakamlarOnde)
#include "tst_rakamlar_onde.moc"
