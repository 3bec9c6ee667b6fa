#pragma once
// Shared by the status-line tests and their child: what the child writes, and a pipe filled up.

#include "bildirim.h"

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

namespace durum_cocugu {

// Enough lines, long enough, to overfill a pipe: the last of them are still queued at exit and
// get out only while the parent reads. No more than the queue holds, so none is dropped.
constexpr int SatirSayisi = DurumKuyruguBoyu;

inline QString satir(int i) {
    return QStringLiteral("satır %1 ").arg(i) + QString(400, QLatin1Char('x'));
}

// Writes '.' into the pipe until a non-blocking write would block, then leaves its write end
// blocking again, as a reader that stopped reading leaves it. The bytes written, -1 on failure.
inline qint64 boruyu_doldur(int yazma_ucu) {
    if (::fcntl(yazma_ucu, F_SETFL, O_NONBLOCK) != 0)
        return -1;
    const QByteArray parca(4096, '.');
    qint64 toplam = 0;
    // Whole pieces first, then single bytes into what is left of the last page.
    for (const qsizetype boy : {parca.size(), qsizetype(1)}) {
        ssize_t yazilan;
        while ((yazilan = ::write(yazma_ucu, parca.constData(), size_t(boy))) > 0)
            toplam += yazilan;
    }
    return ::fcntl(yazma_ucu, F_SETFL, 0) == 0 ? toplam : -1;
}

} // namespace durum_cocugu
