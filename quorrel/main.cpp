#include "frameform.h"
#include "start.h"

#include "platform/application.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("quorrel"));
    auto frame = quorrel::programmStarten();
    return app.exec();
}
