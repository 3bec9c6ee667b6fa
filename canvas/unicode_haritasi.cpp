/*
 * Searches PDF bytes for Unicode maps and rewrites tab destinations as blanks, going from map to
 * section to line to <hex> token. Token positions and section bounds are found before the bytes
 * change, and they hold because the replacement has the same length. A map or section without its
 * closing keyword ends the search at that level, and what follows there stays untouched.
 */
#include "unicode_haritasi.h"

#include <QByteArrayView>
#include <QList>

namespace {

constexpr QByteArrayView HaritaBasi = "/CIDInit /ProcSet findresource begin";
constexpr QByteArrayView HaritaSonu = "endcmap";
// Must stay as long as Bosluk, six bytes each, or the offsets already collected would shift. The
// match is on the exact text.
constexpr QByteArrayView Sekme = "<0009>";
constexpr QByteArrayView Bosluk = "<0020>";

struct Belirtec {
    qsizetype konum; // of its '<'
    qsizetype uzunluk;
};

// The <hex> tokens of one line, in order.
QList<Belirtec> belirtecler(const QByteArray &pdf, qsizetype bas, qsizetype son) {
    QList<Belirtec> sonuc;
    for (qsizetype i = bas; i < son; ++i) {
        if (pdf[i] != '<')
            continue;
        const qsizetype kapanis = pdf.indexOf('>', i);
        // A token must close within its own line; an unclosed '<' ends the scan with the tokens
        // found so far.
        if (kapanis < 0 || kapanis >= son)
            break;
        sonuc << Belirtec{i, kapanis - i + 1};
        i = kapanis;
    }
    return sonuc;
}

int degistir(QByteArray &pdf, const Belirtec &b) {
    if (QByteArrayView(pdf).sliced(b.konum, b.uzunluk) != Sekme)
        return 0;
    pdf.replace(b.konum, b.uzunluk, Bosluk.toByteArray());
    return 1;
}

// One "<lo> <hi> <dst>" or "<lo> <hi> [<dst> ...]" line of a bfrange section, or one
// "<src> <dst>" line of a bfchar section.
int satiri_duzelt(QByteArray &pdf, qsizetype bas, qsizetype son, bool aralik) {
    const QList<Belirtec> b = belirtecler(pdf, bas, son);
    // "<0003> <0009>" has its second token changed. In "<0009> <0041>" the tab value is a source
    // code and stays.
    if (!aralik)
        return b.size() == 2 ? degistir(pdf, b[1]) : 0;
    if (b.size() < 3)
        return 0;
    const qsizetype dizi_basi = pdf.indexOf('[', b[1].konum);
    if (dizi_basi >= 0 && dizi_basi < son) {
        int duzeltilen = 0;
        // Starts after the two range bounds: in "<0001> <0003> [<0041> <0009> <0042>]" only the
        // fourth token changes.
        for (qsizetype i = 2; i < b.size(); ++i)
            duzeltilen += degistir(pdf, b[i]);
        return duzeltilen;
    }
    // A range over several glyphs maps them to consecutive code points; only a range of one
    // glyph can be the blank's.
    const bool tek_glif = QByteArrayView(pdf).sliced(b[0].konum, b[0].uzunluk) ==
                          QByteArrayView(pdf).sliced(b[1].konum, b[1].uzunluk);
    // "<0003> <0003> <0009>" is changed. "<0003> <0005> <0009>" is left, because a new start would
    // shift the targets of all three codes.
    return tek_glif ? degistir(pdf, b[2]) : 0;
}

int bolumleri_duzelt(QByteArray &pdf, qsizetype bas, qsizetype son, QByteArrayView acilis,
                     QByteArrayView kapanis, bool aralik) {
    int duzeltilen = 0;
    qsizetype i = bas;
    while ((i = pdf.indexOf(acilis, i)) >= 0 && i < son) {
        const qsizetype bolum_sonu = pdf.indexOf(kapanis, i);
        if (bolum_sonu < 0 || bolum_sonu > son)
            break;
        // With no line break left, indexOf gives -1 and `satir` becomes 0, which the loop
        // condition rejects.
        qsizetype satir = pdf.indexOf('\n', i) + 1;
        while (satir > 0 && satir < bolum_sonu) {
            qsizetype satir_sonu = pdf.indexOf('\n', satir);
            if (satir_sonu < 0 || satir_sonu > bolum_sonu)
                satir_sonu = bolum_sonu;
            duzeltilen += satiri_duzelt(pdf, satir, satir_sonu, aralik);
            satir = satir_sonu + 1;
        }
        i = bolum_sonu;
    }
    return duzeltilen;
}

} // namespace

int bosluk_eslemelerini_duzelt(QByteArray &pdf) {
    int duzeltilen = 0;
    qsizetype bas = 0;
    while ((bas = pdf.indexOf(HaritaBasi, bas)) >= 0) {
        const qsizetype son = pdf.indexOf(HaritaSonu, bas);
        if (son < 0)
            break;
        duzeltilen += bolumleri_duzelt(pdf, bas, son, "beginbfrange", "endbfrange", true);
        duzeltilen += bolumleri_duzelt(pdf, bas, son, "beginbfchar", "endbfchar", false);
        bas = son;
    }
    return duzeltilen;
}
