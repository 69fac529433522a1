// Every tool window of the program, by form name.
#include "werkzeugfenster.h"

#include "benutzertagsform.h"
#include "finden.h"
#include "hauptmodul.h"
#include "kommentar.h"
#include "mdiform1.h"
#include "tagdialog.h"

namespace tarsk {

void werkzeugfensterEintragen() {
    fensterfabrikEintragen(QStringLiteral("finden"), [] { return new finden(mdiForm1()); });
    fensterfabrikEintragen(QStringLiteral("benutzertagsform"),
                           [] { return new benutzertagsform(mdiForm1()); });
    fensterfabrikEintragen(QStringLiteral("kommentar"), Tagdialog::fabrik<Kommentar>());
}

} // namespace tarsk
