/*
 * Turns the sheet among the documents into the board's list of questions and works out what each
 * one shows, asks and answers. tahta_sorulari picks the sheet and flattens its sections in order,
 * giving each question its section's settings. The methods of TahtaSorusu then branch on the kind
 * of activity found in those settings. kurulacak builds on kadranlar, so the clock to be set and
 * its answer come from the same entry.
 */
#include "tahta_sorulari.h"

#include "bolumler.h"
#include "bolumlu_sayfalar.h"
#include "etkinlikler.h"
#include "saat_okunusu.h"
#include "soru_metinleri.h"

#include <algorithm>
#include <variant>

namespace {

// Joins several lambdas into one overloaded callable for std::visit. A kind that no lambda accepts
// does not compile, so a new one has to be handled in each visit.
template <class... Ts> struct Ayir : Ts... { using Ts::operator()...; };

const etkinlik::Tur &turu(const TahtaSorusu &s) {
    return etkinlik::tanimi(s.ayarlar.etkinlik).tur;
}

// Each section's questions as the sheet lays them out.
QList<QList<Soru>> bolum_sorulari(const BelgeTanimi &kagit) {
    if (bolum::sayisi(kagit.ayarlar) == 1)
        return {kagit.sorular};
    QList<QList<Soru>> bolumler;
    for (const BolumDuzeni &b : bolumleri_yerlestir(kagit.ayarlar, kagit.sorular)) {
        QList<Soru> sorular;
        // Appends the questions of the row, not the row as one item: rows of 3, 3 and 2 become 8
        // questions in reading order.
        for (const QList<Soru> &satir : b.satirlar)
            sorular << satir;
        bolumler << sorular;
    }
    return bolumler;
}

} // namespace

// A clock is to be set exactly when its kind gives it no hands; a matching question has nothing to
// set.
QList<TahtaKadrani> TahtaSorusu::kadranlar() const {
    return std::visit(Ayir{[this](const etkinlik::TekSaat &t) {
                               return QList<TahtaKadrani>{{soru.baslangic, !t.ibreli, {}}};
                           },
                           [this](const etkinlik::IkiSaat &e) {
                               return QList<TahtaKadrani>{
                                   {soru.baslangic, !e.baslangic_ibreli, soru_metni::Baslangic},
                                   {soru.bitis, !e.bitis_ibreli, soru_metni::Bitis}};
                           },
                           [this](const etkinlik::Eslestirme &) {
                               return QList<TahtaKadrani>{{soru.baslangic, false, {}}};
                           }},
                      turu(*this));
}

QString TahtaSorusu::verilen() const {
    return std::visit(
        Ayir{[this](const etkinlik::TekSaat &t) { return soru_metni::verilen(soru.baslangic, t); },
             [this](const etkinlik::IkiSaat &e) {
                 // Where the duration is asked, showing it would give the answer away.
                 return e.sure_sorulur ? QString() : soru_metni::verilen_sure(soru, e);
             },
             [](const etkinlik::Eslestirme &) { return QString(); }},
        turu(*this));
}

QString TahtaSorusu::cevap() const {
    return std::visit(Ayir{[this](const etkinlik::TekSaat &t) {
                               if (t.alt == etkinlik::Alt::IkiKutu) {
                                   const auto vakitler = soru_metni::gun_vakitleri(soru.baslangic);
                                   return rakamla(vakitler[0], Bicim::YirmiDortSaat) +
                                          QStringLiteral(" ve ") +
                                          rakamla(vakitler[1], Bicim::YirmiDortSaat);
                               }
                               return soru_metni::cevap_rakami(soru.baslangic, t) +
                                      QLatin1Char('\n') +
                                      soru_metni::cevap_okunusu(soru.baslangic, t);
                           },
                           [this](const etkinlik::IkiSaat &e) {
                               if (e.sure_sorulur)
                                   return surenin_yazilisi(soru.sure);
                               // The answer is the clock that was not given: with hands on the
                               // start, the end.
                               return rakamla(e.baslangic_ibreli ? soru.bitis : soru.baslangic);
                           },
                           [this](const etkinlik::Eslestirme &m) {
                               return soru_metni::eslesen(soru.baslangic, m);
                           }},
                      turu(*this));
}

// The time of the first clock without hands. nullopt marks a reading question, for which the
// window turns off checking and the gears.
std::optional<GunVakti> TahtaSorusu::kurulacak() const {
    const QList<TahtaKadrani> saatler = kadranlar();
    const auto bos = std::find_if(saatler.cbegin(), saatler.cend(),
                                  [](const TahtaKadrani &k) { return k.kurulur; });
    if (bos == saatler.cend())
        return std::nullopt;
    return bos->vakit;
}

QList<TahtaSorusu> tahta_sorulari(const std::vector<BelgeTanimi> &belgeler) {
    const auto kagit = std::find_if(belgeler.cbegin(), belgeler.cend(),
                                    [](const BelgeTanimi &b) { return b.tur == BelgeTuru::Kagit; });
    // Without a sheet the list is empty, and the board has no step to show.
    if (kagit == belgeler.cend())
        return {};
    QList<TahtaSorusu> sorular;
    const QList<QList<Soru>> bolumler = bolum_sorulari(*kagit);
    // Section numbers rise along the list, as TahtaPenceresi::ac needs. Sections of 4 and 5
    // questions give 9 entries and, with the second section's own step, 10 steps. An empty section
    // adds no entry, so no step opens it.
    for (int b = 0; b < bolumler.size(); ++b)
        for (const Soru &soru : bolumler[b])
            sorular << TahtaSorusu{bolum::ayarlari(kagit->ayarlar, b), kagit->kayitlar, b, soru};
    return sorular;
}
