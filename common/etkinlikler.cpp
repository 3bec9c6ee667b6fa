/*
 * Keeps one constant table of the exercises and answers questions about it by exercise text. The
 * lookups go through bul, which gives a null pointer for an unknown text, and each caller decides
 * what that means: the first row, an empty stem or no change. Besides the table, it splits the
 * clocks of a matching sheet over pages and names the groups by letter.
 */
#include "etkinlikler.h"

#include <algorithm>

namespace etkinlik {

const QList<Tanim> &tanimlar() {
    // The first row is also what tanimi falls back to, so a new exercise must not be put before
    // it. The list is built once and never changed, which keeps the pointers and references handed
    // out below valid.
    static const QList<Tanim> liste{
        {SaatiOku,
         QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital "
                        "saatlere yazalım."),
         TekSaat{.ibreli = true, .alt = Alt::IkiNokta}},
        {SaatiGoster,
         QStringLiteral("Aşağıdaki saatlerin altında yazan zamanı akrep ve yelkovanı çizerek "
                        "gösterelim."),
         TekSaat{.ibreli = false, .alt = Alt::Rakam}},
        {OkunusunuYaz,
         QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki çizgilere "
                        "yazıyla yazalım."),
         TekSaat{.ibreli = true, .alt = Alt::Cizgiler}},
        {OkunusundanGoster,
         QStringLiteral("Aşağıdaki saatlerin altında yazıyla verilen zamanı akrep ve yelkovanı "
                        "çizerek gösterelim."),
         TekSaat{.ibreli = false, .alt = Alt::Okunus}},
        {GecenSureyiBul,
         QStringLiteral("Aşağıdaki başlangıç ve bitiş saatlerine bakarak geçen süreyi bulalım."),
         IkiSaat{.baslangic_ibreli = true,
                 .bitis_ibreli = true,
                 .verilen = Verilen::Baslangic,
                 .sure_sorulur = true}},
        {BitisSaatiniGoster,
         QStringLiteral("Başlangıç saatinden verilen süre kadar sonra saatin kaç olacağını akrep "
                        "ve yelkovanı çizerek gösterelim."),
         IkiSaat{.baslangic_ibreli = true,
                 .bitis_ibreli = false,
                 .verilen = Verilen::Baslangic,
                 .sure_sorulur = false}},
        {BaslangicSaatiniGoster,
         QStringLiteral("Bitiş saatinden verilen süre kadar önce saatin kaç olduğunu akrep ve "
                        "yelkovanı çizerek gösterelim."),
         IkiSaat{.baslangic_ibreli = false,
                 .bitis_ibreli = true,
                 .verilen = Verilen::Bitis,
                 .sure_sorulur = false}},
        {OgledenOnceVeSonraYaz,
         QStringLiteral("Aşağıdaki saatlerin öğleden önce ve öğleden sonra kaçı gösterdiğini "
                        "yazalım."),
         TekSaat{.ibreli = true, .alt = Alt::IkiKutu}},
        {YirmiDortSaateGoreGoster,
         QStringLiteral("Aşağıdaki saatleri akrep ve yelkovanı çizerek gösterelim. Öğleden "
                        "sonraki saatlere dikkat edelim."),
         TekSaat{.ibreli = false, .alt = Alt::Rakam, .yirmi_dort_saat = true}},
        {SaatleriEslestir, QStringLiteral("Saatleri gösterdikleri zamanla eşleştirelim."),
         Eslestirme{.okunusla = false}},
        {OkunuslariylaEslestir, QStringLiteral("Saatleri okunuşlarıyla eşleştirelim."),
         Eslestirme{.okunusla = true}},
    };
    return liste;
}

const QStringList &etkinlikler() {
    // Collected from the table on first use, so the texts and their order cannot drift from the
    // rows.
    static const QStringList metinler = [] {
        QStringList m;
        for (const Tanim &t : tanimlar())
            m << t.metin;
        return m;
    }();
    return metinler;
}

namespace {

const Tanim *bul(const QString &metin) {
    const QList<Tanim> &liste = tanimlar();
    const auto bulunan = std::find_if(liste.cbegin(), liste.cend(),
                                      [&](const Tanim &t) { return t.metin == metin; });
    return bulunan == liste.cend() ? nullptr : &*bulunan;
}

} // namespace

const Tanim &tanimi(const QString &metin) {
    const Tanim *t = bul(metin);
    return t ? *t : tanimlar().first();
}

QString varsayilan_soru_koku(const QString &etkinlik) {
    // Uses bul rather than tanimi, because the fallback row would give an unknown exercise the
    // stem of another one.
    const Tanim *t = bul(etkinlik);
    return t ? t->soru_koku : QString();
}

std::optional<QString> yeni_soru_koku(const QString &soru_koku, const QString &yeni) {
    const Tanim *hedef = bul(yeni);
    if (!hedef)
        return std::nullopt;
    const QList<Tanim> &liste = tanimlar();
    // Compared with the defaults of all exercises, since the previous exercise is not passed in.
    // The match is exact: one changed character makes the stem the teacher's own, and it is kept.
    const bool varsayilan = std::any_of(liste.cbegin(), liste.cend(),
                                        [&](const Tanim &t) { return t.soru_koku == soru_koku; });
    return varsayilan ? std::optional<QString>(hedef->soru_koku) : std::nullopt;
}

QList<int> Eslestirme::sayfalar(int toplam) {
    // Division rounded up: 10 clocks need (10 + 4) / 5 = 2 pages, 11 need 3. A total of 0 gives 0
    // pages, so the loop does not run, nothing is divided by zero and the list stays empty.
    const int sayfa = (toplam + EnFazlaSayfadaki - 1) / EnFazlaSayfadaki;
    // For 11 clocks on 3 pages each page gets 11 / 3 = 3 and the first 11 % 3 = 2 pages one more:
    // 4, 4, 3. Six clocks become 3 and 3, not 5 and 1. The sizes add up to the total.
    QList<int> boylar;
    // The first pages take one more when the clocks do not share out evenly.
    for (int i = 0; i < sayfa; ++i)
        boylar << toplam / sayfa + (i < toplam % sayfa ? 1 : 0);
    return boylar;
}

} // namespace etkinlik

namespace grup {

QString harfi(int sira) {
    // Counts from 0: 0 gives "A" and 3 gives "D", the last of the EnFazla groups. The range is not
    // checked here, so the caller has to keep to it.
    return QString(QChar(u'A' + sira));
}

} // namespace grup
