#pragma once
// Keeps the output folder to one writer at a time, across every copy of the program: a set
// chooses its number, clears what a cut-off write left and puts its files in place all under
// this lock.

#include <QLockFile>
#include <QString>

#include <chrono>

class KlasorKilidi {
  public:
    // Waits for the lock of `klasor` (an existing folder) for at most bekleme().
    explicit KlasorKilidi(const QString &klasor);

    bool alindi() const { return kilit.isLocked(); }
    // Why it was not had, in Turkish; empty when it was.
    const QString &hata() const { return neden; }
    const QString &klasor() const { return yol; }
    // The path of the file `ad` in the folder.
    QString dosya(const QString &ad) const;

    // How long a write waits for another copy to finish its set before it gives up.
    static std::chrono::milliseconds bekleme();
    // Tests shorten the wait; nothing else sets it.
    static void bekleme_ayarla(std::chrono::milliseconds sure);

  private:
    Q_DISABLE_COPY_MOVE(KlasorKilidi)
    QString yol;
    QLockFile kilit;
    QString neden;
};
