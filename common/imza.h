#pragma once
// The publisher's address, shown in the window title, the footer and every PDF page footer.

#include <QString>

inline const QString imza = QStringLiteral("www.morvane.com.tr");
inline const QString yazilim_adi_metni = QStringLiteral("Morvane v1.0");
