/*
 * Turns a list of sections into compact JSON text and back, driven by one table that pairs each
 * field name with a member pointer. std::visit opens the pointer, and the member's type picks the
 * jsona() or jsondan() overload, so writing and reading share the same names. A member of a new
 * type needs both overloads and a place in BolumAlani.
 */
#include "bolum_kaydi.h"

#include "bolumler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <variant>

namespace {

using BolumAlani = std::variant<QString Bolum::*, int Bolum::*, QStringList Bolum::*>;

// Each field of a stored section by its name; a new one is one more line here.
const std::pair<QLatin1StringView, BolumAlani> alanlar[] = {
    {QLatin1StringView("etkinlik"), &Bolum::etkinlik},
    {QLatin1StringView("saat_sayisi"), &Bolum::saat_sayisi},
    {QLatin1StringView("saat_turu"), &Bolum::saat_turu},
    {QLatin1StringView("soru_koku"), &Bolum::soru_koku},
    {QLatin1StringView("birlikte_turler"), &Bolum::birlikte_turler},
    {QLatin1StringView("saat_kaynagi"), &Bolum::saat_kaynagi},
    {QLatin1StringView("saatlerim"), &Bolum::saatlerim},
};

QJsonValue jsona(const QString &deger) {
    return deger;
}

QJsonValue jsona(int deger) {
    return deger;
}

QJsonValue jsona(const QStringList &deger) {
    return QJsonArray::fromStringList(deger);
}

// A value of another JSON type leaves the field as it was.
void jsondan(const QJsonValue &v, QString &deger) {
    deger = v.toString(deger);
}

void jsondan(const QJsonValue &v, int &deger) {
    // A text such as "5" or a fraction such as 2.5 also keeps the old number.
    deger = v.toInt(deger);
}

void jsondan(const QJsonValue &v, QStringList &deger) {
    if (!v.isArray())
        return;
    // The list still holds the default section's elements, and the stored ones would otherwise be
    // added after them.
    deger.clear();
    for (const QJsonValue &oge : v.toArray())
        deger << oge.toString();
}

} // namespace

QString bolumleri_yaz(const QList<Bolum> &bolumler) {
    QJsonArray dizi;
    for (const Bolum &b : bolumler) {
        QJsonObject nesne;
        for (const auto &[ad, alan] : alanlar)
            std::visit([&](auto uye) { nesne.insert(ad, jsona(b.*uye)); }, alan);
        dizi << nesne;
    }
    return QString::fromUtf8(QJsonDocument(dizi).toJson(QJsonDocument::Compact));
}

QList<Bolum> bolumleri_oku(const QString &metin) {
    // Each section starts as a copy of this one, so [{"saat_sayisi": 4}] gives one section with 4
    // and the defaults elsewhere. An element that is no object gives a section of defaults alone.
    const Bolum ilk = bolum::al(varsayilan_ayarlar(), 0);
    QList<Bolum> bolumler;
    for (const QJsonValue &oge : QJsonDocument::fromJson(metin.toUtf8()).array()) {
        const QJsonObject nesne = oge.toObject();
        Bolum b = ilk;
        for (const auto &[ad, alan] : alanlar)
            if (nesne.contains(ad))
                std::visit([&](auto uye) { jsondan(nesne.value(ad), b.*uye); }, alan);
        bolumler << b;
    }
    return bolumler;
}
