/*
 * Runs the tests on Qt's offscreen platform unless the environment names another. HOME, TEMP and
 * the XDG folders are pointed at a temporary directory, so settings and data the tests write never
 * reach the user's own. Everything is set before QApplication is built and before
 * platform::prepareApplication runs.
 */
#include "platform/runtime/application.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform's notes about window hints say nothing about the program.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Only messages about propagateSizeHints are dropped; everything else goes to the handler that
    // was installed before.
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    previousHandler(type, context, message);
}
} // namespace

// Offscreen windows and a private home for settings and data, before anything reads them.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The directory and all its contents are removed when main returns, after every test has run.
    QTemporaryDir home;
    for (const char *name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        // For example, XDG_CONFIG_HOME becomes the folder xdg_config_home inside the temporary
        // home.
        QString dir = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(dir);
        // Owner-only permissions, which Qt expects of XDG_RUNTIME_DIR.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("TEMP", home.filePath("temp").toLocal8Bit());
    QDir().mkpath(home.filePath("temp"));
    // Installed before QApplication, so messages printed during startup are filtered as well.
    previousHandler = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so Qt never sees them.
    QApplication app(argc, argv);
    platform::prepareApplication(app);
    return RUN_ALL_TESTS();
}
