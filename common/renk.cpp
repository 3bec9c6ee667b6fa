/*
 * Formats a colour as text, leaving its alpha channel out.
 */
#include "renk.h"

QString renk_adi(const QColor &renk) {
    return renk.name(QColor::HexRgb);
}
