#pragma once
// Test support: tells apart what is drawn on a page the way an eye would, to find things that
// touch. Words come from the text layer; every other drawing from the rendered pixels, in
// connected pieces. A dial (its ring with everything inside it) and the minute numbers around it
// make one thing; a word or drawing lying wholly inside another drawing (digits in their box,
// texts on a band) belongs to it.

#include "kagit_okuma.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace kagit_okuma {

struct CizilenSey {
    QString ne;  // the words, or "kadran", "çizim"
    QRectF kutu; // points, origin top left
};

struct SayfaCizimi {
    QList<CizilenSey> seyler; // the page's separate things, nothing inside another
    QList<QRectF> kadranlar;  // each dial's ring, outer edge, without its minute numbers
};

SayfaCizimi sayfa_cizimi(const Poppler::Page &sayfa);

// "a / b" for each two things whose boxes intersect; empty when nothing touches.
QStringList cakisanlar(const QList<CizilenSey> &seyler);
// The same over every page of a document, each led by "page n: ".
QStringList belgede_cakisanlar(const YazilanKagit &k);

} // namespace kagit_okuma
