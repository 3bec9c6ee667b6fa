// Another copy of the program in the middle of writing, for the waiting tests:
//   kilit_tutan <output folder>
// Takes the folder's lock as a write does, prints "tutuyor", and lets go once a line comes on
// standard input (or it closes).

#include "klasor_kilidi.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: kilit_tutan <klasör>\n");
        return 2;
    }
    const KlasorKilidi kilit(QString::fromLocal8Bit(argv[1]));
    if (!kilit.alindi()) {
        std::fprintf(stderr, "%s\n", qPrintable(kilit.hata()));
        return 1;
    }
    std::printf("tutuyor\n");
    std::fflush(stdout);
    std::string satir;
    std::getline(std::cin, satir);
    return 0;
}
