// Crash tests: the real save, the real write of a worksheet with its key and the real write of
// several groups run in a child process that is killed with SIGKILL at a random moment, again and
// again; after each kill the database and the output folder must be as the last finished step
// left them. MORVANE_OLDURME sets the number of
// kills (default 20), MORVANE_TOHUM replays the seed a run printed.

#include "ayar_deposu.h"
#include "calisma_kagidi.h"
#include "ham_veritabani.h"
#include "oldurme.h"
#include "saat_turleri.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

const QString Cocuk = QStringLiteral(COKME_COCUGU);

// How far past the requested count a test may go to get a kill that cuts what it looks for (a
// file being written, a save migrating an old table); at a few percent of kills each, a run that
// needs this many has stopped cutting them at all.
constexpr int EnFazlaEkOldurme = 400;

// The first save after an old start migrates the table; it runs some 2 ms after the child is ready
// on a fast disk and may take 20 ms on a loaded one. Kills after such a start land between these,
// spread evenly over the orders of magnitude, so that on both kinds of disk some cut that save.
constexpr double GecisEnAzUs = 1000, GecisEnCokUs = 30000;

// Whether a run of kills may stop: `n` done and, when `araniyor`, one of them `bulunan` cut what
// the test looks for, or the extra kills are spent.
bool yeterli(int tur, int n, bool araniyor, int bulunan) {
    return tur >= n && (!araniyor || bulunan > 0 || tur >= n + EnFazlaEkOldurme);
}

int oldurme_sayisi() {
    bool sayi = false;
    const int n = qEnvironmentVariableIntValue("MORVANE_OLDURME", &sayi);
    return sayi && n > 0 ? n : 20;
}

// One seed for the whole run, so that one variable replays every test of it.
quint32 tohum() {
    static const quint32 t = [] {
        bool sayi = false;
        const quint32 verilen = qEnvironmentVariable("MORVANE_TOHUM").toUInt(&sayi);
        return sayi ? verilen : QRandomGenerator::system()->generate();
    }();
    return t;
}

// The seed and count of one run of kills, announced so that the run can be replayed.
struct Oldurmeler {
    const quint32 t = tohum();
    const int n = oldurme_sayisi();
    QRandomGenerator rastgele{t};

    explicit Oldurmeler(const QByteArray &ne) {
        qInfo("%s: seed %u (MORVANE_TOHUM=%u replays it), %d kills", ne.constData(), t, t, n);
    }
};

// One kill of a worksheet child: `kip` ("kagit" or "gruplar") from write number `sira` into `ev`,
// killed after `sure`.
struct KagitOldurmesi {
    oldurme::Sonuc sonuc;
    QString ne; // the kill as a failure names it
};

KagitOldurmesi kagit_oldur(const QString &kip, const QTemporaryDir &ev, int sira, int tur,
                           std::chrono::microseconds sure) {
    KagitOldurmesi k;
    k.sonuc = oldurme::calistir_ve_oldur(Cocuk, {kip, ev.path(), QString::number(sira)}, sure);
    k.ne = QStringLiteral("kill %1 after %2 µs, %3 writes finished")
               .arg(tur + 1)
               .arg(sure.count())
               .arg(k.sonuc.satirlar.size());
    return k;
}

// The table as the saves so far must have left it: the row of each clock type with its id.
struct Model {
    struct Satir {
        int id;
        int kayit; // the save number that wrote the row
        bool eski; // written by the program before exercises and groups, into its table
    };
    std::map<QString, Satir> satirlar;
    // The table has the eleven columns of that program: no save has committed into it yet.
    bool eski_tablo = false;

    void kaydet(int kayit, bool eski = false) {
        const QString tur = oldurme::kayit(kayit).saat_turu;
        satirlar.erase(tur);
        int en_buyuk = 0;
        for (const auto &[_, s] : satirlar)
            en_buyuk = qMax(en_buyuk, s.id);
        satirlar[tur] = {en_buyuk + 1, kayit, eski};
        eski_tablo = eski_tablo && eski;
    }

    int sutun_sayisi() const { return eski_tablo ? 11 : 22; }

