#pragma once
// Greedy word wrap by character count, for texts set in lines of a fixed width.

#include <QString>
#include <QStringList>

// Wraps `metin` into lines of at most `genislik` code points. Tabs expand to 8-column stops,
// every whitespace character becomes one blank (so line breaks are reflowed), words may break
// after a hyphen between letters, and only a piece longer than the whole width is cut.
// A blank or empty text gives no lines.
QStringList metni_sar(const QString &metin, int genislik);
