// The preview face painted into an image: the pixel geometry of dial, ticks, numerals and hands.

#include "gri_baski.h"
#include "gri_resim.h"
#include "murekkep.h"
#include "saat_cizimi.h"
#include "saat_turleri.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <numbers>

namespace {

const QColor yok(Qt::transparent);

QImage ciz(const OnizlemeTasarimi &tasarim) {
    QImage resim(350, 350, QImage::Format_RGB32);
    resim.fill(Qt::magenta); // anything the erase misses shows up
    QPainter painter(&resim);
    saat_ciz(painter, tasarim);
    return resim;
}

// How far a pixel has gone from white toward `renk`: 0 for white, 1 for the colour itself.
double kaplama(QRgb piksel, const QColor &renk) {
    const int kanallar[3][2] = {
        {qRed(piksel), renk.red()}, {qGreen(piksel), renk.green()}, {qBlue(piksel), renk.blue()}};
    int en_uzak = 0;
    double oran = 0;
    for (const auto &[p, r] : kanallar) {
        if (255 - r > en_uzak) {
            en_uzak = 255 - r;
            oran = (255.0 - p) / (255 - r);
        }
    }
    return oran;
}

// The pixels within `bolge` at least half covered by `renk`, as one bounding rectangle.
QRect kaplanan(const QImage &resim, const QRect &bolge, const QColor &renk) {
    QRect kutu;
    for (int y = bolge.top(); y <= bolge.bottom(); ++y)
        for (int x = bolge.left(); x <= bolge.right(); ++x)
            if (kaplama(resim.pixel(x, y), renk) >= 0.5)
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

// The pixels a straight axis-parallel line from a to b covers when drawn `kalinlik` wide with
// square or round caps: half the width beyond each end, pixel centres at half coordinates.
QRect cizgi_pikselleri(QPoint a, QPoint b, int kalinlik) {
    const int yarim = kalinlik / 2;
    return QRect(QPoint(std::min(a.x(), b.x()) - yarim, std::min(a.y(), b.y()) - yarim),
                 QPoint(std::max(a.x(), b.x()) + yarim - 1, std::max(a.y(), b.y()) + yarim - 1));
}

// The ink of each number on `resim`, gathered by the hour it stands at: the pixels more `renk`
// than paper inside the ring (the numerals) or beyond it (the minute numbers).
QList<QRect> sayi_murekkepleri(const QImage &resim, const QColor &renk, bool disarida) {
    QRect kutular[12];
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const double uzaklik = std::hypot(x - 175, y - 175);
            if (disarida ? uzaklik < 138 : uzaklik > 122)
                continue;
            if (const auto a = murekkep::ortusme(resim.pixel(x, y), renk); !a || *a < 0.5)
                continue;
            const double aci = std::atan2(x - 175, 175 - y) / (std::numbers::pi / 6);
            kutular[(qRound(aci) + 12) % 12] |= QRect(x, y, 1, 1);
        }
    QList<QRect> sonuc;
    for (const QRect &k : kutular)
        if (!k.isEmpty())
            sonuc << k;
    return sonuc;
}

} // namespace

