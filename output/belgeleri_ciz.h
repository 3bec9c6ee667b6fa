#pragma once
// Draws the documents of one click side by side on Qt's pool while the calling thread puts the
// finished ones in place.

#include "belge_cizimi.h"

#include <QByteArray>

#include <functional>
#include <vector>

// Hands each document's PDF (empty when its drawing failed) to `teslim` on the calling thread,
// in the order given, as soon as it and every one before it are drawn: files are written while
// later documents are still being drawn. Returns when all are handed over. Each drawing thread
// owns a share of the descriptions, so nothing it reads can go away under it, whatever becomes
// of the caller.
void belgeleri_ciz(std::vector<BelgeTanimi> belgeler,
                   const std::function<void(std::size_t sira, const QByteArray &pdf)> &teslim);
