#pragma once
// Which clock type each clock of a sheet of mixed types shows.

#include <QRandomGenerator>
#include <QStringList>

// The type of each of `adet` clocks: `turler` in turn from the first, so that the counts of any two
// types differ by at most one; when `karisik`, the same clocks in a uniform random order. With a
// single type nothing is drawn from `rastgele`. `turler` is not empty.
QStringList turleri_dagit(const QStringList &turler, int adet, bool karisik,
                          QRandomGenerator &rastgele);
