#pragma once
// What a failed database operation tells the teacher: why, what did not happen, and the file.

#include <QString>

class Veritabani;

// "<neden>, <sonuc>: <tam yol> (<ayrinti>)", without the brackets when `ayrinti` is empty.
QString hata_metni(const QString &neden, const QString &sonuc, const QString &yol,
                   const QString &ayrinti);

// The same from the last failure of `vt`; `tablo` names the table a refused row was meant for.
QString sqlite_hatasi(const Veritabani &vt, const QString &sonuc, const QString &yol,
                      const QString &tablo);
