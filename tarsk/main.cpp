/*
 * Starts the Qt application and runs tarsk's start. Closing the last window does not end the
 * program.
 */
#include "hauptfenster/programmstart.h"

#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("tarsk"));
    QApplication::setQuitOnLastWindowClosed(false);
    tarsk::programmStarten();
    return app.exec();
}
