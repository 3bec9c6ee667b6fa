#include "kagit_plani.h"

#include "etkinlikler.h"
#include "saat_havuzu.h"
#include "saat_turleri.h"
#include "sayfa_duzeni.h"

int dakika_sec(const QString &saat_turu, QRandomGenerator &rastgele) {
    if (saat_turu == saat::TamSaat)
        return 0;
    if (saat_turu == saat::CeyrekGece)
        return 15;
    if (saat_turu == saat::Yarim)
        return 30;
    if (saat_turu == saat::CeyrekKala)
        return 45;
    if (saat_turu == saat::BesinKatlari)
        return int(rastgele.bounded(12)) * 5;
    return int(rastgele.bounded(60));
}

int sure_sec(const QString &saat_turu, QRandomGenerator &rastgele) {
    struct Aralik {
        int adim;
        int en_cok;
    };
    Aralik a{1, 3 * 60 + 59};
    if (saat_turu == saat::TamSaat)
        a = {60, 5 * 60};
    else if (saat_turu == saat::Yarim)
        a = {30, 3 * 60};
    else if (saat_turu == saat::CeyrekGece || saat_turu == saat::CeyrekKala)
        a = {15, 3 * 60};
    else if (saat_turu == saat::BesinKatlari)
        a = {5, 2 * 60 + 55};
    return a.adim * (1 + int(rastgele.bounded(a.en_cok / a.adim)));
}

SaatVakti ilerlet(SaatVakti vakit, int dakika) {
    constexpr int Kadran = 12 * 60;
    const int toplam = ((vakit.saat % 12) * 60 + vakit.dakika + dakika % Kadran + Kadran) % Kadran;
    const int saat = toplam / 60;
    return {saat == 0 ? 12 : saat, toplam % 60};
}

namespace {

enum class Havuz { Sirali, Karisik };

QList<Soru> planla(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele, Havuz baslangic) {
    const etkinlik::Tanim &e = etkinlik::tanimi(ayarlar.etkinlik);
    const int toplam = qBound(1, ayarlar.saat_sayisi, 50);
    QList<Soru> sorular;
    sorular.reserve(toplam);
    SaatHavuzu havuz;
    if (baslangic == Havuz::Karisik)
        havuz.karistir(rastgele);
    for (int i = 0; i < toplam; ++i) {
        SaatVakti verilen;
        verilen.saat = havuz.siradaki();
        verilen.dakika = dakika_sec(ayarlar.saat_turu, rastgele);
        Soru soru{verilen, verilen, 0};
        if (e.iki_saatli) {
            soru.sure = sure_sec(ayarlar.saat_turu, rastgele);
            if (e.verilen == etkinlik::Verilen::Baslangic)
                soru.bitis = ilerlet(verilen, soru.sure);
            else
                soru.baslangic = ilerlet(verilen, -soru.sure);
        }
        sorular << soru;
        havuz.ilerle(rastgele);
    }
    return sorular;
}

} // namespace

QList<Soru> sorulari_belirle(const CalismaAyarlari &ayarlar, QRandomGenerator &rastgele) {
    return planla(ayarlar, rastgele,
                  ayarlar.saat_sirasi == duzen::Karisik ? Havuz::Karisik : Havuz::Sirali);
}

QList<QList<Soru>> gruplari_belirle(const CalismaAyarlari &ayarlar, int grup_sayisi,
                                    QRandomGenerator &rastgele) {
    const int adet = qBound(1, grup_sayisi, grup::EnFazla);
    QList<QList<Soru>> gruplar{sorulari_belirle(ayarlar, rastgele)};
    while (gruplar.size() < adet) {
        // Even one "Tam Saat" clock has twelve possible sheets, more than there are groups, so
        // a new sequence always turns up.
        QList<Soru> sorular = planla(ayarlar, rastgele, Havuz::Karisik);
        if (!gruplar.contains(sorular))
            gruplar << std::move(sorular);
    }
    return gruplar;
}