    // What the loads must bring back for a row.
    static CalismaAyarlari ayarlari(const Satir &s) {
        const CalismaAyarlari a = oldurme::kayit(s.kayit);
        return s.eski ? eskiden(a) : a;
    }

    // id|saat_turu|soru_koku by id, as Ham lists them.
    QStringList liste() const {
        std::map<int, QString> sirali;
        for (const auto &[tur, s] : satirlar)
            sirali[s.id] =
                QStringLiteral("%1|%2|%3").arg(s.id).arg(tur, oldurme::kayit(s.kayit).soru_koku);
        QStringList sonuc;
        for (const auto &[_, satir] : sirali)
            sonuc << satir;
        return sonuc;
    }

    std::optional<CalismaAyarlari> en_eski() const {
        const Satir *eski = nullptr;
        for (const auto &[_, s] : satirlar)
            if (!eski || s.id < eski->id)
                eski = &s;
        return eski ? std::optional(ayarlari(*eski)) : std::nullopt;
    }

    std::optional<CalismaAyarlari> turun(const QString &tur) const {
        const auto bulunan = satirlar.find(tur);
        return bulunan == satirlar.end() ? std::nullopt : std::optional(ayarlari(bulunan->second));
    }
};

// What the real loads bring back, read before anything else opens the file.
struct Yuklenen {
    std::optional<CalismaAyarlari> en_eski;
    std::map<QString, std::optional<CalismaAyarlari>> turler;
    QString hata;
};

Yuklenen yukle(const QString &yol) {
    Yuklenen y;
    AyarDeposu depo(yol);
    y.en_eski = depo.en_eski_kayit();
    y.hata = depo.hata();
    for (const QString &tur : saat::turler()) {
        y.turler[tur] = depo.turun_son_kaydi(tur);
        if (y.hata.isEmpty())
            y.hata = depo.hata();
    }
    return y;
}

// How many of the model's rows the loads brought back as saved.
int geri_gelen(const Yuklenen &y, const Model &m) {
    int sayi = 0;
    for (const QString &tur : saat::turler())
        if (m.turun(tur) && y.turler.at(tur) == m.turun(tur))
            ++sayi;
    return sayi;
}

bool ayni(const Yuklenen &y, const Model &m) {
    if (y.en_eski != m.en_eski())
        return false;
    for (const QString &tur : saat::turler())
        if (y.turler.at(tur) != m.turun(tur))
            return false;
    return true;
}

// The document at `yol` when it is a complete PDF of `sayfa` pages; null otherwise.
std::unique_ptr<Poppler::Document> tam_belge(const QString &yol, int sayfa) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray ham = f.readAll();
    auto belge = Poppler::Document::loadFromData(ham);
    if (!ham.trimmed().endsWith("%%EOF") || !belge || belge->isLocked() ||
        belge->numPages() != sayfa)
        return nullptr;
    return belge;
}

bool tam_pdf(const QString &yol, int sayfa) {
    return tam_belge(yol, sayfa) != nullptr;
}

// The write numbers of yesterday's sets, one at each of kagit_ani's three stamps; far beyond any
// number a run reaches.
constexpr int DunkuUretim = 1000000;

// The teacher's own files beside the worksheets, three of them named much like them.
const std::map<QString, QByteArray> Ogretmenin{
    {QStringLiteral("ders_plani.odt"), "plan"},
    {QStringLiteral("Analog_Saat_094512.pdf.yedek"), "yedek"},
    {QStringLiteral("Analog_Saat_094512.pdf.Yedegi"), "yedeği"},
    {QStringLiteral("Analog_Saat_094512_Cevap_Anahtari.pdf.backup"), "backup"}};

// Makes the output folder in a fresh home and puts the teacher's files in it.
bool cikti_hazirla(const QTemporaryDir &ev, const QDir &cikti) {
    if (!ev.isValid() || !cikti.mkpath(QStringLiteral(".")))
        return false;
    for (const auto &[dosya, icerik] : Ogretmenin) {
        QFile f(cikti.filePath(dosya));
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            return false;
    }
    return true;
}

