/*
 * Flattens a set of documents into one list of captioned pages, so that a single index can walk
 * the whole set while each entry still names its document and page.
 */
#include "onizleme_sayfalari.h"

#include "sayfa_resimleri.h"

QString sayfa_basligi(BelgeTuru tur, const QString &grup, int sira) {
    // sira counts from 0 and captions from 1.
    const QString numara = QString::number(sira + 1);
    QString baslik;
    switch (tur) {
    case BelgeTuru::Kagit:
        baslik = QStringLiteral("Sayfa ") + numara;
        break;
    case BelgeTuru::Anahtar:
        baslik = QStringLiteral("Cevap Anahtarı ") + numara;
        break;
    case BelgeTuru::SinifListesi:
        baslik = QStringLiteral("Sınıf Listesi");
        break;
    }
    return grup.isEmpty() ? baslik : grup + QStringLiteral(" Grubu – ") + baslik;
}

QList<OnizlemeSayfasi> onizleme_sayfalari(const std::vector<BelgeTanimi> &belgeler) {
    QList<OnizlemeSayfasi> sayfalar;
    for (int b = 0; b < int(belgeler.size()); ++b) {
        const BelgeTanimi &belge = belgeler[std::size_t(b)];
        // Documents of 2 and 1 pages give (0, 0), (0, 1) and (1, 0); one without pages adds
        // nothing.
        for (int s = 0, adet = sayfa_sayisi(belge); s < adet; ++s)
            sayfalar.append({b, s, sayfa_basligi(belge.tur, belge.grup, s)});
    }
    return sayfalar;
}
