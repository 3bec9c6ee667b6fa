/*
 * Keeps the clock types as one table of rules and derives the rest from it: the list of types, the
 * lookup by text and the order of a mixed sheet. A type added to the table therefore appears in
 * all three. Numeral styles and dial labels are separate fixed lists.
 */
#include "saat_turleri.h"

namespace saat {

// A row either fixes the minute and has step 0, or has -1 and a step. BesinKatlari draws minutes
// 0, 5 ... 55 and spans 5, 10 ... 175. Karisik has to stay last, since kurali() falls back on the
// last row.
const QList<TurKurali> &kurallar() {
    static const QList<TurKurali> liste{
        {.metin = TamSaat,
         .sabit_dakika = 0,
         .dakika_adimi = 0,
         .sure_adimi = 60,
         .en_uzun_sure = 5 * 60},
        {.metin = CeyrekGece,
         .sabit_dakika = 15,
         .dakika_adimi = 0,
         .sure_adimi = 15,
         .en_uzun_sure = 3 * 60},
        {.metin = Yarim,
         .sabit_dakika = 30,
         .dakika_adimi = 0,
         .sure_adimi = 30,
         .en_uzun_sure = 3 * 60},
        {.metin = CeyrekKala,
         .sabit_dakika = 45,
         .dakika_adimi = 0,
         .sure_adimi = 15,
         .en_uzun_sure = 3 * 60},
        {.metin = BesinKatlari,
         .sabit_dakika = -1,
         .dakika_adimi = 5,
         .sure_adimi = 5,
         .en_uzun_sure = 2 * 60 + 55},
        {.metin = Karisik,
         .sabit_dakika = -1,
         .dakika_adimi = 1,
         .sure_adimi = 1,
         .en_uzun_sure = 3 * 60 + 59},
    };
    return liste;
}

const TurKurali &kurali(const QString &saat_turu) {
    for (const TurKurali &k : kurallar())
        if (k.metin == saat_turu)
            return k;
    return kurallar().last();
}

const QStringList &turler() {
    static const QStringList liste = [] {
        QStringList metinler;
        for (const TurKurali &k : kurallar())
            metinler << k.metin;
        return metinler;
    }();
    return liste;
}

// Walking turler() rather than the arguments gives the fixed order and lists a type once even when
// it is in both.
QStringList sorulacak_turler(const QString &secilen, const QStringList &birlikte) {
    QStringList liste;
    for (const QString &tur : turler())
        if (tur == secilen || birlikte.contains(tur))
            liste << tur;
    return liste.isEmpty() ? QStringList{secilen} : liste;
}

const QStringList &rakam_stilleri() {
    static const QStringList liste{NormalRakam, RomenRakami, Rakamsiz, DakikaliRakam};
    return liste;
}

const QStringList &romen_rakamlari() {
    static const QStringList liste{
        QStringLiteral("XII"),  QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
        QStringLiteral("IV"),   QStringLiteral("V"),  QStringLiteral("VI"), QStringLiteral("VII"),
        QStringLiteral("VIII"), QStringLiteral("IX"), QStringLiteral("X"),  QStringLiteral("XI")};
    return liste;
}

// `konum` must be 0 to 11, because the Roman list is indexed with it unchecked.
QString kadran_etiketi(const QString &rakam_stili, int konum) {
    if (rakam_stili == NormalRakam || rakam_stili == DakikaliRakam)
        return konum == 0 ? QStringLiteral("12") : QString::number(konum);
    if (rakam_stili == RomenRakami)
        return romen_rakamlari().at(konum);
    return {};
}

} // namespace saat
