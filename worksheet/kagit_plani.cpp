/*
 * Plans the questions of a sheet, or of several groups' sheets, before drawing. The teacher's own
 * readable times go to saatlerimle_planla; otherwise planla walks one hour pool, takes an hour and
 * a minute for each clock, and lets SoruKur turn that time into the question the exercise asks
 * for. Matching pages get their rows shuffled as soon as they are full. Everything draws from the
 * one generator passed in, so the order of the draws decides the sheet: moving a draw changes what
 * the same seed gives.
 */
#include "kagit_plani.h"

#include "etkinlikler.h"
#include "saat_havuzu.h"
#include "saat_turleri.h"
#include "saatlerim_plani.h"
#include "sayfa_duzeni.h"
#include "tur_dagilimi.h"

#include <optional>
#include <utility>
#include <variant>

int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele) {
    const saat::TurKurali &k = saat::kurali(saat_turu);
    // A negative sabit_dakika means the type has no fixed minute. A fixed one returns before the
    // generator is touched.
    if (k.sabit_dakika >= 0)
        return k.sabit_dakika;
    // With a step of 5, bounded(12) gives 0 to 11 and so the minutes 0 to 55; 60 itself cannot
    // come up.
    return int(rastgele.bounded(60 / k.dakika_adimi)) * k.dakika_adimi;
}

int sure_sec(const QString &saat_turu, QRandomGenerator &rastgele) {
    const saat::TurKurali &k = saat::kurali(saat_turu);
    // The 1 + keeps a span from being zero: a step of 5 and a longest span of 175 draw 1 to 35
    // steps, 5 to 175 minutes.
    return k.sure_adimi * (1 + int(rastgele.bounded(k.en_uzun_sure / k.sure_adimi)));
}

namespace {

// Kept apart from the hour order in the settings, because further groups start shuffled even when
// the teacher chose hours in order.
enum class Havuz { Sirali, Karisik };

// The next clock's time from the pool and the clock type.
GunVakti siradaki_vakit(const SaatHavuzu &havuz, const QString &saat_turu,
                        QRandomGenerator &rastgele) {
    return GunVakti::kadrandan(havuz.siradaki(), dakika_sec(saat_turu, rastgele));
}

// What the kind adds to a question whose given clock shows `verilen`, of clock type `tur`.
struct SoruKur {
    // Held by reference, so a SoruKur must not outlive the turn of planla's loop that builds it.
    const QString &tur;
    QRandomGenerator &rastgele;
    GunVakti verilen;

    Soru operator()(const etkinlik::TekSaat &t) const {
        // The coin is tossed only for a 24-hour exercise; other one-clock sheets use up no draw
        // here.
        const GunVakti vakit =
            t.yirmi_dort_saat && rastgele.bounded(2) == 1 ? verilen.oniki_saat_sonra() : verilen;
        return {vakit, vakit, 0, 0};
    }
    Soru operator()(const etkinlik::IkiSaat &t) const {
        // The drawn time belongs to the clock the pupil is given, and the other is reached from
        // it: with 3:00 and 30 minutes, a given start ends at 3:30 and a given end started at
        // 2:30.
        Soru soru{verilen, verilen, sure_sec(tur, rastgele), 0};
        if (t.verilen == etkinlik::Verilen::Baslangic)
            soru.bitis = verilen.ilerlet(soru.sure);
        else
            soru.baslangic = verilen.ilerlet(-soru.sure);
        return soru;
    }
    // The row stays 0 until satirlari_karistir deals out the full page.
    Soru operator()(const etkinlik::Eslestirme &) const { return {verilen, verilen, 0, 0}; }
};

// A matching page's times are all different: a time already on the page is drawn again from the
// next hour of the pool.
bool sayfada_var(const QList<Soru> &sorular, qsizetype sayfa_basi, GunVakti vakit) {
    // Only the current page is searched, so a time may come back on a later page.
    for (qsizetype i = sayfa_basi; i < sorular.size(); ++i)
        if (sorular[i].baslangic == vakit)
            return true;
    return false;
}

} // namespace

