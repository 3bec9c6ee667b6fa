#pragma once
// Reads the texts the program's windows show from outside the process, as a screen reader does:
// through the accessibility bus (AT-SPI), which starts on a session bus of the test's own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class Erisilebilirlik {
  public:
    Erisilebilirlik() = default;
    ~Erisilebilirlik();
    Erisilebilirlik(const Erisilebilirlik &) = delete;
    Erisilebilirlik &operator=(const Erisilebilirlik &) = delete;

    // Starts the session bus; false (with hata() saying why) when it would not start.
    bool baslat();
    QString hata() const { return son_hata; }

    // Points the program at that bus and has it publish its windows there.
    void ortama_ekle(QProcessEnvironment &ortam) const;

    // The names of every accessible object of every program on the bus (a status bar's name is
    // its message).
    QStringList metinler();

    // Whether some object shows `metin`, waiting up to `ms` for it.
    bool metin_bekle(const QString &metin, int ms = 10000);

  private:
    QProcess oturum;
    QString adres;
    QString son_hata;
};
