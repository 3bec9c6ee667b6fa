#include "ayar_deposu.h"

#include <QFileInfo>

// Placeholder until the SQLite implementation lands.
AyarDeposu::AyarDeposu(QString dosya_yolu) : yol(std::move(dosya_yolu)) {}
bool AyarDeposu::dosya_var() const { return QFileInfo::exists(yol); }
bool AyarDeposu::kaydet(const CalismaAyarlari &) { son_hata = QStringLiteral("henüz yok"); return false; }
std::optional<CalismaAyarlari> AyarDeposu::en_eski_kayit() { son_hata = QStringLiteral("henüz yok"); return std::nullopt; }
std::optional<CalismaAyarlari> AyarDeposu::turun_son_kaydi(const QString &) { son_hata = QStringLiteral("henüz yok"); return std::nullopt; }
