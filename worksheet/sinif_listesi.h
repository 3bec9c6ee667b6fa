#pragma once
// The closing page: the assessment note as a centred heading and a score table for thirty
// pupils.

class PdfTuval;
class QString;

// Leaves the fill colour red, which the page footer drawn afterwards inherits.
void pdf_sinif_listesi_tablosu(PdfTuval &c, double genislik, double yukseklik,
                               const QString &meb_not);
