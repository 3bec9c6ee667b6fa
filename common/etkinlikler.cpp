#include "etkinlikler.h"

namespace etkinlik {

const QStringList &etkinlikler() {
    static const QStringList liste{SaatiOku, SaatiGoster, OkunusunuYaz, OkunusundanGoster};
    return liste;
}

QString varsayilan_soru_koku(const QString &etkinlik) {
    if (etkinlik == SaatiOku)
        return QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital "
                              "saatlere yazalım.");
    if (etkinlik == SaatiGoster)
        return QStringLiteral("Aşağıdaki saatlerin altında yazan zamanı akrep ve yelkovanı "
                              "çizerek gösterelim.");
    if (etkinlik == OkunusunuYaz)
        return QStringLiteral("Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki "
                              "çizgilere yazıyla yazalım.");
    if (etkinlik == OkunusundanGoster)
        return QStringLiteral("Aşağıdaki saatlerin altında yazıyla verilen zamanı akrep ve "
                              "yelkovanı çizerek gösterelim.");
    return {};
}

std::optional<QString> yeni_soru_koku(const QString &soru_koku, const QString &yeni) {
    if (!etkinlikler().contains(yeni))
        return std::nullopt;
    for (const QString &e : etkinlikler()) {
        if (soru_koku == varsayilan_soru_koku(e))
            return varsayilan_soru_koku(yeni);
    }
    return std::nullopt;
}

bool akrep_yelkovan_cizilir(const QString &etkinlik) {
    return etkinlik != SaatiGoster && etkinlik != OkunusundanGoster;
}

} // namespace etkinlik

namespace grup {

QString harfi(int sira) {
    return QString(QChar(u'A' + sira));
}

} // namespace grup
