#include "metin_sarma.h"

#include <QChar>

#include <vector>

namespace {

using Metin = std::vector<char32_t>;

bool bosluk_mu(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f';
}

// A "word character": a letter or number of any script, or the underscore.
bool kelime_harfi_mi(char32_t c) {
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// A letter for hyphen splitting: a word character that is not a decimal digit.
bool harf_mi(char32_t c) {
    return kelime_harfi_mi(c) && QChar::category(c) != QChar::Number_DecimalDigit;
}

// Characters after which a run of hyphens counts as a dash between words.
bool tire_oncesi_mi(char32_t c) {
    return kelime_harfi_mi(c) || c == U'!' || c == U'"' || c == U'\'' || c == U'&' || c == U'.' ||
           c == U',' || c == U'?';
}

Metin tablari_ac_ve_bosluklari_duzle(const QString &metin) {
    Metin sonuc;
    const QList<uint> kaynak = metin.toUcs4();
    sonuc.reserve(kaynak.size());
    std::size_t sutun = 0;
    for (const uint k : kaynak) {
        const char32_t c = k;
        if (c == U'\t') {
            const std::size_t adim = 8 - sutun % 8;
            sonuc.insert(sonuc.end(), adim, U' ');
            sutun += adim;
            continue;
        }
        sonuc.push_back(bosluk_mu(c) ? U' ' : c);
        sutun = (c == U'\n' || c == U'\r') ? 0 : sutun + 1;
    }
    return sonuc;
}

class Parcalayici {
  public:
    explicit Parcalayici(const Metin &m) : m(m) {}

    std::vector<Metin> parcalar() {
        std::vector<Metin> sonuc;
        std::size_t p = 0;
        while (p < m.size()) {
            const std::size_t son = parca_sonu(p);
            sonuc.emplace_back(m.begin() + p, m.begin() + son);
            p = son;
        }
        return sonuc;
    }

  private:
    const Metin &m;

    char32_t at(std::ptrdiff_t i) const {
        return i >= 0 && std::size_t(i) < m.size() ? m[i] : U'\0';
    }
    bool harf(std::ptrdiff_t i) const {
        return i >= 0 && std::size_t(i) < m.size() && harf_mi(m[i]);
    }

    // Two or more hyphens starting at i and followed by a word character: returns the index
    // after the run, or 0 when there is no such run.
    std::size_t tire_dizisi_sonu(std::size_t i) const {
        std::size_t q = i;
        while (q < m.size() && m[q] == U'-')
            ++q;
        if (q - i >= 2 && q < m.size() && kelime_harfi_mi(m[q]))
            return q;
        return 0;
    }

    std::size_t parca_sonu(std::size_t p) const {
        if (bosluk_mu(m[p])) {
            std::size_t q = p;
            while (q < m.size() && bosluk_mu(m[q]))
                ++q;
            return q;
        }
        if (p > 0 && tire_oncesi_mi(m[p - 1]))
            if (const std::size_t q = tire_dizisi_sonu(p))
                return q;

        // A word: the shortest run of non-blanks that ends at a split point.
        for (std::size_t e = p + 1;; ++e) {
            if (e == m.size() || bosluk_mu(m[e]))
                return e;
            const std::ptrdiff_t i = std::ptrdiff_t(e);
            if (m[e] == U'-') {
                const bool once = (harf(i - 2) && harf(i - 1)) ||
                                  (harf(i - 3) && at(i - 2) == U'-' && harf(i - 1));
                const bool sonra =
                    harf(i + 1) && (harf(i + 2) || (at(i + 2) == U'-' && harf(i + 3)));
                if (once && sonra)
                    return e + 1;
            }
            if (tire_oncesi_mi(m[e - 1]) && tire_dizisi_sonu(e))
                return e;
        }
    }
};

bool bos_parca_mi(const Metin &parca) {
    return !parca.empty() && parca.front() == U' ';
}

QString metne(const std::vector<Metin> &satir) {
    QString s;
    for (const Metin &parca : satir)
        s += QString::fromUcs4(parca.data(), qsizetype(parca.size()));
    return s;
}

} // namespace

QStringList metni_sar(const QString &metin, int genislik) {
    const Metin duz = tablari_ac_ve_bosluklari_duzle(metin);
    std::vector<Metin> parcalar = Parcalayici(duz).parcalar();
    const std::size_t en = genislik < 1 ? 1 : std::size_t(genislik);

    QStringList satirlar;
    std::size_t sira = 0;
    while (sira < parcalar.size()) {
        // Blanks at the very start of the text stay; at the start of a later line they go.
        if (!satirlar.isEmpty() && bos_parca_mi(parcalar[sira]))
            ++sira;

        std::vector<Metin> satir;
        std::size_t uzunluk = 0;
        while (sira < parcalar.size() && uzunluk + parcalar[sira].size() <= en) {
            uzunluk += parcalar[sira].size();
            satir.push_back(std::move(parcalar[sira++]));
        }

        // The next piece fits on no line at all: cut it at the room left, or just after the
        // last hyphen within that room when something other than hyphens stands before it.
        if (sira < parcalar.size() && parcalar[sira].size() > en) {
            Metin &parca = parcalar[sira];
            const std::size_t kalan = en - uzunluk;
            std::size_t kesim = kalan;
            for (std::size_t h = kalan; h-- > 1;) {
                if (parca[h] != U'-')
                    continue;
                bool tire_disi_var = false;
                for (std::size_t k = 0; k < h && !tire_disi_var; ++k)
                    tire_disi_var = parca[k] != U'-';
                if (tire_disi_var)
                    kesim = h + 1;
                break;
            }
            if (kesim > 0) {
                satir.emplace_back(parca.begin(), parca.begin() + kesim);
                parca.erase(parca.begin(), parca.begin() + kesim);
            }
        }

        if (!satir.empty() && bos_parca_mi(satir.back()))
            satir.pop_back();
        if (!satir.empty())
            satirlar << metne(satir);
    }
    return satirlar;
}
