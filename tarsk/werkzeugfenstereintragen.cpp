// Every tool window of the program, by form name.
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/werkzeugfenster.h"

#include "dokument/finden.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "paletten/benutzertagsform.h"
#include "rahmen/dialogtabelle.h"

namespace tarsk {

// Registers the find window and the user-tag window by form name. Each factory builds a new window
// parented to the main frame as it stands when the factory is called. The tag dialogs are
// registered last.
void werkzeugfensterEintragen() {
    fensterfabrikEintragen(qtext(formname::finden),
                           [] { return new finden(fensterbuch().rahmen()); });
    fensterfabrikEintragen(qtext(formname::benutzertagsform),
                           [] { return new benutzertagsform(fensterbuch().rahmen()); });
    tagdialogeEintragen();
}

} // namespace tarsk
