/*
 * Builds a German message for a failed file operation, fills in the path, adds any detail on a new
 * line and shows it in an OK-only critical box with the program's title.
 */
#include "errorreport.h"

#include "platform/services/dialogs.h"
#include "platform/services/services.h"

namespace wendrit {

void reportFileError(QWidget *parent, FileFailure failure, const QString &path,
                     const QString &detail) {
    QString text;
    switch (failure) {
    case FileFailure::Read:
        text = QStringLiteral("Die Datei %1 kann nicht gelesen werden.");
        break;
    case FileFailure::Write:
        text = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.");
        break;
    case FileFailure::Picture:
        text = QStringLiteral("Das Bild %1 kann nicht geladen werden.");
        break;
    case FileFailure::NotAFile:
        text = QStringLiteral("%1 ist keine Datei und kann nicht als Datei gelesen werden.");
        break;
    }
    // Each case text holds a single %1, which arg fills with the path.
    text = text.arg(path);
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    platform::dialogs().messageBox(parent, text, platform::mb::OkOnly | platform::mb::Critical,
                                   QStringLiteral("RERO Dudiru PRO"));
}

} // namespace wendrit
