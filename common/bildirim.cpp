#include "bildirim.h"

#include <QMessageBox>
#include <csignal>
#include <cstdio>

namespace {

void gercek_kutu(const QString &baslik, const QString &metin) {
    QMessageBox::warning(nullptr, baslik, metin);
}

MesajKutusu &etkin_kutu() {
    static MesajKutusu kutu = gercek_kutu;
    return kutu;
}

} // namespace

bool durum_yaz(const QString &satir) {
#ifdef SIGPIPE
    // A status line must never cost the teacher their work: writing to a pipe whose reader has
    // gone would otherwise end the process with SIGPIPE. Windows has no such signal.
    static const bool sigpipe_yok_sayildi = [] {
        return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    }();
    Q_UNUSED(sigpipe_yok_sayildi);
#endif
    const QByteArray veri = satir.toUtf8() + '\n';
    const bool yazildi =
        std::fwrite(veri.constData(), 1, size_t(veri.size()), stdout) == size_t(veri.size());
    const bool bosaltildi = std::fflush(stdout) == 0;
    // A failed write leaves the stream in error; clear it so a later reader gets later lines.
    std::clearerr(stdout);
    return yazildi && bosaltildi;
}

void hata_bildir(const QString &baslik, const QString &metin) {
    QString tek_satir = metin;
    tek_satir.replace(QLatin1Char('\n'), QLatin1Char(' '));
    durum_yaz(baslik + QStringLiteral(": ") + tek_satir);
    etkin_kutu()(baslik, metin);
}

void mesaj_kutusu_degistir(MesajKutusu kutu) {
    etkin_kutu() = kutu ? std::move(kutu) : MesajKutusu(gercek_kutu);
}
