#pragma once
// The closing page: the assessment note as a centred heading, a score table for thirty pupils
// and, under it, who prepared the sheet.

class Tuval;
class QString;

// "Hazırlayan: " and `ogretmen` stand right-aligned under the table, no wider than it (smaller and
// cut short like the key's), nothing for an empty name.
// Leaves the fill colour red, which the page footer drawn afterwards inherits.
void pdf_sinif_listesi_tablosu(Tuval &c, double genislik, double yukseklik, const QString &meb_not,
                               const QString &ogretmen);
