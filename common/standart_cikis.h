#pragma once
// Writes bytes to the process's standard output below the C library, so that a writer blocked
// on a reader that does not read holds no stdio lock that anyone else (the exit's flush among
// them) would wait for.

#include <QByteArray>

// Blocks until all of `veri` is written or writing fails (no reader, no standard output).
bool standart_cikisa_yaz(const QByteArray &veri);
