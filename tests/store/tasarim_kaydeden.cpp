// The child of the two-copies test: one copy of the program saving a design, as "Kaydet…" does,
// once the test says go, so that two of them reach the database at the same moment.
//   tasarim_kaydeden <database> <name> <question> <yerine|bossa>
// Prints "hazir", waits for a line on standard input, saves, and prints "kaydedildi" or
// "ad kullaniliyor"; a failed save prints its message on standard error and ends with 1.

#include "ornek_tasarim.h"
#include "tasarim_deposu.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "kullanım: tasarim_kaydeden <veritabanı> <ad> <soru> <yerine|bossa>\n");
        return 2;
    }
    const auto kip = QByteArray(argv[4]) == "yerine" ? TasarimDeposu::Kip::YerineYaz
                                                     : TasarimDeposu::Kip::AdBossa;
    TasarimDeposu depo(QString::fromUtf8(argv[1]));
    const CalismaAyarlari tasarim = zengin_tasarim(QString::fromUtf8(argv[3]));

    std::printf("hazir\n");
    std::fflush(stdout);
    std::string basla;
    if (!std::getline(std::cin, basla))
        return 2;
    switch (depo.kaydet(QString::fromUtf8(argv[2]), tasarim, kip)) {
    case TasarimDeposu::Sonuc::Kaydedildi:
        std::printf("kaydedildi\n");
        return 0;
    case TasarimDeposu::Sonuc::AdKullaniliyor:
        std::printf("ad kullaniliyor\n");
        return 0;
    case TasarimDeposu::Sonuc::Kaydedilemedi:
        break;
    }
    std::fprintf(stderr, "%s\n", qPrintable(depo.hata()));
    return 1;
}
