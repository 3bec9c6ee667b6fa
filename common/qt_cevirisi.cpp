#include "qt_cevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString qt_ceviri_klasoru() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool qt_turkcesini_yukle(QCoreApplication &uygulama, const QString &klasor) {
    // Parented to the application, so it lives exactly as long as the texts it translates.
    auto *cevirmen = new QTranslator(&uygulama);
    if (!cevirmen->load(QStringLiteral("qtbase_tr"), klasor)) {
        delete cevirmen;
        return false;
    }
    return QCoreApplication::installTranslator(cevirmen);
}
