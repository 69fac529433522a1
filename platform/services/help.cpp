/*
 * Answers a help request with an information message box from the installed dialogs service
 * instead of showing the help file. Quit shows nothing, help-on-help says it is unavailable, and
 * any other command names the file and tells whether it exists.
 */
#include "platform/services/help.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title) {
    constexpr int helpQuit = 2;
    constexpr int helpOnHelp = 4;
    if (command == helpQuit)
        return;
    QString text;
    if (command == helpOnHelp) {
        text = QStringLiteral("Die Hilfe zur Hilfe ist auf diesem System nicht verfügbar.");
    } else {
        // The file is looked for in the executable's own folder; an absolute helpFile is used as
        // it stands.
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
