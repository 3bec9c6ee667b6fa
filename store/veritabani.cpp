#include "veritabani.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
// How long a statement waits for another program's lock before it counts as a failure.
constexpr int KilitBeklemeMs = 2000;
} // namespace

Veritabani::~Veritabani() {
    kapat();
}

bool Veritabani::ac(const QString &yol, Kip kip) {
    kapat();
    const int bayraklar =
        kip == Kip::VarOlan ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int kod = sqlite3_open_v2(yol.toUtf8().constData(), &baglanti, bayraklar, nullptr);
    if (kod != SQLITE_OK) {
        // A failed open may still hand out a handle that carries the message and must be closed.
        if (baglanti)
            hatayi_al();
        else
            hatayi_al(kod);
        kapat();
        return false;
    }
    sqlite3_extended_result_codes(baglanti, 1);
    sqlite3_busy_timeout(baglanti, KilitBeklemeMs);
    return true;
}

void Veritabani::kapat() {
    if (baglanti) {
        sqlite3_close_v2(baglanti);
        baglanti = nullptr;
    }
}

bool Veritabani::calistir(const char *sql) {
    if (sqlite3_exec(baglanti, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        hatayi_al();
        return false;
    }
    return true;
}

int Veritabani::degisen() const {
    return sqlite3_changes(baglanti);
}

void Veritabani::hatayi_al() {
    son_kod = sqlite3_errcode(baglanti) & 0xff;
    son_hata = QString::fromUtf8(sqlite3_errmsg(baglanti));
}

void Veritabani::hatayi_al(int kod) {
    son_kod = kod & 0xff;
    son_hata = QString::fromUtf8(sqlite3_errstr(kod));
}

void ilk_yazma_kalintisini_sil(const QString &yol, bool vardi) {
    if (!vardi && QFileInfo(yol).isFile() && QFileInfo(yol).size() == 0)
        QFile::remove(yol);
}

Ifade::Ifade(Veritabani &vt, const char *sql) : vt(vt) {
    if (sqlite3_prepare_v2(vt.baglanti, sql, -1, &ifade, nullptr) != SQLITE_OK) {
        vt.hatayi_al();
        sqlite3_finalize(ifade);
        ifade = nullptr;
    }
}

Ifade::~Ifade() {
    sqlite3_finalize(ifade);
}

bool Ifade::bagla(int sira, const QString &deger) {
    const QByteArray utf8 = deger.toUtf8();
    if (sqlite3_bind_text(ifade, sira, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        vt.hatayi_al();
        return false;
    }
    return true;
}

bool Ifade::bagla(int sira, int deger) {
    if (sqlite3_bind_int(ifade, sira, deger) != SQLITE_OK) {
        vt.hatayi_al();
        return false;
    }
    return true;
}

Ifade::Adim Ifade::adim() {
    switch (sqlite3_step(ifade)) {
    case SQLITE_ROW:
        return Adim::Satir;
    case SQLITE_DONE:
        return Adim::Bitti;
    default:
        vt.hatayi_al();
        return Adim::Hata;
    }
}

int Ifade::sutun_sayisi() const {
    return sqlite3_column_count(ifade);
}

int Ifade::sutun_sirasi(const char *ad) const {
    for (int i = 0; i < sutun_sayisi(); ++i) {
        const char *bu = sqlite3_column_name(ifade, i);
        if (bu && sqlite3_stricmp(bu, ad) == 0)
            return i;
    }
    return -1;
}

bool Ifade::bos(int sutun) const {
    return sutun < 0 || sutun >= sutun_sayisi() || sqlite3_column_type(ifade, sutun) == SQLITE_NULL;
}

QString Ifade::metin(int sutun) const {
    const auto *veri = reinterpret_cast<const char *>(sqlite3_column_text(ifade, sutun));
    // The byte count must be asked after the text so that it counts the converted form.
    return veri ? QString::fromUtf8(veri, sqlite3_column_bytes(ifade, sutun)) : QString();
}

qint64 Ifade::tamsayi(int sutun) const {
    return sqlite3_column_int64(ifade, sutun);
}

Islem::Islem(Veritabani &vt) : vt(vt) {
    // IMMEDIATE takes the write lock up front, so a competing writer shows up here, before
    // anything has been changed, and waits out the busy timeout instead of deadlocking later.
    acik = vt.calistir("BEGIN IMMEDIATE");
}

Islem::~Islem() {
    // Some failures (I/O, full disk) already end the transaction inside SQLite. Plain exec keeps
    // the message of the failure that brought us here.
    if (acik && !sqlite3_get_autocommit(vt.baglanti))
        sqlite3_exec(vt.baglanti, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Islem::onayla() {
    if (!vt.calistir("COMMIT"))
        return false;
    acik = false;
    return true;
}
