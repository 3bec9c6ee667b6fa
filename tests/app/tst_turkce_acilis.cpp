// Start-up in Turkish: Qt's own translation makes the standard dialogs Turkish even when the
// system speaks English, and a folder without it leaves English dialogs and a working program.

#include "analog_saat_sistemi.h"
#include "cikti_yakalayici.h"
#include "qt_cevirisi.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Every text the dialog shows on its buttons and labels, without the shortcut markers.
QStringList gorunen_metinler(const QWidget &pencere) {
    QStringList metinler;
    for (const auto *dugme : pencere.findChildren<QPushButton *>())
        metinler << dugme->text().remove(QLatin1Char('&'));
    for (const auto *etiket : pencere.findChildren<QLabel *>())
        metinler << etiket->text().remove(QLatin1Char('&'));
    return metinler;
}

} // namespace

class TstTurkceAcilis : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void colourDialog_data();
    void colourDialog();
    void emptyTranslationsFolder_mainWindowStartsSilently();

  private:
    QTemporaryDir ev;
};

void TstTurkceAcilis::initTestCase() {
    QVERIFY(ev.isValid());
    qputenv("HOME", ev.path().toUtf8());
    QVERIFY(QDir::setCurrent(ev.path()));
    // The point of the test is a system set to English.
    QCOMPARE(QLocale::system().language(), QLocale::C);
}

void TstTurkceAcilis::cleanup() {
    // A deleted translator removes itself from the application.
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

void TstTurkceAcilis::colourDialog_data() {
    QTest::addColumn<bool>("qt_klasoru");
    QTest::addColumn<bool>("yuklendi");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QStringList>("metinler");
    QTest::newRow("Qt's translations folder: Turkish")
        << true << true << "Renk Seç" << QStringList{"Tamam", "İptal", "Temel renkler"};
    QTest::newRow("empty folder: Qt's English")
        << false << false << "Select Color" << QStringList{"OK", "Cancel", "Basic colors"};
}

void TstTurkceAcilis::colourDialog() {
    QFETCH(bool, qt_klasoru);
    QFETCH(bool, yuklendi);
    QFETCH(QString, baslik);
    QFETCH(QStringList, metinler);
    const QString klasor = qt_klasoru ? qt_ceviri_klasoru() : ev.path();
    QCOMPARE(qt_turkcesini_yukle(*qApp, klasor), yuklendi);

    // Built but never shown: its widgets already carry their texts.
    QColorDialog diyalog;
    diyalog.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(diyalog.windowTitle(), baslik);
    const QStringList gorunen = gorunen_metinler(diyalog);
    for (const QString &metin : metinler)
        QVERIFY2(gorunen.contains(metin), qPrintable(gorunen.join(QStringLiteral(" | "))));
}

void TstTurkceAcilis::emptyTranslationsFolder_mainWindowStartsSilently() {
    CiktiYakalayici cikti;
    QVERIFY(!qt_turkcesini_yukle(*qApp, ev.path()));
    AnalogSaatSistemi ana_pencere;
    pencere = &ana_pencere;
    ana_pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ana_pencere));
    pencere = nullptr;
    QCOMPARE(cikti.metin(), QString());
}

QTEST_MAIN(TstTurkceAcilis)
#include "tst_turkce_acilis.moc"
