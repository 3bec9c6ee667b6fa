#pragma once
// Loads Qt's own Turkish translation, so the standard dialogs (colour dialog, message boxes,
// text-field menus) speak Turkish whatever language the system is set to.

#include <QString>

class QCoreApplication;

// Qt's translations folder as the Qt installation reports it.
QString qt_ceviri_klasoru();

// Installs "qtbase_tr" from `klasor` into `uygulama`, which then owns it. False when the file is
// missing or unreadable: the program goes on with Qt's English texts and says nothing.
bool qt_turkcesini_yukle(QCoreApplication &uygulama, const QString &klasor = qt_ceviri_klasoru());
