#pragma once
// The pages of a set of documents in reading order, each with the caption the teacher sees
// under it.

#include "belge_cizimi.h"

#include <QList>
#include <QString>

#include <vector>

struct OnizlemeSayfasi {
    int belge = 0; // index into the documents
    int sira = 0;  // the page within that document, 0 = first
    QString baslik;
};

// "Sayfa 2", "Cevap Anahtarı 1", "Sınıf Listesi"; with a group before it: "A Grubu – Sayfa 2".
QString sayfa_basligi(BelgeTuru tur, const QString &grup, int sira);

// Every page of `belgeler`, document by document, its caption naming its group.
QList<OnizlemeSayfasi> onizleme_sayfalari(const std::vector<BelgeTanimi> &belgeler);
