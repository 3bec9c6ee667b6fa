#pragma once
// Names a control after the label above it, so a screen reader says what the control is
// ("Saat Türü") before its value ("Tam Saat").

#include <QString>

class QLabel;
class QWidget;

// A label's text as read aloud: plain, without its trailing colon ("<b>Saat Türü:</b>" gives
// "Saat Türü").
QString okunan_etiket(const QString &etiket_metni);

// Makes `etiket` the label of `denetim`: its buddy, and its text, as read aloud, the control's
// accessible name. Called again after the label's text changes.
void etiketle(QLabel *etiket, QWidget *denetim);
// A new label showing `metin` for `denetim`.
QLabel *etiket(const QString &metin, QWidget *denetim);
