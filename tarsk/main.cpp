#include "shell/splash.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarsk"));
    QApplication::setQuitOnLastWindowClosed(false);
    tarsk::programmStarten();
    return app.exec();
}
