#pragma once
// Test support: a window's controls as a screen reader and the Tab key meet them.

#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

inline QString erisilebilir_metin(QWidget *w, QAccessible::Text tur) {
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
    return arayuz ? arayuz->text(tur) : QString();
}

// The widgets the Tab key can reach in `pencere`, shown or not, enabled or not: a spin box's own
// line edit hands its focus to the spin box.
inline QList<QWidget *> odaklanabilenler(QWidget *pencere) {
    QList<QWidget *> liste;
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(pencere) &&
            w->window() == pencere)
            liste << w;
    }
    return liste;
}

// The label whose buddy `denetim` is, in its window; null when it has none.
inline QLabel *etiketi(QWidget *denetim) {
    for (QLabel *l : denetim->window()->findChildren<QLabel *>())
        if (l->buddy() == denetim)
            return l;
    return nullptr;
}
