#pragma once
// Keeps the output folder to one writer at a time, across every copy of the program: a set
// chooses its number, clears what a cut-off write left and puts its files in place all under
// this lock.

#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

class KlasorKilidi {
  public:
    // Runs one wait for the lock: calls `dene` every `aralik` or so until it returns true (the
    // lock had, or the wait over).
    using Bekleyis =
        std::function<void(std::chrono::milliseconds aralik, const std::function<bool()> &dene)>;

    // Waits for the lock of `klasor` (an existing folder) for at most bekleme().
    explicit KlasorKilidi(const QString &klasor);
    // Once a file was put in place, puts the folder's new names on the disk before letting go.
    ~KlasorKilidi();

    bool alindi() const { return kilit.isLocked(); }
    // Why it was not had, in Turkish; empty when it was.
    const QString &hata() const { return neden; }
    const QString &klasor() const { return yol; }
    // The path of the file `ad` in the folder.
    QString dosya(const QString &ad) const;
    // Says that a file now stands at its name in the folder.
    void yerine_kondu() const { klasor_degisti = true; }

    // How long a write waits for another copy to finish its set before it gives up.
    static std::chrono::milliseconds bekleme();
    // Tests shorten the wait; nothing else sets it.
    static void bekleme_ayarla(std::chrono::milliseconds sure);
    // How a wait passes: by default the thread sleeps between the tries; the application keeps
    // its windows answering instead. An empty one restores the default.
    static void bekleyis_ayarla(Bekleyis bekleyis);

  private:
    Q_DISABLE_COPY_MOVE(KlasorKilidi)
    bool dene(const QDeadlineTimer &son);

    QString yol;
    QLockFile kilit;
    QString neden;
    // What letting go must do, not the lock's state: hence changed through a const lock.
    mutable bool klasor_degisti = false;
};
