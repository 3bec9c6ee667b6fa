#pragma once
// Draws the documents of one click side by side on the calling thread and Qt's pool.

#include "belge_cizimi.h"

#include <QByteArray>

#include <vector>

// The PDF of each document, in the order given; empty for one whose drawing failed. Returns when
// all are drawn. Each drawing thread owns a share of the descriptions, so nothing it reads can
// go away under it, whatever becomes of the caller.
std::vector<QByteArray> belgeleri_ciz(std::vector<BelgeTanimi> belgeler);
