#pragma once
// The frame of a worksheet page: header band with name box and texts, the question, and the
// footers of the clock pages and of the closing page; the answer key's header band, and the
// group label of both.

#include "yazi_tipi_arama.h"

#include <QString>
#include <QStringList>

class Tuval;

// Header band, name box, "AD SOYAD"/"SINIF / NO" lines, subject and the topic of the sheet's
// clock types `turler`, made smaller and then cut short before it would reach the band's middle.
void pdf_ust_bant(Tuval &c, const YaziTipiCifti &yazi, const QStringList &turler);

// The answer key's band: the same band and right-hand lines, "CEVAP ANAHTARI" in place of the
// name box and the pupil's lines, and under it "Hazırlayan: " and the teacher's name when there
// is one.
void pdf_anahtar_ust_bandi(Tuval &c, const YaziTipiCifti &yazi, const QStringList &turler,
                           const QString &ogretmen);

// "A GRUBU" (B, C, D) in the middle of the header band; nothing for a sheet without groups.
void pdf_grup_etiketi(Tuval &c, const YaziTipiCifti &yazi, const QString &grup);

// "SORU: " in red and the question stem wrapped to 80 characters in blue.
void pdf_soru(Tuval &c, const YaziTipiCifti &yazi, const QString &soru_koku);
// The same with `etiket` in place of "SORU: " and the first line's baseline at `taban`.
void pdf_soru(Tuval &c, const YaziTipiCifti &yazi, const QString &etiket, const QString &soru_koku,
              double taban);

// Date on the left, signature in the middle, page number on the right.
void pdf_alt_bilgi(Tuval &c, const YaziTipiCifti &yazi, const QString &tarih);

// The class-list page's footer: signature and page number, in whatever fill colour is set.
void pdf_kapanis_alt_bilgisi(Tuval &c);

// "Hazırlayan: " and the teacher's name; empty when there is no name.
QString hazirlayan_satiri(const QString &ogretmen);

// `satir` set in `yazi_tipi` at `boy` points to be drawn within `genislik`: smaller (down to 6 pt)
// when wider, and cut short with dots when too wide even then. Leaves that font set.
QString sigan_satir(Tuval &c, const QString &yazi_tipi, QString satir, double boy, double genislik);

// The teacher's line fitted the same way; empty when there is no name.
QString sigan_hazirlayan_satiri(Tuval &c, const QString &yazi_tipi, double boy, double genislik,
                                const QString &ogretmen);

// "KONU: " and the clock types joined by ", ", upper-cased by the locale-independent Unicode
// mapping.
QString konu_satiri(const QStringList &turler);
