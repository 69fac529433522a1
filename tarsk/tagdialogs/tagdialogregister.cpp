// Every tool window of the program, by form name.
#include "werkzeugfenster.h"

#include "kommentar.h"
#include "tagdialog.h"

namespace tarsk {

void werkzeugfensterEintragen() {
    // Each tool window adds one line here: fensterfabrikEintragen("name", [] { return ...; });
    fensterfabrikEintragen(QStringLiteral("kommentar"), Tagdialog::fabrik<Kommentar>());
}

} // namespace tarsk
