/*
 * Commands behind the palette buttons: inserting an entity into the active document, and opening a
 * dialog button's tool window. Before the frameset dialog opens, the document is checked for a
 * body tag. Access to the active document goes through guarded.
 */
#include "paletten/palettenbefehle.h"

#include "dokument/dokumenttext.h"
#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/werkzeugfenster.h"
#include "paletten/palettentabelle.h"
#include "platform/controls/richedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

namespace tarsk {
void sonderzeicheneinfuegen(const QString &entity) {
    guarded([] { aktivesDokument().Text1->setFocus(); });
    guarded([&] { einsetzen(*aktivesDokument().Text1, entity); });
}

bool framepruefen() {
    bool gefunden = false;
    bool gelesen = false;
    guarded([&] {
        // Lower-casing makes the search case-blind, so "<BODY bgcolor=...>" matches "<body".
        const QString quelle = aktivesDokument().Text1->text().toLower();
        gelesen = true;
        gefunden =
            quelle.contains(QStringLiteral("<body")) || quelle.contains(QStringLiteral("</body>"));
    });
    // When the document text could not be read, no message is shown and false comes back.
    if (!gelesen)
        return false;
    if (gefunden)
        platform::dialogs().messageBox(fensterbuch().rahmen(),
                                       QStringLiteral("Body Tag gefunden. Bitte löschen."),
                                       platform::mb::OkOnly, apptitle);
    return !gefunden;
}

void dialogknopfKlick(const Dialogknopf &knopf) {
    if (!knopf.headerebene.empty())
        hm().headerebene = qtext(knopf.headerebene);
    // The frameset dialog opens only if framepruefen finds no body tag.
    if (knopf.form == formname::frame && !framepruefen())
        return;
    werkzeugfensterOeffnen(qtext(knopf.form));
}

} // namespace tarsk
