#include "calisma_kagidi.h"

// Placeholder until the PDF writer lands.
KagitSonucu calisma_kagidi_yaz(const CalismaAyarlari &, const QString &, const QDateTime &,
                               QRandomGenerator &)
{
    return {QString(), QStringLiteral("henüz yok"), {}};
}
