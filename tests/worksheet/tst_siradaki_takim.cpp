// The owner of the next set: describing it draws nothing, and every draw from its generator moves
// the set on exactly as the plain generator would, and says so.

#include "cikti_secenekleri.h"
#include "kagit_takimi.h"
#include "saat_turleri.h"
#include "siradaki_takim.h"

#include <QSignalSpy>
#include <QTest>

#include <tuple>

namespace {

constexpr quint32 Tohum = 7;

const QDateTime An(QDate(2025, 3, 7), QTime(9, 45, 12));

// What the write makes of each document: its kind, its group and its questions.
using Ozet = QList<std::tuple<BelgeTuru, QString, QList<Soru>>>;

Ozet ozet(const std::vector<BelgeTanimi> &belgeler) {
    Ozet sonuc;
    for (const BelgeTanimi &b : belgeler)
        sonuc.append({b.tur, b.grup, b.sorular});
    return sonuc;
}

// Two groups and the class list in a file of its own: every kind of document.
CalismaAyarlari iki_grup() {
    CalismaAyarlari a = varsayilan_ayarlar();
    a.grup_sayisi = 2;
    a.sinif_listesi = sinif_listesi::AyriDosyada;
    return a;
}

// The set a write of `a` plans with `rastgele`, drawing from it.
Ozet planla(const CalismaAyarlari &a, QRandomGenerator &rastgele) {
    QStringList uyarilar;
    return ozet(takim_belgeleri(ortak_tanim(a, An, varsayilan_yazi_tipi_adaylari(), uyarilar),
                                rastgele, a.grup_sayisi, true));
}

Ozet siradaki(const SiradakiTakim &takim, const CalismaAyarlari &a) {
    QStringList uyarilar;
    return ozet(takim.belgeler(a, An, uyarilar));
}

enum class Cekilis { Al, Ilerle, Sec, YeniUretec };

} // namespace

Q_DECLARE_METATYPE(Cekilis)

class TstSiradakiTakim : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each group's sheet and key, then the class list, with a copy of the generator: asking
    // twice gives the same set, and no signal.
    void belgeler_areTheNextWritesSetAndDrawNothing() {
        SiradakiTakim takim{QRandomGenerator(Tohum)};
        QSignalSpy degisiklikler(&takim, &SiradakiTakim::degisti);
        const Ozet ilk = siradaki(takim, iki_grup());
        QRandomGenerator rastgele(Tohum);
        QCOMPARE(ilk, planla(iki_grup(), rastgele));
        QCOMPARE(siradaki(takim, iki_grup()), ilk);
        QCOMPARE(degisiklikler.count(), 0);

        QList<std::pair<BelgeTuru, QString>> belgeler;
        for (const auto &[tur, grup, sorular] : ilk)
            belgeler.append({tur, grup});
        QCOMPARE(belgeler, (QList<std::pair<BelgeTuru, QString>>{
                               {BelgeTuru::Kagit, QStringLiteral("A")},
                               {BelgeTuru::Anahtar, QStringLiteral("A")},
                               {BelgeTuru::Kagit, QStringLiteral("B")},
                               {BelgeTuru::Anahtar, QStringLiteral("B")},
                               {BelgeTuru::SinifListesi, QString()},
                           }));
    }

    void her_cekilis_takimi_degistirir_data() {
        QTest::addColumn<Cekilis>("cekilis");
        QTest::newRow("a write takes the set") << Cekilis::Al;
        QTest::newRow("other times without writing") << Cekilis::Ilerle;
        QTest::newRow("a random clock type") << Cekilis::Sec;
        QTest::newRow("another generator") << Cekilis::YeniUretec;
    }

    // The set after a draw is the one the plain generator gives after the same draw, and the
    // owner says once that the set changed.
    void her_cekilis_takimi_degistirir() {
        QFETCH(Cekilis, cekilis);
        const CalismaAyarlari a = iki_grup();
        SiradakiTakim takim{QRandomGenerator(Tohum)};
        QRandomGenerator rastgele(Tohum);
        const Ozet onceki = siradaki(takim, a);
        QSignalSpy degisiklikler(&takim, &SiradakiTakim::degisti);
        QStringList uyarilar;
        switch (cekilis) {
        case Cekilis::Al:
            QCOMPARE(ozet(takim.al(a, An, uyarilar)), planla(a, rastgele));
            break;
        case Cekilis::Ilerle:
            takim.ilerle(a);
            planla(a, rastgele);
            break;
        case Cekilis::Sec:
            QCOMPARE(takim.sec(int(saat::turler().size())),
                     int(rastgele.bounded(int(saat::turler().size()))));
            break;
        case Cekilis::YeniUretec:
            takim.uretec_ayarla(QRandomGenerator(99));
            rastgele = QRandomGenerator(99);
            break;
        }
        QCOMPARE(degisiklikler.count(), 1);
        const Ozet sonraki = siradaki(takim, a);
        QCOMPARE(sonraki, planla(a, rastgele));
        QVERIFY(sonraki != onceki);
    }
};

QTEST_MAIN(TstSiradakiTakim)
#include "tst_siradaki_takim.moc"
