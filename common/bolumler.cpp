#include "bolumler.h"

#include "saat_turleri.h"

#include <QtGlobal>

namespace bolum {

namespace {

// Every value a section holds of its own; a new one is one more line here.
void yerine_koy(CalismaAyarlari &a, const Bolum &b) {
    a.etkinlik = b.etkinlik;
    a.saat_sayisi = b.saat_sayisi;
    a.saat_turu = b.saat_turu;
    a.soru_koku = b.soru_koku;
    a.birlikte_turler = b.birlikte_turler;
}

} // namespace

int sayisi(const CalismaAyarlari &kagit) {
    return 1 + int(kagit.ek_bolumler.size());
}

CalismaAyarlari ayarlari(const CalismaAyarlari &kagit, int sira) {
    CalismaAyarlari a = kagit;
    a.ek_bolumler.clear();
    if (sira > 0)
        yerine_koy(a, kagit.ek_bolumler.at(sira - 1));
    return a;
}

QList<CalismaAyarlari> hepsi(const CalismaAyarlari &kagit) {
    QList<CalismaAyarlari> liste;
    for (int i = 0; i < sayisi(kagit); ++i)
        liste << ayarlari(kagit, i);
    return liste;
}

int soru_sayisi(const CalismaAyarlari &kagit) {
    int toplam = qBound(1, kagit.saat_sayisi, EnFazlaSoru);
    for (const Bolum &b : kagit.ek_bolumler)
        toplam += qBound(1, b.saat_sayisi, EnFazlaSoru);
    return toplam;
}

QStringList turleri(const CalismaAyarlari &kagit) {
    QStringList turler;
    for (const CalismaAyarlari &b : hepsi(kagit))
        for (const QString &tur : saat::sorulacak_turler(b.saat_turu, b.birlikte_turler))
            if (!turler.contains(tur))
                turler << tur;
    return turler;
}

QString bolum_siniri_metni() {
    return QStringLiteral("Bir kâğıtta en çok %1 bölüm olabilir.").arg(EnFazla);
}

QString soru_siniri_metni(int su_an) {
    return QStringLiteral("Bir kâğıtta en çok %1 saat ya da soru olabilir; şu an: %2.")
        .arg(EnFazlaSoru)
        .arg(su_an);
}

std::optional<QString> sinir_asimi(const CalismaAyarlari &kagit) {
    if (sayisi(kagit) > EnFazla)
        return bolum_siniri_metni();
    if (const int toplam = soru_sayisi(kagit); toplam > EnFazlaSoru)
        return soru_siniri_metni(toplam);
    return std::nullopt;
}

} // namespace bolum
