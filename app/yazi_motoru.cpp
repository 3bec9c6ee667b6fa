#include "yazi_motoru.h"

#include <QByteArray>
#include <QtGlobal>

void yazi_motorunu_sec() {
#ifdef Q_OS_WIN
    // Qt 6.4's GDI font engine trusts GetOutlineTextMetrics without checking that it succeeded;
    // for a font whose outline metrics Windows cannot give (under Wine the workbench's emoji
    // fallback lands on one) it reads uninitialised memory and crashes. The FreeType engine reads
    // the font files itself and names each face by its file, so the regular and the bold face of
    // the worksheet stay two faces in the PDF. Only the Windows platform plugin is shipped.
    // A platform the user chose (QT_QPA_PLATFORM) is theirs to keep.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
#endif
}
