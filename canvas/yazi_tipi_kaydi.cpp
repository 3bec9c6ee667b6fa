#include "yazi_tipi_kaydi.h"

namespace yazi_tipi {

namespace {

// Lives for the run: once registered, a name stays usable by every later document.
QHash<QString, Kayit> &kayitlar() {
    static QHash<QString, Kayit> tablo;
    return tablo;
}

} // namespace

void kaydet(const QString &ad, const QString &aile, QFont::Weight kalinlik, const QString &dosya) {
    kayitlar().insert(ad, Kayit{aile, kalinlik, dosya});
}

Tablo tablo() {
    Tablo t;
    t.kayitlar = kayitlar();
    return t;
}

bool kayitli_mi(const QString &ad) {
    return kayitlar().contains(ad);
}

QString dosyasi(const QString &ad) {
    return kayitlar().value(ad).dosya;
}

QFont Tablo::font(const QString &ad, double punto) const {
    QFont f;
    const auto bulunan = kayitlar.constFind(ad);
    if (bulunan != kayitlar.cend()) {
        f = QFont(bulunan->aile);
        f.setWeight(bulunan->kalinlik);
    } else {
        // Helvetica is rarely installed as such; Qt's matching picks the system's
        // look-alike, which is embedded like any TrueType face.
        f = QFont(Helvetica);
        f.setStyleHint(QFont::Helvetica);
        f.setWeight(ad == HelveticaBold ? QFont::Bold : QFont::Normal);
    }
    f.setPointSizeF(punto);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace yazi_tipi
