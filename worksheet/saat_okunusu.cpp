/*
 * Puts clock times and spans into Turkish words and digits. rakamla and okunus take a GunVakti and
 * pass its hour and minute on to saatin_rakamla_yazilisi and saatin_okunusu; the latter picks one
 * of four sentence forms by the minute and inflects the hour name to match.
 */
#include "saat_okunusu.h"

#include <QStringList>

namespace {

// 1 to 29; from 11 on a tens word and a units word.
QString sayi_adi(int sayi) {
    // The empty first entries stand for a missing units or tens word: 20 gives "yirmi" without a
    // trailing blank, and 7 gives "yedi" alone. From 30 on the tens list has no entry.
    static const QStringList birler{QString(),
                                    QStringLiteral("bir"),
                                    QStringLiteral("iki"),
                                    QStringLiteral("üç"),
                                    QStringLiteral("dört"),
                                    QStringLiteral("beş"),
                                    QStringLiteral("altı"),
                                    QStringLiteral("yedi"),
                                    QStringLiteral("sekiz"),
                                    QStringLiteral("dokuz")};
    static const QStringList onlar{QString(), QStringLiteral("on"), QStringLiteral("yirmi")};
    const QString on = onlar.at(sayi / 10);
    const QString bir = birler.at(sayi % 10);
    if (on.isEmpty())
        return bir;
    return bir.isEmpty() ? on : on + QLatin1Char(' ') + bir;
}

// The case ending follows the last word's vowel harmony and final consonant, which for twelve
// hour names is simplest written out.
QString saat_belirtme(int saat) {
    static const QStringList adlar{
        QStringLiteral("biri"),   QStringLiteral("ikiyi"),   QStringLiteral("üçü"),
        QStringLiteral("dördü"),  QStringLiteral("beşi"),    QStringLiteral("altıyı"),
        QStringLiteral("yediyi"), QStringLiteral("sekizi"),  QStringLiteral("dokuzu"),
        QStringLiteral("onu"),    QStringLiteral("on biri"), QStringLiteral("on ikiyi")};
    // Hours run from 1 to 12 while the list counts from 0, so an hour of 0 or 13 would index
    // outside it.
    return adlar.at(saat - 1);
}

QString saat_yonelme(int saat) {
    static const QStringList adlar{
        QStringLiteral("bire"),   QStringLiteral("ikiye"),   QStringLiteral("üçe"),
        QStringLiteral("dörde"),  QStringLiteral("beşe"),    QStringLiteral("altıya"),
        QStringLiteral("yediye"), QStringLiteral("sekize"),  QStringLiteral("dokuza"),
        QStringLiteral("ona"),    QStringLiteral("on bire"), QStringLiteral("on ikiye")};
    return adlar.at(saat - 1);
}

QString dakika_adi(int dakika) {
    return dakika == 15 ? QStringLiteral("çeyrek") : sayi_adi(dakika);
}

} // namespace

// Before the half hour the current hour takes the accusative; after it the next hour takes the
// dative and the minutes left are counted. So 7:20 reads "Saat yediyi yirmi geçiyor" and 7:45
// reads "Saat sekize çeyrek var".
QString saatin_okunusu(int saat, int dakika) {
    const QString on_ek = QStringLiteral("Saat ");
    if (dakika == 0)
        return on_ek + sayi_adi(saat);
    if (dakika == 30)
        return on_ek + sayi_adi(saat) + QStringLiteral(" buçuk");
    if (dakika < 30)
        return on_ek + saat_belirtme(saat) + QLatin1Char(' ') + dakika_adi(dakika) +
               QStringLiteral(" geçiyor");
    // Wraps round the dial: 11 gives 12, and 12 gives 1.
    const int sonraki = saat % 12 + 1;
    return on_ek + saat_yonelme(sonraki) + QLatin1Char(' ') + dakika_adi(60 - dakika) +
           QStringLiteral(" var");
}

QString saatin_rakamla_yazilisi(int saat, int dakika) {
    return QStringLiteral("%1:%2")
        .arg(saat, 2, 10, QLatin1Char('0'))
        .arg(dakika, 2, 10, QLatin1Char('0'));
}

// Whole hours drop the minutes and spans under an hour drop the hours: 120 gives "2 saat", 45
// gives "45 dakika" and 135 gives "2 saat 15 dakika". Zero counts as whole hours and gives "0
// saat".
QString surenin_yazilisi(int dakika) {
    const QString saat = QStringLiteral("%1 saat").arg(dakika / 60);
    const QString dk = QStringLiteral("%1 dakika").arg(dakika % 60);
    if (dakika % 60 == 0)
        return saat;
    return dakika < 60 ? dk : saat + QLatin1Char(' ') + dk;
}

QString rakamla(GunVakti vakit, Bicim bicim) {
    return saatin_rakamla_yazilisi(
        bicim == Bicim::YirmiDortSaat ? vakit.saat24() : vakit.kadran_saati(), vakit.dakikasi());
}

QString okunus(GunVakti vakit, GunBolumu bolum) {
    const QString kadranda = saatin_okunusu(vakit.kadran_saati(), vakit.dakikasi());
    if (bolum == GunBolumu::Soylenmez)
        return kadranda;
    // The dial's sentence now follows other words, so its capital is lowered: 15:20 gives "Öğleden
    // sonra saat üçü yirmi geçiyor".
    return (vakit.ogleden_sonra() ? QStringLiteral("Öğleden sonra ")
                                  : QStringLiteral("Öğleden önce ")) +
           kadranda.at(0).toLower() + kadranda.mid(1);
}
