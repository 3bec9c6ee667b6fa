/*
 * Writes a worksheet at a fixed time with a seeded generator, then reads the PDF back so that its
 * text and geometry can be checked. The bytes and the parsed document are kept together: page
 * text, sorted into lines, feeds the phrase searches, while font descents are matched in the raw
 * bytes.
 */
#include "kagit_okuma.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kagit_okuma {

QDateTime sabit_an() {
    return QDateTime(QDate(2025, 3, 7), QTime(9, 45, 12));
}

YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum) {
    return yaz(ayarlar, ev, tohum, varsayilan_yazi_tipi_adaylari());
}

YazilanKagit yaz(const CalismaAyarlari &ayarlar, const QString &ev, quint32 tohum,
                 const QList<YaziTipiAdayi> &adaylar) {
    YazilanKagit k;
    QRandomGenerator rastgele(tohum);
    k.sonuc = calisma_kagidi_yaz(ayarlar, ev, sabit_an(), rastgele, adaylar);
    QFile dosya(k.sonuc.dosya_yolu);
    // When the write or the open fails, ham and belge stay empty and sonuc still carries the
    // outcome.
    if (k.sonuc.basarili() && dosya.open(QIODevice::ReadOnly)) {
        k.ham = dosya.readAll();
        k.belge = Poppler::Document::loadFromData(k.ham);
    }
    return k;
}

QList<Kelime> kelimeler(const Poppler::Page &sayfa) {
    QList<Kelime> sonuc;
    for (const auto &kutu : sayfa.textList())
        sonuc << Kelime{kutu->text(), kutu->boundingBox()};
    // Poppler's reading order may interleave separate blocks; line by line, left to right is
    // what a phrase search needs.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const Kelime &a, const Kelime &b) {
        // Rounding to hundredths puts bottoms of 70.001 and 70.004 both at 7000, so left decides;
        // comparing within a tolerance instead would not be a consistent sort order.
        const qint64 ya = qRound64(a.kutu.bottom() * 100);
        const qint64 yb = qRound64(b.kutu.bottom() * 100);
        return ya != yb ? ya < yb : a.kutu.left() < b.kutu.left();
    });
    return sonuc;
}

std::optional<QRectF> ifade_kutusu(const QList<Kelime> &kelimeler, const QString &ifade,
                                   int kacinci) {
    const QStringList parcalar = ifade.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + parcalar.size() <= kelimeler.size(); ++i) {
        bool uyuyor = true;
        QRectF kutu = kelimeler[i].kutu;
        for (qsizetype j = 0; j < parcalar.size() && uyuyor; ++j) {
            const Kelime &k = kelimeler[i + j];
            // The words must be consecutive and share a bottom edge, so a phrase broken across two
            // lines does not match.
            uyuyor = k.metin == parcalar[j] && qAbs(k.kutu.bottom() - kutu.bottom()) < 0.01;
            kutu = kutu.united(k.kutu);
        }
        // kacinci counts from zero and drops only on a full match: 1 skips the first occurrence
        // and returns the second.
        if (uyuyor && kacinci-- == 0)
            return kutu;
    }
    return std::nullopt;
}

QList<QRectF> ifade_kutulari(const QList<Kelime> &kelimeler, const QString &ifade) {
    QList<QRectF> kutular;
    // The number of boxes found so far is the index of the next occurrence; the first empty result
    // ends the loop.
    while (const auto kutu = ifade_kutusu(kelimeler, ifade, int(kutular.size())))
        kutular << *kutu;
    return kutular;
}

QString sayfa_metni(const Poppler::Page &sayfa) {
    QStringList metinler;
    for (const Kelime &k : kelimeler(sayfa))
        metinler << k.metin;
    return metinler.join(QLatin1Char(' '));
}

double alcalma(const QByteArray &ham, bool kalin) {
    // [^>]*? cannot cross the end of a dictionary, so a name is never paired with another font's
    // descent.
    static const QRegularExpression tanim(
        QStringLiteral(R"(/FontName\s*/(\S+)[^>]*?/Descent\s+(-?[0-9.]+))"));
    auto eslesmeler = tanim.globalMatch(QString::fromLatin1(ham));
    while (eslesmeler.hasNext()) {
        const auto e = eslesmeler.next();
        // The sign is normalised and thousandths become a fraction of the font size: -212 and 212
        // both give -0.212.
        if (e.captured(1).contains(QStringLiteral("Bold")) == kalin)
            return -qAbs(e.captured(2).toDouble()) / 1000.0;
    }
    return qQNaN();
}

} // namespace kagit_okuma
