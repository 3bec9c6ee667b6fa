#include "yazi_tipi_kaydi.h"

#include <QHash>

namespace yazi_tipi {

namespace {

struct Kayit {
    QString aile;
    QFont::Weight kalinlik;
    QString dosya;
};

// Lives for the run: once registered, a name stays usable by every later worksheet.
QHash<QString, Kayit> &kayitlar() {
    static QHash<QString, Kayit> tablo;
    return tablo;
}

} // namespace

void kaydet(const QString &ad, const QString &aile, QFont::Weight kalinlik, const QString &dosya) {
    kayitlar().insert(ad, Kayit{aile, kalinlik, dosya});
}

bool kayitli_mi(const QString &ad) {
    return kayitlar().contains(ad);
}

QString dosyasi(const QString &ad) {
    return kayitlar().value(ad).dosya;
}

QFont font(const QString &ad, double punto) {
    QFont f;
    const auto bulunan = kayitlar().constFind(ad);
    if (bulunan != kayitlar().cend()) {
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
