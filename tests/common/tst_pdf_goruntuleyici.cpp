// Whether a PDF program is registered, looked up in a registry the test builds from nothing.

#include "goruntuleyici_kaydi.h"
#include "pdf_goruntuleyici.h"

#include <QTemporaryDir>
#include <QTest>

using namespace goruntuleyici_kaydi;

namespace {

// One file to be written before the lookup. A row lists all the files its registry consists of.
struct Dosya {
    QString yol; // below the temporary home
    QByteArray icerik;
};

} // namespace

// Needed for a whole list of files to be one cell of the test table.
Q_DECLARE_METATYPE(QList<Dosya>)

class TstPdfGoruntuleyici : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void pdf_goruntuleyici_var_data();
    void pdf_goruntuleyici_var();
};

void TstPdfGoruntuleyici::pdf_goruntuleyici_var_data() {
    QTest::addColumn<QList<Dosya>>("dosyalar");
    QTest::addColumn<bool>("var");

    // This entry declares no MimeType, so by itself it does not make a program a PDF viewer. Keys
    // appended to it still belong to the [Desktop Entry] group, as no other group follows.
    const QByteArray giris = "[Desktop Entry]\nType=Application\nName=G\nExec=g %f\n";
    const QByteArray pdf_acan = giris + "MimeType=application/pdf;\n";
    QTest::newRow("nothing installed") << QList<Dosya>{} << false;
    // "application/pdfx" begins with the PDF type, so a lookup that searched for the bare text
    // instead of comparing whole list items would wrongly answer true.
    QTest::newRow("only programs for other types")
        << QList<Dosya>{{".local/share/applications/resim.desktop",
                         giris + "MimeType=image/png;application/pdfx;\n"}}
        << false;
    QTest::newRow("a program of the user's")
        << QList<Dosya>{{".local/share/applications/g.desktop", pdf_acan}} << true;
    QTest::newRow("a system program in a vendor subfolder")
        << QList<Dosya>{{"sistem/share/applications/kde/okular.desktop", pdf_acan}} << true;
    QTest::newRow("a hidden program does not count")
        << QList<Dosya>{{"sistem/share/applications/g.desktop", pdf_acan + "Hidden=true\n"}}
        << false;
    // The chosen program declares no types of its own, so only the line in mimeapps.list can make
    // the answer true. The semicolon after the name must not be taken as part of it.
    QTest::newRow("a default chosen in mimeapps.list")
        << QList<Dosya>{{".local/share/applications/secilen.desktop", giris},
                        {".config/mimeapps.list",
                         "[Default Applications]\napplication/pdf=secilen.desktop;\n"}}
        << true;
    QTest::newRow("the desktop's index names an installed program")
        << QList<Dosya>{{"sistem/share/applications/secilen.desktop", giris},
                        {"sistem/share/applications/mimeinfo.cache",
                         "[MIME Cache]\napplication/pdf=secilen.desktop;\n"}}
        << true;
    // No silinen.desktop is written: an association counts only when the desktop entry it names
    // exists.
    QTest::newRow("a default whose program is gone")
        << QList<Dosya>{{".config/mimeapps.list",
                         "[Default Applications]\napplication/pdf=silinen.desktop\n"}}
        << false;
    // The key and program match the accepted default above; only the group header differs, so the
    // reader has to keep track of which group a line is in.
    QTest::newRow("a PDF key in another group of mimeapps.list")
        << QList<Dosya>{{".local/share/applications/secilen.desktop", giris},
                        {".config/mimeapps.list",
                         "[Removed Associations]\napplication/pdf=secilen.desktop\n"}}
        << false;
}

void TstPdfGoruntuleyici::pdf_goruntuleyici_var() {
    QFETCH(QList<Dosya>, dosyalar);
    QFETCH(bool, var);

    // Every row gets a new folder, removed when the row ends, so files of one row cannot affect
    // the next.
    QTemporaryDir ev;
    QVERIFY(ev.isValid());
    // The variables are set for the whole process and must point into the new folder before the
    // lookup runs.
    yalit(ev.path());
    for (const Dosya &d : dosyalar) {
        const QString yol = ev.filePath(d.yol);
        QVERIFY(QDir().mkpath(QFileInfo(yol).path()));
        // The file object is destroyed at the end of each pass, which flushes and closes it, so
        // the contents are on disk before the lookup.
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(d.icerik);
    }
    // The slot has the same name as the function it tests; without the leading :: the call would
    // find the slot.
    QCOMPARE(::pdf_goruntuleyici_var(), var);
}

QTEST_MAIN(TstPdfGoruntuleyici)
#include "tst_pdf_goruntuleyici.moc"
