#include "qt_cevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QString qt_ceviri_klasoru() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool qt_turkcesini_yukle(QCoreApplication &uygulama, const QString &klasor) {
    auto cevirmen = std::make_unique<QTranslator>();
    if (!cevirmen->load(QStringLiteral("qtbase_tr"), klasor))
        return false;
    // Handed to the application, so it lives exactly as long as the texts it translates.
    cevirmen->setParent(&uygulama);
    return QCoreApplication::installTranslator(cevirmen.release());
}
