// The child of the two-copies test: one copy of the program writing four groups at 09:45:12, as
// a click does, once the test says go, so that two of them reach the folder at the same moment.
//   iki_kopya_cocugu <home> <question> <seed>
// Prints "hazir", waits for a line on standard input, writes, and prints the status line the
// window would show; a file not written is named on standard error and ends it with 1.

#include "calisma_kagidi.h"
#include "saat_okuma.h"
#include "saat_turleri.h"
#include "yazim_raporu.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    QGuiApplication uygulama(argc, argv);
    const QStringList arg = uygulama.arguments();
    if (arg.size() != 4) {
        std::fprintf(stderr, "kullanım: iki_kopya_cocugu <ev> <soru> <tohum>\n");
        return 2;
    }
    // Two clocks a group keep each of the many runs light.
    CalismaAyarlari ayarlar = kagit_okuma::renkli_ayarlar(saat::Karisik, 2);
    ayarlar.grup_sayisi = 4;
    ayarlar.soru_koku = arg[2];
    QRandomGenerator rastgele(arg[3].toUInt());

    std::printf("hazir\n");
    std::fflush(stdout);
    std::string basla;
    if (!std::getline(std::cin, basla))
        return 2;
    const QList<KagitVeAnahtar> sonuclar =
        gruplarla_yaz(ayarlar, masaustu(arg[1]), kagit_okuma::sabit_an(), rastgele);

    std::printf("%s\n", yazim_raporu::yazildi(sonuclar).toUtf8().constData());
    int sonuc = 0;
    for (const KagitVeAnahtar &g : sonuclar) {
        for (const KagitSonucu *k : {&g.kagit, &g.anahtar}) {
            if (!k->yazildi()) {
                std::fprintf(stderr, "%s\n", qPrintable(k->hata));
                sonuc = 1;
            }
        }
    }
    return sonuc;
}
