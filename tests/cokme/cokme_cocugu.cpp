// The child of the crash tests: repeats the real save or the real write of a worksheet and its
// answer key until it is killed, and reports each one finished on standard output.
//   cokme_cocugu ayar <database> <first save number>
//   cokme_cocugu kagit <home> <first write number>
//   cokme_cocugu gruplar <home> <first write number>

#include "ayar_deposu.h"
#include "calisma_kagidi.h"
#include "oldurme.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// Unbuffered, so that every line written is in the pipe before the next step starts.
void bildir(const QByteArray &satir) {
    const QByteArray s = satir + '\n';
    if (::write(STDOUT_FILENO, s.constData(), size_t(s.size())) != s.size())
        std::_Exit(3);
}

int ayar(const QString &yol, int sira) {
    bildir("hazir");
    for (;; ++sira) {
        AyarDeposu depo(yol);
        if (!depo.kaydet(oldurme::kayit(sira))) {
            std::fprintf(stderr, "%s\n", qPrintable(depo.hata()));
            return 1;
        }
        bildir(QByteArray::number(sira));
    }
}

// Repeats write number `sira`, `sira` + 1, ... of `yaz` until killed; a file not written ends it.
int yazdir(int sira, const std::function<QList<KagitVeAnahtar>(int sira)> &yaz) {
    bildir("hazir");
    for (;; ++sira) {
        for (const KagitVeAnahtar &sonuc : yaz(sira)) {
            for (const KagitSonucu &dosya : {sonuc.kagit, sonuc.anahtar}) {
                if (!dosya.yazildi()) {
                    std::fprintf(stderr, "%s\n", qPrintable(dosya.hata));
                    return 1;
                }
            }
        }
        bildir(QByteArray::number(sira));
    }
}

int kagit(const QString &ev, int sira) {
    const CalismaAyarlari ayarlar = oldurme::kagit_ayarlari();
    return yazdir(sira, [&](int s) {
        QRandomGenerator rastgele(s);
        return QList<KagitVeAnahtar>{
            cevap_anahtarli_yaz(ayarlar, masaustu(ev), oldurme::kagit_ani(s), rastgele)};
    });
}

int gruplar(const QString &ev, int sira) {
    return yazdir(sira, [&](int s) {
        QRandomGenerator rastgele(s);
        return gruplarla_yaz(oldurme::grup_ayarlari(s), masaustu(ev), oldurme::kagit_ani(s),
                             rastgele);
    });
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication uygulama(argc, argv);
    const QStringList arg = uygulama.arguments();
    if (arg.size() == 4 && arg[1] == QStringLiteral("ayar"))
        return ayar(arg[2], arg[3].toInt());
    if (arg.size() == 4 && arg[1] == QStringLiteral("kagit"))
        return kagit(arg[2], arg[3].toInt());
    if (arg.size() == 4 && arg[1] == QStringLiteral("gruplar"))
        return gruplar(arg[2], arg[3].toInt());
    std::fprintf(stderr, "kullanım: cokme_cocugu ayar|kagit|gruplar <yol> <sıra>\n");
    return 2;
}
