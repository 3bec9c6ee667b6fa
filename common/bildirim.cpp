#include "bildirim.h"

#include "standart_cikis.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// How long the exit waits for a reader that has stopped taking lines.
constexpr int CikistaDurgunlukMs = 1000;

void gercek_kutu(const QString &baslik, const QString &metin) {
    QMessageBox::warning(nullptr, baslik, metin);
}

MesajKutusu &etkin_kutu() {
    static MesajKutusu kutu = gercek_kutu;
    return kutu;
}

bool gercek_soru(const QString &baslik, const QString &metin) {
    return QMessageBox::question(nullptr, baslik, metin, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

SoruKutusu &etkin_soru() {
    static SoruKutusu kutu = gercek_soru;
    return kutu;
}

std::optional<QString> gercek_ad(const QString &baslik, const QString &metin,
                                 const QString &onerilen) {
    bool tamam = false;
    const QString ad =
        QInputDialog::getText(nullptr, baslik, metin, QLineEdit::Normal, onerilen, &tamam);
    return tamam ? std::optional<QString>(ad) : std::nullopt;
}

AdKutusu &etkin_ad() {
    static AdKutusu kutu = gercek_ad;
    return kutu;
}

// The queue of status lines and the one thread that writes them. Its writer may sit in a write
// for as long as nobody reads, so it is never joined and the queue is never destroyed.
class DurumYazici {
  public:
    DurumYazici() {
#ifdef SIGPIPE
        // A status line must never cost the teacher their work: writing to a pipe whose reader
        // has gone would otherwise end the process with SIGPIPE. Windows has no such signal.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        std::thread([this] { calis(); }).detach();
        std::atexit([] { yazici().bekle(std::chrono::milliseconds(CikistaDurgunlukMs)); });
    }
    Q_DISABLE_COPY_MOVE(DurumYazici)

    static DurumYazici &yazici() {
        static DurumYazici *const tek = new DurumYazici;
        return *tek;
    }

    bool ekle(QByteArray satir) {
        {
            const std::lock_guard kilitli(kilit);
            if (kuyruk.size() >= size_t(DurumKuyruguBoyu)) {
                ++dusen;
                return false;
            }
            // Goes out with the line as one, so that the count always comes before it.
            if (dusen > 0) {
                satir.prepend(dusenler_satiri(dusen));
                dusen = 0;
            }
            kuyruk.push_back(std::move(satir));
        }
        satir_geldi.notify_one();
        return true;
    }

    bool bekle(std::chrono::milliseconds durgunluk) {
        std::unique_lock kilitli(kilit);
        const auto bos = [this] { return kuyruk.empty() && !yaziyor; };
        while (!bos()) {
            const quint64 onceki = cikan;
            if (!satir_cikti.wait_for(kilitli, durgunluk, [&] { return cikan != onceki || bos(); }))
                return false;
        }
        return true;
    }

  private:
    static QByteArray dusenler_satiri(quint64 sayi) {
        return QStringLiteral("Çıktı okunmadığı için %1 durum satırı yazılamadı.\n")
            .arg(sayi)
            .toUtf8();
    }

    void calis() {
        std::unique_lock kilitli(kilit);
        for (;;) {
            satir_geldi.wait(kilitli, [this] { return !kuyruk.empty(); });
            const QByteArray satir = std::move(kuyruk.front());
            kuyruk.pop_front();
            yaziyor = true;
            kilitli.unlock();
            // A line that cannot be written (no reader any more) is given up like a dropped one.
            standart_cikisa_yaz(satir);
            kilitli.lock();
            yaziyor = false;
            ++cikan;
            satir_cikti.notify_all();
        }
    }

    std::mutex kilit;
    std::condition_variable satir_geldi;
    std::condition_variable satir_cikti;
    std::deque<QByteArray> kuyruk;
    bool yaziyor = false; // a line taken from the queue is being written
    quint64 cikan = 0;    // lines written or given up, to tell a slow reader from none
    quint64 dusen = 0;    // lines dropped on a full queue since the last one kept
};

} // namespace

bool durum_yaz(const QString &satir) {
    return DurumYazici::yazici().ekle(satir.toUtf8() + '\n');
}

bool durum_bekle(int durgunluk_ms) {
    return DurumYazici::yazici().bekle(std::chrono::milliseconds(durgunluk_ms));
}

void bildir(QStatusBar *cubuk, const DurumMesaji &mesaj) {
    for (const QString &satir : mesaj.satirlar)
        durum_yaz(satir);
    if (cubuk && !mesaj.kisa.isEmpty())
        cubuk->showMessage(mesaj.kisa);
}

void hata_bildir(QStatusBar *cubuk, const QString &baslik, const QString &metin,
                 const QString &kisa) {
    QString tek_satir = metin;
    tek_satir.replace(QLatin1Char('\n'), QLatin1Char(' '));
    bildir(cubuk, {kisa.isEmpty() ? baslik : kisa, {baslik + QStringLiteral(": ") + tek_satir}});
    etkin_kutu()(baslik, metin);
}

void mesaj_kutusu_degistir(MesajKutusu kutu) {
    etkin_kutu() = kutu ? std::move(kutu) : MesajKutusu(gercek_kutu);
}

bool soru_sor(const QString &baslik, const QString &metin) {
    return etkin_soru()(baslik, metin);
}

std::optional<QString> ad_sor(const QString &baslik, const QString &metin,
                              const QString &onerilen) {
    return etkin_ad()(baslik, metin, onerilen);
}

void soru_kutusu_degistir(SoruKutusu kutu) {
    etkin_soru() = kutu ? std::move(kutu) : SoruKutusu(gercek_soru);
}

void ad_kutusu_degistir(AdKutusu kutu) {
    etkin_ad() = kutu ? std::move(kutu) : AdKutusu(gercek_ad);
}
