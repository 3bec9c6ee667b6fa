#pragma once
// Test support: a design with every setting away from a fresh start's, three sections among them.

#include "calisma_ayarlari.h"

#include <QString>

// `soru` tells designs apart: it is the first section's question.
CalismaAyarlari zengin_tasarim(const QString &soru = QStringLiteral("Saatleri okuyunuz."));