class TestSaatCizimi : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void silme_tum_alani_beyaz_yapar() {
        const QImage resim = ciz({yok, yok, yok, yok, saat::TamSaat, saat::Rakamsiz});
        for (QPoint kose :
             {QPoint(0, 0), QPoint(349, 0), QPoint(0, 349), QPoint(349, 349), QPoint(175, 175)})
            QCOMPARE(resim.pixel(kose), qRgb(255, 255, 255));
    }

    // Every element drawn alone in a pure colour, the others transparent, so the covered pixels
    // are exactly that element's.
    void uc_noktalari_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QPoint>("bas");
        QTest::addColumn<QPoint>("son");
        QTest::addColumn<int>("kalinlik");

        const QPoint m(175, 175);
        QTest::newRow("3 o'clock tick")
            << saat::TamSaat << "dakika" << QPoint(305, 175) << QPoint(290, 175) << 4;
        QTest::newRow("9 o'clock tick")
            << saat::TamSaat << "dakika" << QPoint(45, 175) << QPoint(60, 175) << 4;
        QTest::newRow("12 o'clock tick lands on x = 174")
            << saat::TamSaat << "dakika" << QPoint(174, 45) << QPoint(174, 60) << 4;
        QTest::newRow("6 o'clock tick")
            << saat::TamSaat << "dakika" << QPoint(175, 305) << QPoint(175, 290) << 4;
        QTest::newRow("Tam Saat hour hand")
            << saat::TamSaat << "akrep" << m << QPoint(175, 95) << 10;
        QTest::newRow("Tam Saat minute hand")
            << saat::TamSaat << "yelkovan" << m << QPoint(175, 65) << 6;
        QTest::newRow("5'in Katları hour hand")
            << saat::BesinKatlari << "akrep" << m << QPoint(175, 95) << 10;
        QTest::newRow("5'in Katları minute hand")
            << saat::BesinKatlari << "yelkovan" << m << QPoint(175, 65) << 6;
        QTest::newRow("Karışık hour hand")
            << saat::Karisik << "akrep" << m << QPoint(175, 95) << 10;
        QTest::newRow("Karışık minute hand")
            << saat::Karisik << "yelkovan" << m << QPoint(175, 65) << 6;
        QTest::newRow("Çeyrek Geçe minute hand")
            << saat::CeyrekGece << "yelkovan" << m << QPoint(285, 175) << 6;
        QTest::newRow("Yarım minute hand")
            << saat::Yarim << "yelkovan" << m << QPoint(175, 285) << 6;
        QTest::newRow("Çeyrek Kala minute hand")
            << saat::CeyrekKala << "yelkovan" << m << QPoint(65, 175) << 6;
    }

    void uc_noktalari() {
        QFETCH(QString, tur);
        QFETCH(QString, oge);
        QFETCH(QPoint, bas);
        QFETCH(QPoint, son);
        QFETCH(int, kalinlik);

        const QColor renk(QStringLiteral("#ff0000"));
        OnizlemeTasarimi tasarim{yok, yok, yok, yok, tur, saat::Rakamsiz};
        if (oge == QLatin1String("akrep"))
            tasarim.akrep = renk;
        else if (oge == QLatin1String("yelkovan"))
            tasarim.yelkovan = renk;
        else
            tasarim.dakika = renk;

        const QRect beklenen = cizgi_pikselleri(bas, son, kalinlik);
        const QImage resim = ciz(tasarim);
        QCOMPARE(kaplanan(resim, beklenen.adjusted(-8, -8, 8, 8), renk), beklenen);
    }

    // The hour hand's tip in the slanted poses: covered at the truncated end point, clear just
    // beyond its round cap.
    void egik_akrep_ucu_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<double>("aci");
        QTest::addColumn<QPoint>("uc");

        QTest::newRow("Çeyrek Geçe") << saat::CeyrekGece << -82.0 << QPoint(186, 95);
        QTest::newRow("Yarım") << saat::Yarim << -75.0 << QPoint(195, 97);
        QTest::newRow("Çeyrek Kala") << saat::CeyrekKala << -105.0 << QPoint(154, 97);
    }

    void egik_akrep_ucu() {
        QFETCH(QString, tur);
        QFETCH(double, aci);
        QFETCH(QPoint, uc);

        const QColor renk(QStringLiteral("#0000ff"));
        const QImage resim = ciz({renk, yok, yok, yok, tur, saat::Rakamsiz});
        QCOMPARE(resim.pixel(uc), renk.rgb());
        const double radyan = aci * std::numbers::pi / 180.0;
        const QPoint oted(static_cast<int>(175 + 87 * std::cos(radyan)),
                          static_cast<int>(175 + 87 * std::sin(radyan)));
        QCOMPARE(resim.pixel(oted), qRgb(255, 255, 255));
    }

    void dis_cember() {
        const QColor renk(QStringLiteral("#00aa00"));
        const QImage resim = ciz({yok, yok, renk, yok, saat::TamSaat, saat::Rakamsiz});
        // Circle of radius 130 about (175, 175), pen 8 wide: 126 to 134 from the centre.
        QCOMPARE(kaplanan(resim, resim.rect(), renk), QRect(QPoint(41, 41), QPoint(308, 308)));
        QCOMPARE(resim.pixel(175 + 129, 175 + 15), renk.rgb());
        QCOMPARE(resim.pixel(175, 175 + 120), qRgb(255, 255, 255));
    }

    void rakamlar_data() {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("konum");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QPoint>("capa");

        QTest::newRow("12 at the top") << saat::NormalRakam << 0 << "12" << QPoint(175, 70);
        QTest::newRow("3 on the right") << saat::NormalRakam << 3 << "3" << QPoint(280, 175);
        QTest::newRow("4, truncated anchor") << saat::NormalRakam << 4 << "4" << QPoint(265, 227);
        QTest::newRow("XII at the top") << saat::RomenRakami << 0 << "XII" << QPoint(175, 70);
        QTest::newRow("III on the right") << saat::RomenRakami << 3 << "III" << QPoint(280, 175);
        QTest::newRow("IV, not IIII") << saat::RomenRakami << 4 << "IV" << QPoint(265, 227);
        QTest::newRow("IX on the left") << saat::RomenRakami << 9 << "IX" << QPoint(70, 175);
    }

    // The text is centred on its anchor by the bounding-rectangle width and stands on the baseline
    // ty + h div 4. With every other element transparent the dark pixels are the numerals alone,
    // and around the anchor they must be exactly those of the text drawn there on its own.
    void rakamlar() {
        QFETCH(QString, stil);
        QFETCH(int, konum);
        QFETCH(QString, metin);
        QFETCH(QPoint, capa);

        QCOMPARE(saat::kadran_etiketi(stil, konum), metin);
        const QImage resim = ciz({yok, yok, yok, yok, saat::TamSaat, stil});

        QImage tek(350, 350, QImage::Format_RGB32);
        tek.fill(Qt::white);
        {
            QPainter painter(&tek);
            painter.setRenderHint(QPainter::Antialiasing);
            QFont yazi = painter.font();
            yazi.setBold(true);
            yazi.setPointSize(10);
            painter.setFont(yazi);
            const QRect kutu = painter.fontMetrics().boundingRect(metin);
            painter.drawText(capa.x() - kutu.width() / 2, capa.y() + kutu.height() / 4, metin);
        }

        const QRect komsuluk(capa - QPoint(22, 22), QSize(45, 45));
        const QRect murekkep = kaplanan(resim, komsuluk, Qt::black);
        QVERIFY(!murekkep.isEmpty());
        QCOMPARE(murekkep, kaplanan(tek, komsuluk, Qt::black));
        for (int y = komsuluk.top(); y <= komsuluk.bottom(); ++y)
            for (int x = komsuluk.left(); x <= komsuluk.right(); ++x)
                QCOMPARE(qGray(resim.pixel(x, y)) < 160, qGray(tek.pixel(x, y)) < 160);
    }

    void rakamsiz_yalniz_cizgi_ve_akrep_yelkovan() {
        const QImage resim = ciz({yok, yok, yok, yok, saat::TamSaat, saat::Rakamsiz});
        const QColor acik_gri(QStringLiteral("#d3d3d3"));
        int koyu = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                koyu += qGray(resim.pixel(x, y)) < 160;
        QCOMPARE(koyu, 0);
        // The small ticks stay: the one at 1 minute past crosses (300, 188).
        QVERIFY(!kaplanan(resim, QRect(296, 185, 10, 5), acik_gri).isEmpty());
    }

    // All colours at once: each element shows in its own colour where it is not overdrawn.
    void renkler_kendi_ogelerinde_data() {
        QTest::addColumn<QPoint>("nokta");
        QTest::addColumn<QString>("beklenen");

        QTest::newRow("hour hand beside the minute hand") << QPoint(171, 120) << "#00ffff";
        QTest::newRow("minute hand above the hour hand") << QPoint(175, 80) << "#ff0000";
        QTest::newRow("minute hand over the hour hand") << QPoint(175, 120) << "#ff0000";
        QTest::newRow("dial between two ticks") << QPoint(304, 181) << "#00ff00";
        QTest::newRow("five-minute tick at 3") << QPoint(297, 175) << "#0000ff";
        QTest::newRow("tick over the dial") << QPoint(303, 175) << "#0000ff";
        QTest::newRow("outside the dial") << QPoint(320, 175) << "#ffffff";
    }

    void renkler_kendi_ogelerinde() {
        QFETCH(QPoint, nokta);
        QFETCH(QString, beklenen);

        const QImage resim =
            ciz({QColor(QStringLiteral("#00ffff")), QColor(QStringLiteral("#ff0000")),
                 QColor(QStringLiteral("#00ff00")), QColor(QStringLiteral("#0000ff")),
                 saat::TamSaat, saat::NormalRakam});
        QCOMPARE(QColor(resim.pixel(nokta)).name(), beklenen);
    }

    // "Dakikalı Rakam": the hour hand reaches half the radius (65 px) and the minute hand 0.85 of
    // it (110 px), as on the sheet; the minute numbers stand beyond the dial in the tick colour,
    // inside the frame.
    void dakikali_rakam_data() {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QPoint>("son");
        QTest::addColumn<int>("kalinlik");
        QTest::addColumn<QRect>("bolge"); // where to look: the minute hand's tip lies beyond the
                                          // black "9" it is drawn over
        QTest::newRow("hour hand")
            << "akrep" << saat::TamSaat << QPoint(175, 110) << 10 << QRect(150, 90, 50, 100);
        QTest::newRow("minute hand")
            << "yelkovan" << saat::CeyrekKala << QPoint(64, 175) << 6 << QRect(50, 160, 15, 30);
    }

    void dakikali_rakam() {
        QFETCH(QString, oge);
        QFETCH(QString, tur);
        QFETCH(QPoint, son);
        QFETCH(int, kalinlik);
        QFETCH(QRect, bolge);
        const QColor renk(QStringLiteral("#ff0000"));
        OnizlemeTasarimi tasarim{yok, yok, yok, yok, tur, saat::DakikaliRakam};
        (oge == QLatin1String("akrep") ? tasarim.akrep : tasarim.yelkovan) = renk;
        const QRect beklenen = cizgi_pikselleri(QPoint(175, 175), son, kalinlik) & bolge;
        QCOMPARE(kaplanan(ciz(tasarim), bolge, renk), beklenen);
    }

    void dakika_sayilari_kadranin_disinda() {
        const QColor mavi(QStringLiteral("#0000ff"));
        // Around 15 (3 o'clock), 30 (6), 45 (9) and 60 (12), about 151 px from the centre.
        const QList<QRect> yerler{QRect(314, 165, 24, 20), QRect(165, 314, 20, 24),
                                  QRect(12, 165, 24, 20), QRect(165, 12, 20, 24)};
        for (const QString &stil : {saat::DakikaliRakam, saat::NormalRakam}) {
            const QImage resim = ciz({yok, yok, yok, mavi, saat::TamSaat, stil});
            for (const QRect &yer : yerler)
                QCOMPARE(kaplanan(resim, yer, mavi).isValid(), stil == saat::DakikaliRakam);
        }
    }

    void rakamlar_onde_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("stil");
        QTest::addColumn<bool>("onde");
        for (const QString &tur : saat::turler())
            for (const QString &stil : {saat::NormalRakam, saat::RomenRakami, saat::DakikaliRakam})
                QTest::addRow("%s, %s", qPrintable(tur), qPrintable(stil)) << tur << stil << true;
        QTest::newRow("behind: the minute hand over the 12")
            << saat::TamSaat << saat::NormalRakam << false;
        QTest::newRow("behind: the minute hand over the IX")
            << saat::CeyrekKala << saat::RomenRakami << false;
    }

    // "Rakamlar Önde": inside the ink of every numeral and minute number, found on the face drawn
    // without hands, only that number and the paper show, in colour and in black and white. Behind
    // the hands, as before, the minute hand shows there.
    void rakamlar_onde() {
        QFETCH(QString, tur);
        QFETCH(QString, stil);
        QFETCH(bool, onde);
        const QColor yesil(0, 0xa0, 0);
        const OnizlemeTasarimi renkli{QColor(Qt::red),
                                      QColor(Qt::blue),
                                      QColor(0x09, 0x93, 0x69),
                                      yesil,
                                      tur,
                                      stil,
                                      false,
                                      onde};
        OnizlemeTasarimi gri = renkli;
        gri.siyah_beyaz = true;
        OnizlemeTasarimi elsiz = renkli;
        elsiz.akrep = elsiz.yelkovan = yok;
        elsiz.rakamlar_onde = true;

        const QImage ornek = ciz(elsiz);
        const QImage renkli_resim = ciz(renkli);
        const QImage gri_resim = ciz(gri);
        const QList<QRect> rakamlar = sayi_murekkepleri(ornek, Qt::black, false);
        const QList<QRect> dakikalar = sayi_murekkepleri(ornek, yesil, true);
        QCOMPARE(rakamlar.size(), 12);
        QCOMPARE(dakikalar.size(), saat::dakikali(stil) ? 12 : 0);

        int renkte = 0;
        int gride = 0;
        const auto say = [&](const QList<QRect> &kutular, const QColor &renk) {
            for (const QRect &kutu : kutular)
                for (int y = kutu.top(); y <= kutu.bottom(); ++y)
                    for (int x = kutu.left(); x <= kutu.right(); ++x) {
                        renkte += !murekkep::ortusme(renkli_resim.pixel(x, y), renk);
                        gride += std::abs(murekkep::miktar(gri_resim.pixel(x, y)) -
                                          murekkep::miktar(ornek.pixel(x, y))) > murekkep::Pay;
                    }
        };
        say(rakamlar, Qt::black);
        say(dakikalar, yesil);
        QCOMPARE(renkte == 0, onde);
        QCOMPARE(gride == 0, onde);
    }

    // A black-and-white print's preview: the coloured design in greys only, the frame and hands
    // black and the ticks dark grey as on the paper.
    void siyah_beyaz_yalniz_gri() {
        OnizlemeTasarimi tasarim{QColor(QStringLiteral("#00ffff")),
                                 QColor(QStringLiteral("#ff0000")),
                                 QColor(QStringLiteral("#00ff00")),
                                 QColor(QStringLiteral("#0000ff")),
                                 saat::TamSaat,
                                 saat::DakikaliRakam};
        tasarim.siyah_beyaz = true;
        const QImage resim = ciz(tasarim);
        const std::optional<QPoint> renkli = renkli_piksel(resim);
        QVERIFY2(!renkli, qPrintable(QStringLiteral("a colour at %1, %2")
                                         .arg(renkli ? renkli->x() : 0)
                                         .arg(renkli ? renkli->y() : 0)));
        QCOMPARE(QColor(resim.pixel(171, 120)).name(), QStringLiteral("#000000")); // hour hand
        QCOMPARE(QColor(resim.pixel(304, 181)).name(), QStringLiteral("#000000")); // frame
        QCOMPARE(QColor(resim.pixel(297, 175)).name(), gri::Koyu.name());          // tick at 3
    }
};

QTEST_MAIN(TestSaatCizimi)
#include "tst_saat_cizimi.moc"