void satirlari_karistir(QList<Soru> &sorular, qsizetype bas, qsizetype son,
                        QRandomGenerator &rastgele) {
    const int adet = int(son - bas);
    QList<int> sira(adet);
    bool kendi_satirinda = true;
    // An order with any time in its own row is thrown away whole and drawn again, which keeps the
    // remaining orders equally likely. Of two rows only the swap passes; a single row has no other
    // place, so the adet > 1 test lets it through.
    while (kendi_satirinda) {
        for (int i = 0; i < adet; ++i)
            sira[i] = i;
        karistir(sira, rastgele);
        kendi_satirinda = false;
        for (int i = 0; i < adet && adet > 1; ++i)
            kendi_satirinda = kendi_satirinda || sira[i] == i;
    }
    // Rows count from the top of the page, not from the start of the list.
    for (int i = 0; i < adet; ++i)
        sorular[bas + i].eslesen_satir = sira[i];
}

namespace {

QList<Soru> planla(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele, Havuz baslangic) {
    const etkinlik::Tanim &e = etkinlik::tanimi(ayarlar.etkinlik);
    const auto *eslestirme = std::get_if<etkinlik::Eslestirme>(&e.tur);
    const int toplam = qBound(1, ayarlar.saat_sayisi, 50);
    QList<Soru> sorular;
    sorular.reserve(toplam);
    SaatHavuzu havuz;
    if (baslangic == Havuz::Karisik)
        havuz.karistir(rastgele);
    // Shared out after the pool's first shuffle and before any minute is drawn.
    const QStringList turler =
        turleri_dagit(saat::sorulacak_turler(ayarlar.saat_turu, ayarlar.birlikte_turler), toplam,
                      ayarlar.saat_sirasi == duzen::Karisik, rastgele);
    const QList<int> sayfalar = eslestirme ? etkinlik::Eslestirme::sayfalar(toplam) : QList<int>();
    qsizetype sayfa_basi = 0;
    int sayfa = 0;
    for (int i = 0; i < toplam; ++i) {
        const QString &tur = turler.at(i);
        GunVakti verilen = siradaki_vakit(havuz, tur, rastgele);
        // The pool has to move on before the new try: a type with a fixed minute would give the
        // same time again from the same hour.
        while (eslestirme && sayfada_var(sorular, sayfa_basi, verilen)) {
            havuz.ilerle(rastgele);
            verilen = siradaki_vakit(havuz, tur, rastgele);
        }
        sorular << std::visit(SoruKur{tur, rastgele, verilen}, e.tur);
        havuz.ilerle(rastgele);
        // The page counts must add up to toplam, or the last page would never be shuffled. Testing
        // eslestirme first also keeps the empty list of other exercises from being indexed.
        if (eslestirme && sorular.size() - sayfa_basi == sayfalar[sayfa]) {
            satirlari_karistir(sorular, sayfa_basi, sorular.size(), rastgele);
            sayfa_basi = sorular.size();
            ++sayfa;
        }
    }
    return sorular;
}

// Her own times, when she asked for them and they can be read; the write and the screen refuse
// an unreadable entry before any plan is made.
std::optional<QList<saatlerim::Vakit>> okunan_saatler(const CalismaAyarlari &ayarlar) {
    const std::optional<saatlerim::Okuma> okuma = saatlerim::ayarlardan(ayarlar);
    if (!okuma || !okuma->hata.isEmpty())
        return std::nullopt;
    return okuma->vakitler;
}

} // namespace

QList<Soru> sorulari_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele) {
    if (const std::optional<QList<saatlerim::Vakit>> kendi = okunan_saatler(ayarlar))
        return saatlerimle_planla(ayarlar, *kendi, 1, rastgele).first();
    return planla(ayarlar, rastgele,
                  ayarlar.saat_sirasi == duzen::Karisik ? Havuz::Karisik : Havuz::Sirali);
}

QList<QList<Soru>> gruplari_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                    QRandomGenerator &rastgele) {
    const int adet = qBound(1, grup_sayisi, grup::EnFazla);
    if (const std::optional<QList<saatlerim::Vakit>> kendi = okunan_saatler(ayarlar))
        return saatlerimle_planla(ayarlar, *kendi, adet, rastgele);
    // Own times have returned above, so this plans a random sheet in the teacher's chosen hour
    // order.
    QList<QList<Soru>> gruplar{sorulari_belirle(ayarlar, rastgele)};
    while (gruplar.size() < adet) {
        // Even one "Tam Saat" clock has twelve possible sheets, more than there are groups, so
        // a new sequence always turns up.
        QList<Soru> sorular = planla(ayarlar, rastgele, Havuz::Karisik);
        // Sheets are compared question by question, in order and with their matching rows, so the
        // same times in another order count as a different sheet.
        if (!gruplar.contains(sorular))
            gruplar << std::move(sorular);
    }
    return gruplar;
}
