/*
 * Opens the active document in the browser stored under the option "browser". Without an active
 * document, the error is reported. An empty text stops with a message. Unsaved changes bring a
 * Yes/No/Cancel question: Yes saves, No goes on with the file as it is on disk, and any other
 * answer stops. The browser is then started detached, with the document's caption as its only
 * argument.
 */
#include "vorschau/vorschau.h"

#include "dokument/dateibefehle.h"
#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/optionen.h"
#include "platform/controls/richedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/services/services.h"

namespace tarsk {

void vorschau() {
    Fensterbuch &buch = fensterbuch();
    Form2 *dokument = nullptr;
    try {
        dokument = &aktivesDokument();
    } catch (const platform::RuntimeError &error) {
        fehlermeldung(error);
        return;
    }
    if (dokument->Text1->text().isEmpty()) {
        platform::dialogs().messageBox(buch.rahmen(),
                                       QStringLiteral("Eine leere Datei kann nicht geladen werden"),
                                       platform::mb::OkOnly | platform::mb::Exclamation, apptitle);
        return;
    }
    if (dokument->geandert) {
        const QString frage = dokument->caption() + QStringLiteral(" wurde geändert.") + u'\n' +
                              QStringLiteral("Möchten Sie die Änderungen speichern?");
        const int antwort = platform::dialogs().messageBox(
            buch.rahmen(), frage, platform::mb::YesNoCancel | platform::mb::Question, apptitle);
        // Any answer other than Yes or No, including closing the box, returns before the browser
        // starts.
        if (antwort == platform::mb::Yes)
            dokumentspeichern();
        else if (antwort != platform::mb::No)
            return;
    }
    // The option is read on every call, so a changed setting takes effect the next time.
    const QString browser = optionLesen(QStringLiteral("browser"), QString());
    // The document goes to the browser as one argument, whatever its path holds; no shell.
    if (!platform::launcher().startDetached(browser, {dokument->caption()}))
        platform::dialogs().messageBox(buch.rahmen(),
                                       QStringLiteral("Fehler beim Starten des Browsers"),
                                       platform::mb::OkOnly | platform::mb::Exclamation, apptitle);
}

} // namespace tarsk
