#pragma once
// Writes a file into the locked output folder whole, under a name nothing bears yet.

#include <QByteArray>
#include <QString>

#include <optional>

class KlasorKilidi;

// Writes `icerik` under a temporary name of this program's own, puts it on the disk and then
// moves it to `ad` in the folder in one step that never replaces anything: the file stands
// complete at `ad` or not at all, and whatever bears that name already stays as it is. Returns why
// it was not written, in Turkish; nothing when it was.
std::optional<QString> yeni_dosya_yaz(const KlasorKilidi &kilit, const QString &ad,
                                      const QByteArray &icerik);
