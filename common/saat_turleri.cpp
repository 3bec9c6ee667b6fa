#include "saat_turleri.h"

namespace saat {

const QStringList &turler() {
    static const QStringList liste{TamSaat, CeyrekGece, Yarim, CeyrekKala, BesinKatlari, Karisik};
    return liste;
}

const QStringList &rakam_stilleri() {
    static const QStringList liste{NormalRakam, RomenRakami, Rakamsiz, DakikaliRakam};
    return liste;
}

const QStringList &romen_rakamlari() {
    static const QStringList liste{
        QStringLiteral("XII"),  QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
        QStringLiteral("IV"),   QStringLiteral("V"),  QStringLiteral("VI"), QStringLiteral("VII"),
        QStringLiteral("VIII"), QStringLiteral("IX"), QStringLiteral("X"),  QStringLiteral("XI")};
    return liste;
}

QString kadran_etiketi(const QString &rakam_stili, int konum) {
    if (rakam_stili == NormalRakam || rakam_stili == DakikaliRakam)
        return konum == 0 ? QStringLiteral("12") : QString::number(konum);
    if (rakam_stili == RomenRakami)
        return romen_rakamlari().at(konum);
    return {};
}

} // namespace saat
