#pragma once
// A failure a status line shows only while the state that caused it lasts (a question too long
// to write): once a change ends that state, a status line still showing it is told the new
// state instead of keeping an error that is no longer true.

#include "bildirim.h"

#include <QList>
#include <QPointer>
#include <QStatusBar>
#include <QString>

#include <utility>

class EskiyenHata {
  public:
    // `cubuk` has just shown `kisa` for the failure.
    void gosterildi(QStatusBar *cubuk, const QString &kisa);
    // The state has ended: every status line still showing the failure shows `yeni`; one that
    // has moved on to another outcome is left as it is.
    void eskidi(const DurumMesaji &yeni);

  private:
    QList<std::pair<QPointer<QStatusBar>, QString>> gosterilenler;
};
