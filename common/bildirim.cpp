#include "bildirim.h"

#include <QMessageBox>
#include <cstdio>

namespace {

void gercek_kutu(const QString &baslik, const QString &metin)
{
    QMessageBox::warning(nullptr, baslik, metin);
}

MesajKutusu &etkin_kutu()
{
    static MesajKutusu kutu = gercek_kutu;
    return kutu;
}

} // namespace

void durum_yaz(const QString &satir)
{
    std::fputs(satir.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void hata_bildir(const QString &baslik, const QString &metin)
{
    QString tek_satir = metin;
    tek_satir.replace(QLatin1Char('\n'), QLatin1Char(' '));
    durum_yaz(baslik + QStringLiteral(": ") + tek_satir);
    etkin_kutu()(baslik, metin);
}

void mesaj_kutusu_degistir(MesajKutusu kutu)
{
    etkin_kutu() = kutu ? std::move(kutu) : MesajKutusu(gercek_kutu);
}