// Whatever stands in `cikti` besides PDFs and the teacher's files as they were put there.
QString yabanci_kalan(const QDir &cikti) {
    for (const QString &dosya :
         cikti.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (dosya.endsWith(QStringLiteral(".pdf")))
            continue;
        QFile f(cikti.filePath(dosya));
        if (!Ogretmenin.count(dosya) || !f.open(QIODevice::ReadOnly) ||
            f.readAll() != Ogretmenin.at(dosya))
            return QStringLiteral("left or changed: ") + dosya;
    }
    return {};
}

// One PDF of a group write as found in the output folder.
struct GrupDosyasi {
    QString ad;
    QString damga; // hhmmss
    QString set;   // hhmmss with its number, if any: the files of one write share it
    QString grup;  // "A" ... "D"; empty for a single sheet's names
    bool anahtar = false;
    int uretim = -1; // the write number its question carries
};

// Reads every PDF of `cikti`: each must be complete (10 clocks: two clock pages, and the class
// list on the sheet only) and carry the number of the write that drew it.
std::optional<QList<GrupDosyasi>> grup_dosyalari(const QDir &cikti, QString &sorun) {
    static const QRegularExpression ad(QStringLiteral(
        "^Analog_Saat_(([0-9]{6})(?:_[0-9]+)?)(?:_([A-D])_Grubu)?(_Cevap_Anahtari)?\\.pdf$"));
    static const QRegularExpression etiket(oldurme::uretim_etiketi(0).chopped(1) +
                                           QStringLiteral("([0-9]+)"));
    QList<GrupDosyasi> dosyalar;
    for (const QString &dosya : cikti.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        const QRegularExpressionMatch m = ad.match(dosya);
        if (!m.hasMatch()) {
            sorun = QStringLiteral("not a name the program writes: ") + dosya;
            return std::nullopt;
        }
        GrupDosyasi d{dosya, m.captured(2), m.captured(1), m.captured(3), m.hasCaptured(4)};
        const auto belge = tam_belge(cikti.filePath(dosya), d.anahtar ? 2 : 3);
        const std::unique_ptr<Poppler::Page> sayfa = belge ? belge->page(0) : nullptr;
        const QRegularExpressionMatch e =
            sayfa ? etiket.match(sayfa->text(QRectF())) : QRegularExpressionMatch();
        if (!e.hasMatch()) {
            sorun = dosya + QStringLiteral(" is not complete");
            return std::nullopt;
        }
        d.uretim = e.captured(1).toInt();
        dosyalar << d;
    }
    return dosyalar;
}

// Files of one set that do not belong together: two generations, or a file its generation does
// not write; or a set that is not whole. Files are put in place in the order A's sheet, A's key,
// B's sheet, ..., so every set holds a first part of that order: all of it, but for the write
// `ucusta` the kill cut, which may have stopped part way (its last sheet without its key at
// most). A key never stands without its sheet.
QString karisik(const QList<GrupDosyasi> &dosyalar, int ucusta) {
    std::map<QString, int> setin;
    std::map<QString, QList<int>> siralar; // of each set, its files' places in that order
    for (const GrupDosyasi &d : dosyalar) {
        const auto [o, yeni] = setin.emplace(d.set, d.uretim);
        if (!yeni && o->second != d.uretim)
            return QStringLiteral("set %1 mixes writes %2 and %3")
                .arg(d.set)
                .arg(o->second)
                .arg(d.uretim);
        const CalismaAyarlari a = oldurme::grup_ayarlari(d.uretim);
        if (oldurme::kagit_ani(d.uretim).toString(QStringLiteral("hhmmss")) != d.damga ||
            d.grup.isEmpty() || d.grup.at(0).unicode() - u'A' >= a.grup_sayisi)
            return d.ad + QStringLiteral(" is no file of write %1").arg(d.uretim);
        siralar[d.set] << 2 * (d.grup.at(0).unicode() - u'A') + int(d.anahtar);
    }
    for (auto &[set, yerler] : siralar) {
        std::sort(yerler.begin(), yerler.end());
        const int uretim = setin.at(set);
        for (int i = 0; i < yerler.size(); ++i)
            if (yerler[i] != i)
                return QStringLiteral("set %1 of write %2 lacks a file before others")
                    .arg(set)
                    .arg(uretim);
        if (uretim != ucusta && yerler.size() != 2 * oldurme::grup_ayarlari(uretim).grup_sayisi)
            return QStringLiteral("set %1 of write %2 is not whole").arg(set).arg(uretim);
    }
    return {};
}

