/*
 * Builds the German text of the common error box from a runtime error's number and description,
 * and shows it as a critical message with only an OK button over the main window.
 */
#include "gemeinsam/fehlermeldung.h"

#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

namespace tarsk {

QString fehlermeldungText(const platform::RuntimeError &error) {
    const QString crlf = QStringLiteral("\r\n");
    // Lines are joined with CR LF; the blank lines set the heading, the two error fields and the
    // request to inform the author apart.
    return QStringLiteral("Bei der Ausführung von ") + apptitle +
           QStringLiteral(" ist folgender Fehler aufgetreten:") + crlf + crlf +
           QStringLiteral("Fehlernummer: ") + QString::number(error.number()) + crlf +
           QStringLiteral("Fehlerbeschreibung: ") + error.description() + crlf + crlf + crlf +
           QStringLiteral("Bitte informieren Sie den Autor.");
}

void fehlermeldung(const platform::RuntimeError &error) {
    platform::dialogs().messageBox(fensterbuch().rahmen(), fehlermeldungText(error),
                                   platform::mb::OkOnly | platform::mb::Critical,
                                   QStringLiteral("Fehler in Programmausführung"));
}

} // namespace tarsk
