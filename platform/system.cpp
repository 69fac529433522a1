#include "system.h"

#include "dialogs.h"
#include "services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

void setHourglass() {
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void setDefaultPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool hourglassShown() { return QApplication::overrideCursor() != nullptr; }

void doEvents() { QCoreApplication::processEvents(); }

namespace {

QString ensured(QStandardPaths::StandardLocation location) {
    QString path = QStandardPaths::writableLocation(location);
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace

QString windowsDirectory() { return ensured(QStandardPaths::AppConfigLocation); }

QString programFolder() { return ensured(QStandardPaths::AppDataLocation); }

QString tempFolder() {
    QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title) {
    constexpr int helpQuit = 2;
    constexpr int helpOnHelp = 4;
    if (command == helpQuit)
        return;
    QString text;
    if (command == helpOnHelp) {
        text = QStringLiteral("Die Hilfe zur Hilfe ist auf diesem System nicht verfügbar.");
    } else {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(helpFile);
        text = QFileInfo(path).isFile()
                   ? QStringLiteral("Die Hilfedatei %1 kann auf diesem System nicht angezeigt "
                                    "werden.")
                         .arg(helpFile)
                   : QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(helpFile);
    }
    dialogs().messageBox(parent, text, mb::OkOnly | mb::Information, title);
}

} // namespace platform