// Every file of `cikti` with its bytes.
std::map<QString, QByteArray> dosyalari(const QDir &cikti) {
    std::map<QString, QByteArray> sonuc;
    for (const QString &ad : cikti.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(cikti.filePath(ad));
        sonuc[ad] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return sonuc;
}

// A file being written is hidden under the program's own temporary name.
const QRegularExpression Gecici(QStringLiteral(
    "^\\.Analog_Saat_[0-9]{6}(_[0-9]+)?(_[A-D]_Grubu)?(_Cevap_Anahtari)?\\.pdf\\.[A-Za-z0-9]{6}"
    "\\.morvane-yaziliyor$"));
// The lock a write holds on the folder.
const QString Kilit = QStringLiteral(".morvane-yazim-kilidi");

// The same without what a killed write leaves for the next one to take over and clear: the lock
// and its temporary files.
std::map<QString, QByteArray> kalicilar(const QDir &cikti) {
    std::map<QString, QByteArray> sonuc = dosyalari(cikti);
    std::erase_if(sonuc, [](const auto &dosya) {
        return dosya.first == Kilit || Gecici.match(dosya.first).hasMatch();
    });
    return sonuc;
}

// The first of the earlier files (name and bytes) that is no longer there as it was.
QString degisen(const QDir &cikti, const std::map<QString, QByteArray> &eskiler) {
    for (const auto &[ad, icerik] : eskiler) {
        QFile f(cikti.filePath(ad));
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != icerik)
            return QStringLiteral("the earlier file %1 changed or went").arg(ad);
    }
    return {};
}

// Removes every PDF of `cikti` but `kalacaklar`, so that the folder does not grow kill by kill.
void temizle(const QDir &cikti, const std::map<QString, QByteArray> &kalacaklar) {
    for (const QString &ad : cikti.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        if (!kalacaklar.count(ad))
            QFile::remove(cikti.filePath(ad));
}

// Writes yesterday's sets, through `yaz` (write number, moment), at the stamps the child writes
// at and makes one file read-only: the child must leave them all as they are. Returns every file
// then in `cikti` with its bytes.
std::optional<std::map<QString, QByteArray>>
dunku_setler(const QDir &cikti,
             const std::function<QList<KagitVeAnahtar>(int sira, const QDateTime &an)> &yaz) {
    QString salt_okunur;
    for (int sira = DunkuUretim; sira < DunkuUretim + 3; ++sira) {
        for (const KagitVeAnahtar &g : yaz(sira, oldurme::kagit_ani(sira).addDays(-1))) {
            if (!g.kagit.yazildi() || !g.anahtar.yazildi())
                return std::nullopt;
            salt_okunur = g.anahtar.dosya_yolu;
        }
    }
    if (!QFile::setPermissions(salt_okunur, QFile::ReadOwner | QFile::ReadGroup))
        return std::nullopt;
    return dosyalari(cikti);
}

} // namespace

class TstCokme : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kesilenKayit_leavesLastCommittedRowRestorable();
    void kesilenKagit_leavesOnlyCompletePdfsAndEarlierFilesAlone();
    void kesilenGrupYazimi_leavesWholeSetsAndEarlierFilesAlone();
};

