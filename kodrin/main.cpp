/*
 * Creates and names the application, shows the main window with its greeting, and runs the event
 * loop.
 */
#include "frmedit.h"

#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("kodrin"));
    kodrin::frmEdit window;
    window.starten();
    return app.exec();
}
