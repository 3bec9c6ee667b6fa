#pragma once
// Test support: a freedesktop application registry of the test's own, so that whether this
// computer "has a PDF program" depends only on what the test puts there.

#include <QDir>
#include <QFile>
#include <QString>

namespace goruntuleyici_kaydi {

// The user's applications folder under `ev` when the XDG variables are left to default.
inline QString kullanici_uygulamalari(const QString &ev) {
    return QDir(ev).filePath(QStringLiteral(".local/share/applications"));
}

// Points every XDG data and config folder into `ev`, so that nothing installed on the machine
// running the test counts.
inline void yalit(const QString &ev) {
    const QDir d(ev);
    qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", d.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_DIRS", d.filePath(QStringLiteral("sistem/share")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", d.filePath(QStringLiteral("sistem/xdg")).toUtf8());
}

// Writes into `klasor` the desktop entry of a stand-in viewer that declares it opens PDFs.
inline bool pdf_goruntuleyicisi_kaydet(const QString &klasor) {
    if (!QDir().mkpath(klasor))
        return false;
    QFile dosya(QDir(klasor).filePath(QStringLiteral("goruntuleyici.desktop")));
    return dosya.open(QIODevice::WriteOnly) &&
           dosya.write("[Desktop Entry]\nType=Application\nName=Goruntuleyici\n"
                       "Exec=goruntuleyici %f\nMimeType=image/png;application/pdf;\n") > 0;
}

// Makes `ev` the home and working directory of the test, with a registry of its own that has a PDF
// program; false when any of it failed.
inline bool ev_hazirla(const QString &ev) {
    qputenv("HOME", ev.toUtf8());
    if (!QDir::setCurrent(ev))
        return false;
    yalit(ev);
    return pdf_goruntuleyicisi_kaydet(kullanici_uygulamalari(ev));
}

} // namespace goruntuleyici_kaydi
