#include "tasarim_bicimi.h"

#include "bolumler.h"
#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saat_turleri.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace tasarim_bicimi {

namespace {

const QString SurumAdi = QStringLiteral("surum");

// Where a reading stands: the place of its fields in the form ("" or "ek_bolumler[1]."), what the
// teacher is told after a field's name there (" (3. bölüm)"), and its position in a list.
struct Yer {
    QString on;
    QString ek;
    qsizetype sira = -1;
};

template <typename T> struct Ogesi { using Tur = T; };
template <typename T> struct Ogesi<QList<T>> { using Tur = T; };
template <typename T> constexpr bool liste_mi = false;
template <typename T> constexpr bool liste_mi<QList<T>> = true;

// Which values the program has an item for; of a list, which elements.
template <typename T> using Kural = bool (*)(const typename Ogesi<T>::Tur &);

// One field of a design or of a section: its name in the form, what the teacher calls it, and the
// writing and reading of its member.
template <typename Sahip> struct Alan {
    QString ad;
    QString etiket;
    std::function<QJsonValue(const Sahip &)> yaz;
    std::function<void(const QJsonValue &, Sahip &, Okuma &, const Yer &)> oku;
};

const QList<Alan<CalismaAyarlari>> &tasarim_alanlari();
const QList<Alan<Bolum>> &bolum_alanlari();

// A value as the teacher is told it: a text as it is, anything else as JSON.
QString metni(const QJsonValue &deger) {
    if (deger.isString())
        return deger.toString();
    const QByteArray json = QJsonDocument(QJsonArray{deger}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

std::optional<int> tamsayi(const QJsonValue &deger) {
    if (!deger.isDouble())
        return std::nullopt;
    const double sayi = deger.toDouble();
    if (sayi != std::trunc(sayi) || sayi < INT_MIN || sayi > INT_MAX)
        return std::nullopt;
    return int(sayi);
}

template <typename Sahip> QJsonObject nesne(const Sahip &sahip, const QList<Alan<Sahip>> &alanlar) {
    QJsonObject o;
    for (const Alan<Sahip> &alan : alanlar)
        o.insert(alan.ad, alan.yaz(sahip));
    return o;
}

// Sets what `o` holds of `alanlar`; the rest of `sahip` stays as it was.
template <typename Sahip>
void nesneden(const QJsonObject &o, const QList<Alan<Sahip>> &alanlar, Sahip &sahip, Okuma &okuma,
              const Yer &yer) {
    for (const Alan<Sahip> &alan : alanlar)
        if (const auto deger = o.constFind(alan.ad); deger != o.constEnd())
            alan.oku(*deger, sahip, okuma, yer);
}

template <typename Sahip>
void bilinmeyenleri_al(const QJsonObject &o, const QList<Alan<Sahip>> &alanlar, Okuma &okuma,
                       const Yer &yer, const QStringList &ayrica_bilinen = {}) {
    for (const QString &anahtar : o.keys()) {
        if (!ayrica_bilinen.contains(anahtar) &&
            std::none_of(alanlar.cbegin(), alanlar.cend(),
                         [&anahtar](const Alan<Sahip> &a) { return a.ad == anahtar; }))
            okuma.bilinmeyen << yer.on + anahtar;
    }
}

// A section lacking a field has what a fresh start's first section has: the design's field of
// that name in varsayilan_ayarlar().
const Bolum &varsayilan_bolum() {
    static const Bolum bolum = [] {
        Bolum b;
        Okuma yok_sayilan;
        nesneden(nesne(varsayilan_ayarlar(), tasarim_alanlari()), bolum_alanlari(), b, yok_sayilan,
                 {});
        return b;
    }();
    return bolum;
}

// The JSON form of each type a field or a list's element holds.
template <typename T> struct Bicim;

template <> struct Bicim<QString> {
    static QJsonValue yaz(const QString &metin) { return metin; }
    static std::optional<QString> oku(const QJsonValue &deger, Okuma &, const Yer &) {
        return deger.isString() ? std::optional(deger.toString()) : std::nullopt;
    }
};

template <> struct Bicim<int> {
    static QJsonValue yaz(int sayi) { return sayi; }
    static std::optional<int> oku(const QJsonValue &deger, Okuma &, const Yer &) {
        return tamsayi(deger);
    }
};

template <> struct Bicim<bool> {
    static QJsonValue yaz(bool evet) { return evet; }
    static std::optional<bool> oku(const QJsonValue &deger, Okuma &, const Yer &) {
        return deger.isBool() ? std::optional(deger.toBool()) : std::nullopt;
    }
};

template <> struct Bicim<Bolum> {
    static QJsonValue yaz(const Bolum &bolum) { return nesne(bolum, bolum_alanlari()); }
    static std::optional<Bolum> oku(const QJsonValue &deger, Okuma &okuma, const Yer &yer) {
        if (!deger.isObject())
            return std::nullopt;
        // The first section is the design's own fields, so element 0 is the second.
        const Yer icinde{yer.on, QStringLiteral(" (%1. bölüm)").arg(yer.sira + 2)};
        Bolum bolum = varsayilan_bolum();
        nesneden(deger.toObject(), bolum_alanlari(), bolum, okuma, icinde);
        bilinmeyenleri_al(deger.toObject(), bolum_alanlari(), okuma, icinde);
        return bolum;
    }
};

template <typename T> struct Bicim<QList<T>> {
    static QJsonValue yaz(const QList<T> &liste) {
        QJsonArray dizi;
        for (const T &oge : liste)
            dizi.append(Bicim<T>::yaz(oge));
        return dizi;
    }
};

// A field whose value must pass `kural` (any value when none); of a list, each element must, and
// the ones that do not are left out on their own.
template <typename Sahip, typename T>
Alan<Sahip> alan(const char *ad, T Sahip::*uye, const char *etiket, Kural<T> kural = nullptr) {
    const QString isim = QString::fromLatin1(ad);
    const QString etiketi = QString::fromUtf8(etiket);
    const auto gecer = [kural](const auto &deger) { return !kural || kural(deger); };
    return {isim, etiketi, [uye](const Sahip &sahip) { return Bicim<T>::yaz(sahip.*uye); },
            [=](const QJsonValue &deger, Sahip &sahip, Okuma &okuma, const Yer &yer) {
                const auto uygulanmadi = [&](const QString &yol, const QJsonValue &bu) {
                    okuma.uygulanmayan.append({yol, etiketi + yer.ek, metni(bu)});
                };
                const QString yol = yer.on + isim;
                if constexpr (liste_mi<T>) {
                    if (!deger.isArray())
                        return uygulanmadi(yol, deger);
                    const QJsonArray dizi = deger.toArray();
                    T liste;
                    for (qsizetype i = 0; i < dizi.size(); ++i) {
                        const QString oge_yolu = yol + QStringLiteral("[%1]").arg(i);
                        const auto oge = Bicim<typename Ogesi<T>::Tur>::oku(
                            dizi[i], okuma, {oge_yolu + QLatin1Char('.'), yer.ek, i});
                        if (oge && gecer(*oge))
                            liste.append(*oge);
                        else
                            uygulanmadi(oge_yolu, dizi[i]);
                    }
                    sahip.*uye = liste;
                } else {
                    const std::optional<T> okunan = Bicim<T>::oku(deger, okuma, yer);
                    if (okunan && gecer(*okunan))
                        sahip.*uye = *okunan;
                    else
                        uygulanmadi(yol, deger);
                }
            }};
}

template <const QStringList &(*Secenekler)()> bool secenek(const QString &metin) {
    return Secenekler().contains(metin);
}

template <int EnAz, int EnCok> bool aralikta(const int &sayi) {
    return sayi >= EnAz && sayi <= EnCok;
}

// Any name QColor reads, as the workbench takes it.
bool renk(const QString &ad) {
    return QColor(ad).isValid();
}

bool izgara(const int &saat_sayisi) {
    const QList<duzen::Izgara> &izgaralar = duzen::izgaralar();
    return std::any_of(izgaralar.cbegin(), izgaralar.cend(),
                       [saat_sayisi](const auto &i) { return i.saat_sayisi == saat_sayisi; });
}

const auto soru_sayisi = aralikta<1, bolum::EnFazlaSoru>;

// The fields of a design, each once; a new setting is one more line here. A name keeps its meaning
// for ever: a setting that changes what it holds takes a new name.
const QList<Alan<CalismaAyarlari>> &tasarim_alanlari() {
    using C = CalismaAyarlari;
    static const QList<Alan<C>> alanlar{
        alan("soru_koku", &C::soru_koku, "soru kökü"),
        alan("meb_not", &C::meb_not, "öğretmen notu"),
        alan("ogretmen", &C::ogretmen, "hazırlayan öğretmen"),
        alan("akrep_renk", &C::akrep_renk, "akrep rengi", renk),
        alan("yelkovan_renk", &C::yelkovan_renk, "yelkovan rengi", renk),
        alan("cerceve_renk", &C::cerceve_renk, "çerçeve rengi", renk),
        alan("dakika_renk", &C::dakika_renk, "dakika çizgileri rengi", renk),
        alan("saat_turu", &C::saat_turu, "saat türü", secenek<saat::turler>),
        alan("rakam_stili", &C::rakam_stili, "rakam stili", secenek<saat::rakam_stilleri>),
        alan("saat_sayisi", &C::saat_sayisi, "saat sayısı", soru_sayisi),
        alan("etkinlik", &C::etkinlik, "etkinlik", secenek<etkinlik::etkinlikler>),
        alan("grup_sayisi", &C::grup_sayisi, "grup sayısı", aralikta<1, grup::EnFazla>),
        alan("sayfadaki_saat", &C::sayfadaki_saat, "sayfadaki saat", izgara),
        alan("saat_sirasi", &C::saat_sirasi, "saat sırası", secenek<duzen::siralar>),
        alan("sinif_listesi", &C::sinif_listesi, "sınıf listesi",
             secenek<sinif_listesi::secenekler>),
        alan("baski", &C::baski, "baskı", secenek<baski::secenekler>),
        alan("birlikte_turler", &C::birlikte_turler, "birlikte sorulacak tür",
             secenek<saat::turler>),
        alan("rakamlar_onde", &C::rakamlar_onde, "rakamlar önde"),
        alan("saat_kaynagi", &C::saat_kaynagi, "saatler", secenek<saatlerim::kaynaklar>),
        alan("saatlerim", &C::saatlerim, "saatlerim"),
        alan("ek_bolumler", &C::ek_bolumler, "bölüm"),
    };
    return alanlar;
}

// The fields of sections 2-6, named as the design's fields they stand for in the first.
const QList<Alan<Bolum>> &bolum_alanlari() {
    using B = Bolum;
    static const QList<Alan<B>> alanlar{
        alan("etkinlik", &B::etkinlik, "etkinlik", secenek<etkinlik::etkinlikler>),
        alan("saat_sayisi", &B::saat_sayisi, "saat sayısı", soru_sayisi),
        alan("saat_turu", &B::saat_turu, "saat türü", secenek<saat::turler>),
        alan("soru_koku", &B::soru_koku, "soru kökü"),
        alan("birlikte_turler", &B::birlikte_turler, "birlikte sorulacak tür",
             secenek<saat::turler>),
        alan("saat_kaynagi", &B::saat_kaynagi, "saatler", secenek<saatlerim::kaynaklar>),
        alan("saatlerim", &B::saatlerim, "saatlerim"),
    };
    return alanlar;
}

QString json_metni(const QJsonValue &deger) {
    const QJsonDocument belge =
        deger.isArray() ? QJsonDocument(deger.toArray()) : QJsonDocument(deger.toObject());
    return QString::fromUtf8(belge.toJson(QJsonDocument::Compact));
}

} // namespace

QString bolumleri_yaz(const QList<Bolum> &bolumler) {
    return json_metni(Bicim<QList<Bolum>>::yaz(bolumler));
}

QList<Bolum> bolumleri_oku(const QString &metin) {
    CalismaAyarlari a;
    Okuma yok_sayilan;
    alan("ek_bolumler", &CalismaAyarlari::ek_bolumler, "bölüm")
        .oku(QJsonDocument::fromJson(metin.toUtf8()).array(), a, yok_sayilan, {});
    return a.ek_bolumler;
}

QString yaz(const CalismaAyarlari &tasarim) {
    QJsonObject o = nesne(tasarim, tasarim_alanlari());
    o.insert(SurumAdi, Surum);
    return json_metni(o);
}

std::optional<Okuma> oku(const QString &metin) {
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(metin.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return std::nullopt;
    const QJsonObject o = belge.object();
    const std::optional<int> surum = tamsayi(o.value(SurumAdi));
    if (!surum || *surum < 1)
        return std::nullopt;

    Okuma okuma{varsayilan_ayarlar(), *surum, {}, {}};
    nesneden(o, tasarim_alanlari(), okuma.ayarlar, okuma, {});
    bilinmeyenleri_al(o, tasarim_alanlari(), okuma, {}, {SurumAdi});
    return okuma;
}

} // namespace tasarim_bicimi
