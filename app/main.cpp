/*
 * The font engine is chosen before QApplication reads the platform setting; the window lives until
 * exec() returns.
 */
#include "analog_saat_sistemi.h"
#include "qt_cevirisi.h"
#include "yazi_motoru.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    yazi_motorunu_sec();
    QApplication uygulama(argc, argv);
    qt_turkcesini_yukle(uygulama);
    AnalogSaatSistemi ana_pencere;
    pencere = &ana_pencere;
    ana_pencere.show();
    return uygulama.exec();
}
