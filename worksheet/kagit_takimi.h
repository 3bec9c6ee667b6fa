#pragma once
// The documents of one click, described before anything is drawn: the file writer draws them into
// PDFs, the screen onto images, and both show the same clocks.

#include "belge_cizimi.h"
#include "calisma_ayarlari.h"
#include "yazi_tipi_arama.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <vector>

// What every document of one click shares: the settings, the font pair registered from
// `adaylar` (warnings appended to `uyarilar`), the registered names and the footer date of
// `simdi`. Registers fonts, so it belongs on the GUI thread.
BelgeTanimi ortak_tanim(const CalismaAyarlari &ayarlar, const QDateTime &simdi,
                        const QList<YaziTipiAdayi> &adaylar, QStringList &uyarilar);

// The documents one click writes, in writing order: each group's sheet, then its key when
// `anahtar`, and last the class list's own file when it goes apart. The clocks of `grup_sayisi`
// groups are planned with `rastgele` (bolumleri_belirle); SiradakiTakim holds the generator of
// the window's next write.
std::vector<BelgeTanimi> takim_belgeleri(const BelgeTanimi &ortak, QRandomGenerator &rastgele,
                                         int grup_sayisi, bool anahtar);
