#include "saatlerim_plani.h"

#include "etkinlikler.h"
#include "saat_havuzu.h"
#include "sayfa_duzeni.h"

#include <algorithm>

namespace {

// How many different orders `vakitler` have, counted up to `sinir`: the multinomial of the runs of
// equal entries, n! / (k1! k2! ...), built one factor at a time so that it stays small.
int farkli_siralar(const QList<saatlerim::Vakit> &vakitler, int sinir) {
    QList<int> anahtarlar;
    for (const saatlerim::Vakit &v : vakitler)
        anahtarlar << v.baslangic.gece_yarisindan() * GunVakti::Gun + v.bitis.gece_yarisindan();
    std::sort(anahtarlar.begin(), anahtarlar.end());
    qint64 sira_sayisi = 1;
    int yerlesen = 0;
    for (qsizetype bas = 0; bas < anahtarlar.size();) {
        const qsizetype son =
            std::upper_bound(anahtarlar.cbegin() + bas, anahtarlar.cend(), anahtarlar[bas]) -
            anahtarlar.cbegin();
        // Times C(yerlesen + k, k), each partial product a whole number.
        for (int j = 1; j <= son - bas && sira_sayisi < sinir; ++j)
            sira_sayisi = sira_sayisi * (yerlesen + j) / j;
        yerlesen += int(son - bas);
        bas = son;
    }
    return int(std::min<qint64>(sira_sayisi, sinir));
}

QList<Soru> sorulari(const QList<saatlerim::Vakit> &vakitler, const etkinlik::Tanim &e,
                     QRandomGenerator &rastgele) {
    QList<Soru> sorular;
    for (const saatlerim::Vakit &v : vakitler)
        sorular << Soru{v.baslangic, v.bitis,
                        v.bitis.gece_yarisindan() - v.baslangic.gece_yarisindan(), 0};
    if (std::holds_alternative<etkinlik::Eslestirme>(e.tur)) {
        qsizetype bas = 0;
        for (const int boy : etkinlik::Eslestirme::sayfalar(int(sorular.size()))) {
            satirlari_karistir(sorular, bas, bas + boy, rastgele);
            bas += boy;
        }
    }
    return sorular;
}

} // namespace

QList<QList<Soru>> saatlerimle_planla(const CalismaAyarlari &ayarlar,
                                      const QList<saatlerim::Vakit> &vakitler, int grup_sayisi,
                                      QRandomGenerator &rastgele) {
    const bool karisik = ayarlar.saat_sirasi == duzen::Karisik;
    const int farkli = karisik ? farkli_siralar(vakitler, grup_sayisi) : 1;
    const etkinlik::Tanim &e = etkinlik::tanimi(ayarlar.etkinlik);
    QList<QList<saatlerim::Vakit>> siralar;
    QList<QList<Soru>> gruplar;
    // Each group is planned whole before the next draws, so the first is a single sheet's.
    while (gruplar.size() < grup_sayisi) {
        QList<int> sira;
        for (int i = 0; i < vakitler.size(); ++i)
            sira << i;
        if (karisik)
            karistir(sira, rastgele);
        QList<saatlerim::Vakit> dizi;
        for (const int i : sira)
            dizi << vakitler[i];
        if (siralar.size() < farkli && siralar.contains(dizi))
            continue;
        siralar << dizi;
        gruplar << sorulari(dizi, e, rastgele);
    }
    return gruplar;
}
