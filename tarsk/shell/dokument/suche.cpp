/*
 * Runs the find commands on a snapshot of the active document's text, kept with the search term
 * and the last hit in the shared Hauptmodul. suchestarten copies the text, reads the term from the
 * loaded find window and searches from the start. suchefortsetzen searches the same snapshot on
 * from the last hit, so edits made since then are not seen. A hit is selected in the active
 * document and closes the find window; a miss shows a message box.
 */
#include "dokument/suche.h"

#include "dokument/finden.h"
#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/werkzeugfenster.h"
#include "platform/controls/richedit.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QLineEdit>

namespace tarsk {

namespace {

// The find window while it is loaded.
finden *findfenster() {
    Fensterbuch &buch = fensterbuch();
    // Without a main frame, or with the find window marked as closed, there is no window to read
    // from.
    if (!buch.rahmen() || !hm().offenFlag(formname::finden))
        return nullptr;
    return qobject_cast<finden *>(buch.geladenesFenster(qtext(formname::finden)));
}

void nichtGefunden() {
    platform::dialogs().messageBox(
        fensterbuch().rahmen(), hm().suchbegriff + QStringLiteral(" konnte nicht gefunden werden."),
        platform::mb::OkOnly, apptitle);
}

void fundMarkieren() {
    const Hauptmodul &g = hm();
    // fundstelle is one-based, so the selection starts one position earlier.
    guarded([&] { aktivesDokument().Text1->select(g.fundstelle - 1, int(g.suchbegriff.size())); });
    if (finden *fenster = findfenster())
        fenster->close();
}

} // namespace

void suchestarten() {
    Hauptmodul &g = hm();
    guarded([&] { g.suchdokument = aktivesDokument().Text1->text(); });
    guarded([&] {
        finden *fenster = findfenster();
        // The error goes to guarded, suchbegriff keeps its earlier value and the search still runs
        // with it.
        if (!fenster)
            throw platform::RuntimeError(platform::err::NoObject);
        g.suchbegriff = fenster->Text1->text();
    });
    g.fundstelle = int(g.suchdokument.indexOf(g.suchbegriff, 0, Qt::CaseSensitive)) + 1;
    // indexOf gives -1 when nothing matches, so 0 means not found.
    if (g.fundstelle == 0) {
        nichtGefunden();
        return;
    }
    fundMarkieren();
}

void suchefortsetzen() {
    Hauptmodul &g = hm();
    if (g.suchbegriff.isEmpty()) {
        werkzeugfensterOeffnen(qtext(formname::finden));
        return;
    }
    // A start beyond the end of the copy finds nothing.
    g.fundstelle = int(g.suchdokument.indexOf(g.suchbegriff, g.fundstelle, Qt::CaseSensitive)) + 1;
    // The search began at the old one-based fundstelle, one past the last hit's start. A hit at
    // index 4 gives 5, so the next search starts at index 5, and a miss gives -1 + 1 = 0.
    if (g.fundstelle == 0) {
        nichtGefunden();
        return;
    }
    fundMarkieren();
}

} // namespace tarsk