void TstCokme::kesilenKayit_leavesLastCommittedRowRestorable() {
    Oldurmeler o("database");
    auto &[t, n, rastgele] = o;

    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const QString yol = klasor.filePath(QStringLiteral("saat_sistemi.db"));
    const QString gunluk = yol + QStringLiteral("-journal");

    Model model;
    int sira = 0; // the next save number, unique over the whole run
    int saglam = 0, satir = 0, geri = 0, kalan_gunluk = 0, sicak_gunluk = 0, ilk_kayit = 0,
        onaylanmis = 0, eski_baslangic = 0, kesilen_gecis = 0;
    QStringList hatalar;
    // Only the first save after an old start migrates, so random kills may miss every one; kill
    // on past the count until one has been cut.
    int tur = 0;
    for (; !yeterli(tur, n, true, kesilen_gecis); ++tur) {
        // Now and then start afresh: from no file, so that first saves are cut as well, or from a
        // database of the program before exercises and groups, so that its migration is.
        const int bastan = tur == 0 ? 0 : int(rastgele.bounded(5));
        if (bastan < 2) {
            QFile::remove(yol);
            QFile::remove(gunluk);
            model = {};
        }
        if (bastan == 1) {
            ++eski_baslangic;
            model.eski_tablo = true;
            Ham h(yol);
            QVERIFY(eski_tablo_olustur(h));
            for (int i = rastgele.bounded(1, int(saat::turler().size()) + 1); i > 0; --i) {
                QVERIFY(eski_satir_ekle(h, oldurme::kayit(sira)));
                model.kaydet(sira++, true);
            }
        }
        const bool ilk = model.satirlar.empty();
        const bool gecis = model.eski_tablo;
        // A save with its syncs takes some 20 ms on a disk, so a kill lands within the first few.
        const auto sure = std::chrono::microseconds(
            gecis ? qRound64(GecisEnAzUs *
                             std::pow(GecisEnCokUs / GecisEnAzUs, rastgele.generateDouble()))
                  : rastgele.bounded(100000));
        const bool gunluk_once = QFileInfo::exists(gunluk);
        const oldurme::Sonuc s = oldurme::calistir_ve_oldur(
            Cocuk, {QStringLiteral("ayar"), yol, QString::number(sira)}, sure);
        QVERIFY2(s.hata.isEmpty(), qPrintable(s.hata));

        for (const QString &biten : s.satirlar) {
            QCOMPARE(biten.toInt(), sira);
            model.kaydet(sira++);
        }
        Model sonraki = model; // in case the save in flight got as far as its commit
        sonraki.kaydet(sira);
        ilk_kayit += ilk && s.satirlar.isEmpty();

        const QString ne = QStringLiteral("kill %1 after %2 µs, %3 saves finished")
                               .arg(tur + 1)
                               .arg(sure.count())
                               .arg(s.satirlar.size());
        if (!QFileInfo::exists(yol)) {
            // Killed before the first save opened the file: nothing to restore.
            const bool bos =
                ilk && s.satirlar.isEmpty() && yukle(yol).hata.isEmpty() && !QFileInfo::exists(yol);
            saglam += bos;
            if (!bos)
                hatalar << ne + QStringLiteral(": the file is gone");
            continue;
        }
        const bool gunluk_var = QFileInfo::exists(gunluk);
        kalan_gunluk += gunluk_var;
        // A read-only reader cannot roll a journal back, so it fails on one the load must handle.
        sicak_gunluk += gunluk_var && Ham(yol, true).sonuc_kodu(QStringLiteral(
                                          "SELECT count(*) FROM sqlite_master")) != SQLITE_OK;

        const Yuklenen y = yukle(yol);
        Ham okuyucu(yol, true);
        const QStringList butunluk = okuyucu.satirlar(QStringLiteral("PRAGMA integrity_check"));
        const QStringList disk =
            okuyucu.sonuc_kodu(QStringLiteral("SELECT 1 FROM ayarlar")) == SQLITE_OK
                ? okuyucu.satirlar(QStringLiteral("SELECT id, saat_turu, soru_koku FROM ayarlar "
                                                  "ORDER BY id"))
                : QStringList();
        // No table at all counts as none; the rows tell whether that is right.
        const int sutun =
            okuyucu.satirlar(QStringLiteral("SELECT count(*) FROM pragma_table_info('ayarlar')"))
                .value(0)
                .toInt();
        const bool tamamlandi = disk == sonraki.liste() && disk != model.liste();
        if (tamamlandi) {
            ++onaylanmis;
            model = sonraki;
            ++sira;
        }
        // The migrating save made a journal and never committed: the kill cut it. A journal left
        // by an earlier kill proves nothing, so that case is not counted.
        kesilen_gecis += gecis && gunluk_var && !gunluk_once && s.satirlar.isEmpty() && !tamamlandi;

        QString sorun;
        if (!y.hata.isEmpty())
            sorun = QStringLiteral("a load failed: ") + y.hata;
        else if (butunluk != QStringList{QStringLiteral("ok")})
            sorun = QStringLiteral("integrity check: ") + butunluk.join(QLatin1Char(' '));
        else if (disk != model.liste())
            sorun = QStringLiteral("rows on disk ") + disk.join(QLatin1Char(',')) +
                    QStringLiteral(", expected ") + model.liste().join(QLatin1Char(','));
        else if (sutun != 0 && sutun != model.sutun_sayisi())
            sorun = QStringLiteral("the table has %1 columns, expected %2")
                        .arg(sutun)
                        .arg(model.sutun_sayisi());
        else if (!ayni(y, model))
            sorun = QStringLiteral("the loads did not bring back the rows on disk");
        else if (QFileInfo::exists(gunluk) &&
                 okuyucu.sonuc_kodu(QStringLiteral("SELECT count(*) FROM sqlite_master")) !=
                     SQLITE_OK)
            sorun = QStringLiteral("the loads left the journal to be rolled back");
        satir += int(model.satirlar.size());
        geri += geri_gelen(y, model);
        if (sorun.isEmpty()) {
            ++saglam;
        } else {
            hatalar << ne + QStringLiteral(": ") + sorun;
            // Carry on from a clean start, so one failure does not hide the rest.
            QFile::remove(yol);
            QFile::remove(gunluk);
            model = {};
        }
    }

    qInfo("database: seed %u, kills %d, intact databases %d, rows restored %d of %d; "
          "journals left %d (%d needed rolling back by the load), first saves cut %d, "
          "saves killed after their commit %d, starts from an old database %d, "
          "migrating saves cut %d",
          t, tur, saglam, geri, satir, kalan_gunluk, sicak_gunluk, ilk_kayit, onaylanmis,
          eski_baslangic, kesilen_gecis);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QCOMPARE(saglam, tur);
    QCOMPARE(geri, satir);
    QVERIFY2(kesilen_gecis > 0, "no kill landed while a save was migrating an old table");
}

