/*
 * Builds the program once QApplication exists, since the folder lookup needs it, then starts it
 * and runs the event loop.
 */
#include "program_main.h"

#include <QApplication>

namespace shell {

int runProgram(int argc, char** argv, ProgramMaker make) {
    QApplication app(argc, argv);
    auto program = make(QCoreApplication::applicationDirPath(), forms::realServices());
    program->onEnded = [] { QCoreApplication::exit(0); };
    program->start("Start");
    // exit() has no effect before exec() runs, so a program that ended inside start() must return
    // here.
    if (program->ended()) return 0;
    return app.exec();
}

} // namespace shell
