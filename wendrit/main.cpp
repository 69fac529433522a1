/*
 * Starts the Qt application, prepares it through the platform layer and builds the main window
 * with the command-line arguments, leaving out the program name.
 */
#include "tmain.h"

#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("wendrit"));
    wendrit::TMain window(QCoreApplication::arguments().mid(1));
    return app.exec();
}