void TstCokme::kesilenKagit_leavesOnlyCompletePdfsAndEarlierFilesAlone() {
    Oldurmeler o("worksheet");
    auto &[t, n, rastgele] = o;

    QTemporaryDir ev;
    const QDir cikti(ev.filePath(QStringLiteral("Desktop/Çıktılar")));
    QVERIFY(cikti_hazirla(ev, cikti));
    const auto yaz = [&ev](int sira, const QDateTime &an) {
        QRandomGenerator r(sira);
        return QList<KagitVeAnahtar>{
            cevap_anahtarli_yaz(oldurme::kagit_ayarlari(), masaustu(ev.path()), an, r)};
    };
    const auto dunku = dunku_setler(cikti, yaz);
    QVERIFY(dunku);

    static const QRegularExpression anahtar_eki(QStringLiteral("_Cevap_Anahtari\\.pdf$"));
    // 50 clocks: six clock pages, and the class list on the sheet only. A key stands only beside
    // its sheet, and at most one sheet, the one a kill cut off, stands without its key.
    const auto pdfler_tam = [&cikti](QString &sorun) {
        const QStringList pdfler = cikti.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        int anahtarsiz = 0;
        for (const QString &dosya : pdfler) {
            const bool anahtar = anahtar_eki.match(dosya).hasMatch();
            if (!tam_pdf(cikti.filePath(dosya), anahtar ? 6 : 7)) {
                sorun = dosya + QStringLiteral(" is not complete");
                return false;
            }
            QString eslesen = dosya;
            if (anahtar)
                eslesen.replace(anahtar_eki, QStringLiteral(".pdf"));
            else
                eslesen.replace(QStringLiteral(".pdf"), QStringLiteral("_Cevap_Anahtari.pdf"));
            if (anahtar && !pdfler.contains(eslesen)) {
                sorun = dosya + QStringLiteral(" stands without its sheet");
                return false;
            }
            anahtarsiz += !anahtar && !pdfler.contains(eslesen);
        }
        if (anahtarsiz > 1)
            sorun = QStringLiteral("%1 sheets stand without their key").arg(anahtarsiz);
        return anahtarsiz <= 1;
    };

    // The file is drawn in memory and only then written out, so a named temporary file lives for
    // a small part of each write and a run of random kills may miss it. Kill on past the count
    // until one has, so that the clean-up of a left temporary file is always exercised.
    int sira = 0, tur = 0;
    int saglam = 0, kalan_gecici = 0, kalan_anahtar = 0, pdf = 0;
    QStringList hatalar;
    for (; !yeterli(tur, n, true, kalan_gecici); ++tur) {
        // A 50-clock worksheet takes some 30 ms, so a kill lands within the first few.
        const auto sure = std::chrono::microseconds(rastgele.bounded(150000));
        const auto [s, ne] = kagit_oldur(QStringLiteral("kagit"), ev, sira, tur, sure);
        QVERIFY2(s.hata.isEmpty(), qPrintable(s.hata));
        sira += int(s.satirlar.size()) + 1;

        const QStringList kalanlar = cikti.entryList(QDir::Files | QDir::Hidden).filter(Gecici);
        kalan_gecici += int(kalanlar.size());
        kalan_anahtar += int(kalanlar.filter(QStringLiteral("_Cevap_Anahtari")).size());

        // Before the next write: yesterday's files as they were, every PDF complete.
        QString sorun = degisen(cikti, *dunku);
        const std::map<QString, QByteArray> once = dosyalari(cikti);
        if (sorun.isEmpty() && pdfler_tam(sorun)) {
            const KagitVeAnahtar yeni = yaz(sira, oldurme::kagit_ani(sira)).first();
            if (!yeni.kagit.yazildi() || !yeni.anahtar.yazildi())
                sorun =
                    QStringLiteral("the next write failed: ") + yeni.kagit.hata + yeni.anahtar.hata;
            // It left every PDF there as it was.
            std::map<QString, QByteArray> pdfler;
            for (const auto &[ad, icerik] : once)
                if (ad.endsWith(QStringLiteral(".pdf")))
                    pdfler.emplace(ad, icerik);
            if (sorun.isEmpty())
                sorun = degisen(cikti, pdfler);
        }
        // After it: complete PDFs and the teacher's files, nothing else.
        if (sorun.isEmpty() && pdfler_tam(sorun))
            sorun = yabanci_kalan(cikti);
        if (sorun.isEmpty()) {
            ++saglam;
            pdf += int(cikti.entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
        } else {
            hatalar << ne + QStringLiteral(": ") + sorun;
        }
        temizle(cikti, *dunku);
        ++sira;
    }

    qInfo("worksheet: seed %u, kills %d, clean folders after the next write %d, temporary files "
          "left by the kills %d (%d of keys), all removed; complete sheets and keys checked %d",
          t, tur, saglam, kalan_gecici, kalan_anahtar, pdf);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QCOMPARE(saglam, tur);
    // None at all would mean the kills never cut a file while it was being written.
    QVERIFY2(kalan_gecici > 0, "no kill landed while a file was being written");
}

// Group writes of 2-4 groups cycling over three stamps that yesterday's sets already took, each
// killed at a random moment: after every kill yesterday's files are as they were, every set is of
// one write only and whole, but for the write the kill cut, which holds its first files in order
// (so every sheet stands with its own key or none, every key with its sheet); the next write puts
// a whole set of its own beside them and changes nothing else.
void TstCokme::kesilenGrupYazimi_leavesWholeSetsAndEarlierFilesAlone() {
    Oldurmeler o("group write");
    auto &[t, n, rastgele] = o;

    QTemporaryDir ev;
    const QDir cikti(ev.filePath(QStringLiteral("Desktop/Çıktılar")));
    QVERIFY(cikti_hazirla(ev, cikti));
    const auto yaz = [&ev](int sira, const QDateTime &an) {
        QRandomGenerator r(sira);
        return gruplarla_yaz(oldurme::grup_ayarlari(sira), masaustu(ev.path()), an, r);
    };
    const auto dunku = dunku_setler(cikti, yaz);
    QVERIFY(dunku);

    // A write in flight is cut between its files only in part of the kills; kill on past the
    // count until one has, so that a half-written set is always checked.
    int sira = 0, tur = 0;
    int saglam = 0, yarim_set = 0, yalniz_kagit = 0, dosya = 0;
    QStringList hatalar;
    for (; !yeterli(tur, n, true, yarim_set); ++tur) {
        // Up to four groups of 10 clocks take some 40 ms, the first of a child some 150 ms and a
        // loaded machine three times that: kills spread over the first write and a few more.
        const auto sure = std::chrono::microseconds(rastgele.bounded(500000));
        const auto [s, ne] = kagit_oldur(QStringLiteral("gruplar"), ev, sira, tur, sure);
        QVERIFY2(s.hata.isEmpty(), qPrintable(s.hata));
        const int ucusta = sira + int(s.satirlar.size());
        sira = ucusta + 1;

        QString sorun = degisen(cikti, *dunku);
        const auto kalan = sorun.isEmpty() ? grup_dosyalari(cikti, sorun) : std::nullopt;
        if (kalan) {
            sorun = karisik(*kalan, ucusta);
            int ucustan = 0;
            QSet<QString> anahtarlar;
            for (const GrupDosyasi &d : *kalan) {
                ucustan += d.uretim == ucusta;
                if (d.anahtar)
                    anahtarlar << d.set + d.grup;
            }
            yarim_set += ucustan > 0 && ucustan < 2 * oldurme::grup_ayarlari(ucusta).grup_sayisi;
            for (const GrupDosyasi &d : *kalan)
                yalniz_kagit += !d.anahtar && !anahtarlar.contains(d.set + d.grup);
        }

        // The next write at a stamp puts a whole set of its own there and changes nothing else.
        if (sorun.isEmpty()) {
            const std::map<QString, QByteArray> once = kalicilar(cikti);
            QStringList yazilan;
            for (const KagitVeAnahtar &g : yaz(sira, oldurme::kagit_ani(sira))) {
                if (!g.kagit.yazildi() || !g.anahtar.yazildi())
                    sorun =
                        QStringLiteral("the next write failed: ") + g.kagit.hata + g.anahtar.hata;
                yazilan << QFileInfo(g.kagit.dosya_yolu).fileName()
                        << QFileInfo(g.anahtar.dosya_yolu).fileName();
            }
            const auto sonra = sorun.isEmpty() ? grup_dosyalari(cikti, sorun) : std::nullopt;
            if (sonra) {
                sorun = karisik(*sonra, ucusta);
                QStringList yeniler;
                for (const GrupDosyasi &d : *sonra)
                    if (d.uretim == sira)
                        yeniler << d.ad;
                yeniler.sort();
                yazilan.sort();
                if (sorun.isEmpty() && yeniler != yazilan)
                    sorun = QStringLiteral("the next write left ") + yeniler.join(QLatin1Char(' '));
                for (const QString &ad : std::as_const(yazilan))
                    if (sorun.isEmpty() && once.count(ad))
                        sorun = QStringLiteral("the next write took the name of ") + ad;
                if (sorun.isEmpty())
                    sorun = degisen(cikti, once);
                if (sorun.isEmpty())
                    sorun = yabanci_kalan(cikti);
                dosya += int(sonra->size());
            }
        }
        if (sorun.isEmpty())
            ++saglam;
        else
            hatalar << ne + QStringLiteral(": ") + sorun;
        temizle(cikti, *dunku);
        ++sira;
    }

    qInfo("group write: seed %u, kills %d, clean folders %d, kills that cut a set of groups %d, "
          "sheets found without their key %d, complete files checked %d",
          t, tur, saglam, yarim_set, yalniz_kagit, dosya);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QCOMPARE(saglam, tur);
    QVERIFY2(yarim_set > 0, "no kill landed while a set of groups was being put in place");
}

QTEST_MAIN(TstCokme)
#include "tst_cokme.moc"
