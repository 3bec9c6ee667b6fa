#pragma once
// The stored form of sections 2-6 of a sheet: a JSON array of objects whose fields are named as
// the section's values are, so a field added later, or one left out, reads by its name.

#include "bolum.h"

#include <QList>
#include <QString>

QString bolumleri_yaz(const QList<Bolum> &bolumler);
// A field an object lacks reads as a fresh start's first section has it; a text that is no array
// reads as no sections.
QList<Bolum> bolumleri_oku(const QString &metin);
