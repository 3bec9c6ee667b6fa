#pragma once
// The hours the clocks of one worksheet show: 1 to 12 in order, then after every twelve clocks
// a fresh random order of the same twelve.

#include <QList>
#include <QRandomGenerator>

// Puts `sayilar` in a uniform random order (Fisher-Yates).
void karistir(QList<int> &sayilar, QRandomGenerator &rastgele);

class SaatHavuzu {
  public:
    SaatHavuzu();

    // The hour for the next clock.
    int siradaki() const { return saatler.at(indeks % 12); }
    // Counts the clock as drawn; after every twelfth the pool is shuffled in place.
    void ilerle(QRandomGenerator &rastgele);
    // A fresh random order of the twelve hours, every order equally likely.
    void karistir(QRandomGenerator &rastgele);

  private:
    QList<int> saatler;
    int indeks = 0;
};
