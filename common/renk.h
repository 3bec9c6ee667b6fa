#pragma once
// Colours travel between the windows, the database and the PDF as "#rrggbb" text.

#include <QColor>
#include <QString>

// "#" and six lower-case hex digits, no alpha.
QString renk_adi(const QColor &renk);
