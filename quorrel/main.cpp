/*
 * Starts the program: builds the QApplication from the arguments the platform layer passes on,
 * prepares it, opens the frame and runs the event loop.
 */
#include "frameform.h"
#include "start.h"

#include "platform/runtime/application.h"
#include "platform/runtime/programarguments.h"

#include <QApplication>

int main(int argc, char **argv) {
    platform::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.qtArgc(), arguments.qtArgv());
    platform::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("quorrel"));
    auto frame = quorrel::programmStarten();
    return app.exec();
}
