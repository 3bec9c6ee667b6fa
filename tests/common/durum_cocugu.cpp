// The child of the status-line exit tests: queues status lines and returns from main at once.
//   durum_cocugu okunan     its standard output is the parent's, which reads it
//   durum_cocugu okunmayan  points its standard output at a full pipe that nobody reads

#include "durum_cocugu.h"

#include <cstring>

namespace {

// Standard output becomes a pipe of this process's own, filled up, whose read end stays open
// and unread until the process ends.
bool cikisi_dolu_boruya_cevir() {
    int uclar[2];
    return ::pipe(uclar) == 0 && durum_cocugu::boruyu_doldur(uclar[1]) > 0 &&
           ::dup2(uclar[1], STDOUT_FILENO) >= 0;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "okunmayan") == 0 && !cikisi_dolu_boruya_cevir())
        return 3;
    for (int i = 0; i < durum_cocugu::SatirSayisi; ++i) {
        if (!durum_yaz(durum_cocugu::satir(i)))
            return 4;
    }
    return 0;
}
