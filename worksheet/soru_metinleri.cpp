/*
 * Chooses the wording of a question from its exercise definition: digits or words, twelve or
 * twenty-four hours, span forwards or backwards. The given digits and the key's digits share
 * bicimi, so both use the same clock format.
 */
#include "soru_metinleri.h"

namespace soru_metni {

Bicim bicimi(const etkinlik::TekSaat &tanim) {
    return tanim.yirmi_dort_saat ? Bicim::YirmiDortSaat : Bicim::OnIkiSaat;
}

QString verilen(GunVakti vakit, const etkinlik::TekSaat &tanim) {
    switch (tanim.alt) {
    case etkinlik::Alt::Rakam:
        return rakamla(vakit, bicimi(tanim));
    case etkinlik::Alt::Okunus:
        return okunus(vakit);
    default:
        return {};
    }
}

QString cevap_rakami(GunVakti vakit, const etkinlik::TekSaat &tanim) {
    return rakamla(vakit, bicimi(tanim));
}

QString cevap_okunusu(GunVakti vakit, const etkinlik::TekSaat &tanim) {
    // Unlike the words in verilen, these name the part of the day when the exercise uses
    // twenty-four hours.
    return okunus(vakit, tanim.yirmi_dort_saat ? GunBolumu::Soylenir : GunBolumu::Soylenmez);
}

// The time is first reduced to what the dial shows: 15:20 gives 03:20 and 15:20.
std::array<GunVakti, 2> gun_vakitleri(GunVakti vakit) {
    // The face shows a morning time; the afternoon one is twelve hours on.
    const GunVakti sabah = GunVakti::kadrandan(vakit.kadran_saati(), vakit.dakikasi());
    return {sabah, sabah.oniki_saat_sonra()};
}

QString verilen_sure(const Soru &soru, const etkinlik::IkiSaat &tanim) {
    // A given start counts forwards to the end (sonra); otherwise the span counts back from the
    // end (önce).
    return surenin_yazilisi(soru.sure) + (tanim.verilen == etkinlik::Verilen::Baslangic
                                              ? QStringLiteral(" sonra")
                                              : QStringLiteral(" önce"));
}

QString eslesen(GunVakti vakit, const etkinlik::Eslestirme &tanim) {
    return tanim.okunusla ? okunus(vakit) : rakamla(vakit);
}

} // namespace soru_metni
