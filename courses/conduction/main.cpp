/*
 * Starts the conduction program from the application's folder and runs the Qt event loop until the
 * program reports its end.
 */
#include "sorvi.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto program = conduction::makeSorvi(QCoreApplication::applicationDirPath(), forms::realServices());
    program->onEnded = [] { QCoreApplication::exit(0); };
    program->start("Start");
    // exit does nothing before exec has started the event loop, so an end during start has to be
    // caught here, or exec would run on with nothing to stop it.
    if (program->ended()) return 0;
    return app.exec();
}
