/*
 * Lets a sheet of several sections be handled as a run of one-section sheets. The first section
 * lives in the sheet's own fields and the rest in ek_bolumler; the member pairs in alanlar() carry
 * values between the two forms in both directions. hepsi() expands the sheet, and the question
 * count, the list of types and the search for a problem all walk its result.
 */
#include "bolumler.h"

#include "saat_turleri.h"
#include "saatlerim.h"

#include <QtGlobal>

namespace bolum {

namespace {

// Every value a section holds of its own, with the sheet's field that holds it for the first
// section; a new one is one more line here.
template <typename F> void alanlar(F &&f) {
    // The pairs differ in type (QString, int, QStringList), so f has to be a generic callable.
    f(&CalismaAyarlari::etkinlik, &Bolum::etkinlik);
    f(&CalismaAyarlari::saat_sayisi, &Bolum::saat_sayisi);
    f(&CalismaAyarlari::saat_turu, &Bolum::saat_turu);
    f(&CalismaAyarlari::soru_koku, &Bolum::soru_koku);
    f(&CalismaAyarlari::birlikte_turler, &Bolum::birlikte_turler);
    f(&CalismaAyarlari::saat_kaynagi, &Bolum::saat_kaynagi);
    f(&CalismaAyarlari::saatlerim, &Bolum::saatlerim);
}

// Overwrites the paired fields alone; the shared settings and ek_bolumler of a stay as they were.
void yerine_koy(CalismaAyarlari &a, const Bolum &b) {
    alanlar([&](auto ayar, auto bolum) { a.*ayar = b.*bolum; });
}

} // namespace

int sayisi(const CalismaAyarlari &kagit) {
    return 1 + int(kagit.ek_bolumler.size());
}

CalismaAyarlari ayarlari(const CalismaAyarlari &kagit, int sira) {
    CalismaAyarlari a = kagit;
    // Cleared so that sayisi() gives 1 for the result; sira 2 then reads ek_bolumler[1] from the
    // sheet itself, not from the copy.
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

Bolum al(const CalismaAyarlari &kagit, int sira) {
    if (sira > 0)
        return kagit.ek_bolumler.at(sira - 1);
    Bolum b;
    alanlar([&](auto ayar, auto bolum) { b.*bolum = kagit.*ayar; });
    return b;
}

QList<Bolum> listesi(const CalismaAyarlari &kagit) {
    QList<Bolum> liste;
    for (int i = 0; i < sayisi(kagit); ++i)
        liste << al(kagit, i);
    return liste;
}

void listeyi_koy(CalismaAyarlari &kagit, const QList<Bolum> &liste) {
    // first() needs a non-empty list. With a list of one, mid(1) is empty and the sheet drops its
    // former extra sections.
    yerine_koy(kagit, liste.first());
    kagit.ek_bolumler = liste.mid(1);
}

int soru_adedi(const CalismaAyarlari &bolum) {
    return saatlerim::kendi_saatleri(bolum) ? int(saatlerim::girdiler(bolum.saatlerim).size())
                                            : bolum.saat_sayisi;
}

int soru_sayisi(const CalismaAyarlari &kagit) {
    int toplam = 0;
    // Each count is brought into 1-50 before it is added: 10, 0 and 60 give 10 + 1 + 50 = 61.
    for (const CalismaAyarlari &b : hepsi(kagit))
        toplam += qBound(1, soru_adedi(b), EnFazlaSoru);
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
    // The section limit is tested first, so a sheet over both limits gets that message alone.
    if (sayisi(kagit) > EnFazla)
        return bolum_siniri_metni();
    if (const int toplam = soru_sayisi(kagit); toplam > EnFazlaSoru)
        return soru_siniri_metni(toplam);
    return std::nullopt;
}

std::optional<QString>
ilk_sorun(const CalismaAyarlari &kagit,
          const std::function<std::optional<QString>(const CalismaAyarlari &)> &sorun) {
    const QList<CalismaAyarlari> bolumler = hepsi(kagit);
    // Stops at the first message. It is joined on after arg() has run, so a percent sign inside it
    // stays as written.
    for (qsizetype i = 0; i < bolumler.size(); ++i)
        if (const std::optional<QString> mesaj = sorun(bolumler[i]))
            return bolumler.size() > 1 ? QStringLiteral("%1. bölüm: ").arg(i + 1) + *mesaj : mesaj;
    return std::nullopt;
}

} // namespace bolum
