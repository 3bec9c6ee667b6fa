#include "yazi_tipi_kaydi.h"

#include <QHash>
#include <QMutex>

namespace yazi_tipi {

namespace {

struct Kayit {
    QString aile;
    QFont::Weight kalinlik;
    QString dosya;
};

struct Tablo {
    QMutex kilit;
    QHash<QString, Kayit> kayitlar;
    QStringList sira; // registration order, for a stable listing
};

Tablo &tablo() {
    static Tablo t;
    return t;
}

} // namespace

void kaydet(const QString &ad, const QString &aile, QFont::Weight kalinlik, const QString &dosya) {
    Tablo &t = tablo();
    QMutexLocker kilit(&t.kilit);
    if (!t.kayitlar.contains(ad))
        t.sira << ad;
    t.kayitlar.insert(ad, Kayit{aile, kalinlik, dosya});
}

bool kayitli_mi(const QString &ad) {
    Tablo &t = tablo();
    QMutexLocker kilit(&t.kilit);
    return t.kayitlar.contains(ad);
}

QStringList kayitli_adlar() {
    Tablo &t = tablo();
    QMutexLocker kilit(&t.kilit);
    return QStringList{Helvetica, HelveticaBold} + t.sira;
}

QString dosyasi(const QString &ad) {
    Tablo &t = tablo();
    QMutexLocker kilit(&t.kilit);
    return t.kayitlar.value(ad).dosya;
}

QFont font(const QString &ad, double punto) {
    QFont f;
    {
        Tablo &t = tablo();
        QMutexLocker kilit(&t.kilit);
        const auto bulunan = t.kayitlar.constFind(ad);
        if (bulunan != t.kayitlar.cend()) {
            f = QFont(bulunan->aile);
            f.setWeight(bulunan->kalinlik);
        } else {
            // Helvetica is rarely installed as such; Qt's matching picks the system's
            // look-alike, which is embedded like any TrueType face.
            f = QFont(Helvetica);
            f.setStyleHint(QFont::Helvetica);
            f.setWeight(ad == HelveticaBold ? QFont::Bold : QFont::Normal);
        }
    }
    f.setPointSizeF(punto);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace yazi_tipi
