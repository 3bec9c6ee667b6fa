/*
 * Plans sets of documents from one generator held as a member. A preview plans with a copy of it,
 * while taking a set, skipping one or picking a choice advances the member itself and then emits
 * degisti.
 */
#include "siradaki_takim.h"

#include "kagit_takimi.h"

#include <utility>

namespace {

std::vector<BelgeTanimi> planla(const BelgeTanimi &ortak, QRandomGenerator &rastgele) {
    return takim_belgeleri(ortak, rastgele, ortak.ayarlar.grup_sayisi, true);
}

} // namespace

SiradakiTakim::SiradakiTakim(QRandomGenerator rastgele, QObject *parent)
    : QObject(parent), rastgele(std::move(rastgele)) {}

std::vector<BelgeTanimi> SiradakiTakim::belgeler(const CalismaAyarlari &ayarlar,
                                                 const QDateTime &simdi, QStringList &uyarilar,
                                                 const QList<YaziTipiAdayi> &adaylar) const {
    // The draws advance only this copy, so al with the same arguments and an unchanged generator
    // starts from the same state.
    QRandomGenerator kopya = rastgele;
    return planla(ortak_tanim(ayarlar, simdi, adaylar, uyarilar), kopya);
}

std::vector<BelgeTanimi> SiradakiTakim::al(const CalismaAyarlari &ayarlar, const QDateTime &simdi,
                                           QStringList &uyarilar,
                                           const QList<YaziTipiAdayi> &adaylar) {
    std::vector<BelgeTanimi> takim =
        planla(ortak_tanim(ayarlar, simdi, adaylar, uyarilar), rastgele);
    // Emitted after the draws, so a directly connected slot that asks for belgeler already sees
    // the following set.
    Q_EMIT degisti();
    return takim;
}

void SiradakiTakim::ilerle(const CalismaAyarlari &ayarlar) {
    // The times alone decide the draws: fonts and date need not be made for them.
    BelgeTanimi ortak;
    ortak.ayarlar = ayarlar;
    planla(ortak, rastgele);
    Q_EMIT degisti();
}

int SiradakiTakim::sec(int adet) {
    // Gives 0 to adet - 1, so adet must be positive. The draw also shifts the times of the next
    // set.
    const int secilen = int(rastgele.bounded(adet));
    Q_EMIT degisti();
    return secilen;
}

void SiradakiTakim::uretec_ayarla(QRandomGenerator yeni) {
    rastgele = std::move(yeni);
    Q_EMIT degisti();
}
