/*
 * Gives the store's tests direct SQL on a database file and ways to damage it, cut a write short
 * or build an older table. A connection lasts as long as its Ham object, so tests scope it to let
 * go of the file before they touch the bytes. Failures come back as false with a warning, or as
 * HATA among the rows, where a comparison then fails. The table helpers go through calistir, and
 * eskiden turns the settings put into an old table into those a load should give.
 */
#include "ham_veritabani.h"

#include "cikti_secenekleri.h"
#include "etkinlikler.h"
#include "saatlerim.h"
#include "sayfa_duzeni.h"

#include <QFile>
#include <QTemporaryDir>

Ham::Ham(const QString &yol, bool salt_okunur) {
    sqlite3_open_v2(yol.toUtf8().constData(), &db,
                    salt_okunur ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
}

Ham::~Ham() {
    sqlite3_close(db);
}

bool Ham::calistir(const QString &sql) {
    char *mesaj = nullptr;
    const bool tamam =
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &mesaj) == SQLITE_OK;
    if (!tamam)
        qWarning("%s", mesaj);
    // On success mesaj is still null, which sqlite3_free takes as nothing to do.
    sqlite3_free(mesaj);
    return tamam;
}

bool Ham::calistir(const QString &sql, const QVariantList &degerler) {
    sqlite3_stmt *s = nullptr;
    bool tamam = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK;
    // SQLite numbers parameters from 1, so degerler[0] goes to parameter 1. The first bind that
    // fails ends the loop and skips the step below.
    for (int i = 0; tamam && i < degerler.size(); ++i) {
        const QVariant &d = degerler[i];
        // A variant that holds a null QString is not itself null in Qt 6, so it is bound as an
        // empty text, not as NULL. SQLITE_TRANSIENT makes SQLite copy the text, as the QByteArray
        // is gone after the call.
        if (d.isNull())
            tamam = sqlite3_bind_null(s, i + 1) == SQLITE_OK;
        else if (d.typeId() == QMetaType::QString)
            tamam = sqlite3_bind_text(s, i + 1, d.toString().toUtf8().constData(), -1,
                                      SQLITE_TRANSIENT) == SQLITE_OK;
        else
            tamam = sqlite3_bind_int64(s, i + 1, d.toLongLong()) == SQLITE_OK;
    }
    // A statement that yields a row gives SQLITE_ROW here and counts as failed, so this overload
    // is for statements such as INSERT.
    tamam = tamam && sqlite3_step(s) == SQLITE_DONE;
    if (!tamam)
        qWarning("%s", sqlite3_errmsg(db));
    sqlite3_finalize(s);
    return tamam;
}

int Ham::sonuc_kodu(const QString &sql) {
    // The low byte of an extended code is its primary code: 776, SQLITE_READONLY_ROLLBACK, becomes
    // 8, SQLITE_READONLY.
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) & 0xff;
}

QStringList Ham::satirlar(const QString &sql) {
    QStringList sonuc;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        qWarning("%s", sqlite3_errmsg(db));
        return {QStringLiteral("HATA")};
    }
    int kod;
    while ((kod = sqlite3_step(s)) == SQLITE_ROW) {
        QStringList sutunlar;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
            // The byte count keeps a text with a NUL character inside whole. It is asked for after
            // sqlite3_column_text, which may convert the value and so settle its length.
            sutunlar << (t ? QString::fromUtf8(t, sqlite3_column_bytes(s, i))
                           : QStringLiteral("NULL"));
        }
        sonuc << sutunlar.join(QLatin1Char('|'));
    }
    // Rows read before the failure stay in the list, with HATA after them.
    if (kod != SQLITE_DONE) {
        qWarning("%s", sqlite3_errmsg(db));
        sonuc << QStringLiteral("HATA");
    }
    sqlite3_finalize(s);
    return sonuc;
}

QByteArray baytlar(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool yaz(const QString &yol, const QByteArray &veri) {
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size();
}

bool boz(const QString &yol, qint64 konum, qint64 uzunluk) {
    QFile f(yol);
    // ReadWrite keeps the bytes around the range; WriteOnly alone would empty the file first.
    return f.open(QIODevice::ReadWrite) && f.seek(konum) &&
           f.write(QByteArray(uzunluk, char(0xA5))) == uzunluk;
}

bool kesilmis_yazma_birak(const QString &yol, const QString &sql) {
    // The write runs on a copy and is rolled back there; only its journal is carried over.
    QTemporaryDir kopya_klasoru;
    const QString kopya = kopya_klasoru.filePath(QStringLiteral("kopya.db"));
    if (!kopya_klasoru.isValid() || !QFile::copy(yol, kopya))
        return false;
    Ham h(kopya);
    // With syncs on, SQLite marks the journal valid only when it syncs it at the commit, just
    // before the pages are written; without them it is marked at once.
    if (!h.calistir(QStringLiteral("PRAGMA synchronous = OFF")) ||
        !h.calistir(QStringLiteral("BEGIN IMMEDIATE")) || !h.calistir(sql))
        return false;
    const QString gunluk = yol + QStringLiteral("-journal");
    // Copied while the transaction is open, because the ROLLBACK below deletes the journal. SQLite
    // finds it by its name, the database's path with -journal after it.
    const bool tamam = QFile::copy(kopya + QStringLiteral("-journal"), gunluk);
    h.calistir(QStringLiteral("ROLLBACK"));
    return tamam;
}

QStringList eski_sutunlar() {
    return {QStringLiteral("id INTEGER PRIMARY KEY"), QStringLiteral("soru_koku TEXT"),
            QStringLiteral("meb_not TEXT"),           QStringLiteral("ogretmen TEXT"),
            QStringLiteral("akrep_renk TEXT"),        QStringLiteral("yelkovan_renk TEXT"),
            QStringLiteral("cerceve_renk TEXT"),      QStringLiteral("dakika_renk TEXT"),
            QStringLiteral("saat_turu TEXT"),         QStringLiteral("rakam_stili TEXT"),
            QStringLiteral("saat_sayisi INTEGER")};
}

bool tablo_olustur(Ham &h, const QStringList &sutunlar) {
    return h.calistir(QStringLiteral("CREATE TABLE ayarlar (") +
                      sutunlar.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

bool eski_tablo_olustur(Ham &h) {
    return tablo_olustur(h, eski_sutunlar());
}

bool eski_satir_ekle(Ham &h, const CalismaAyarlari &a) {
    return h.calistir(
        QStringLiteral("INSERT INTO ayarlar (soru_koku, meb_not, ogretmen, akrep_renk, "
                       "yelkovan_renk, cerceve_renk, dakika_renk, saat_turu, rakam_stili, "
                       "saat_sayisi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a.soru_koku, a.meb_not, a.ogretmen, a.akrep_renk, a.yelkovan_renk, a.cerceve_renk,
         a.dakika_renk, a.saat_turu, a.rakam_stili, a.saat_sayisi});
}

// ek_bolumler is left as it is, so `a` should come without further sections, as an old row has no
// place for them.
CalismaAyarlari eskiden(CalismaAyarlari a) {
    a.etkinlik = etkinlik::SaatiOku;
    a.grup_sayisi = 1;
    a.sayfadaki_saat = duzen::VarsayilanSaatSayisi;
    a.saat_sirasi = duzen::Sirayla;
    a.sinif_listesi = sinif_listesi::KagidinSonunda;
    a.baski = baski::Renkli;
    a.birlikte_turler.clear();
    a.saat_kaynagi = saatlerim::Rastgele;
    a.saatlerim.clear();
    a.rakamlar_onde = false;
    return a;
}
