#pragma once
// Puts what was written on the disk before a file is given its name, and the folder's new names
// after, so that a power cut leaves a sheet whole or absent, never empty or cut: the one file
// where each platform's way of doing that lives.

#include <QString>

#include <optional>

class QFileDevice;

// Returns once every byte written to the open `dosya` (flushed) is on the disk; the system's
// reason when that could not be made sure of, nothing when it was.
std::optional<QString> diske_yaz(QFileDevice &dosya);

// Returns once the names just given in `klasor` are on the disk, as far as the system lets.
void klasoru_diske_yaz(const QString &klasor);
