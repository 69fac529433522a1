// Every tool window of the program, by form name.
#include "werkzeugfenster.h"

#include "benutzertagsform.h"
#include "finden.h"
#include "hauptmodul.h"
#include "mdiform1.h"

namespace tarsk {

void werkzeugfensterEintragen() {
    // Each tool window adds one line here: fensterfabrikEintragen("name", [] { return ...; });
    fensterfabrikEintragen("finden", [] { return new finden(mdiForm1()); });
    fensterfabrikEintragen("benutzertagsform", [] { return new benutzertagsform(mdiForm1()); });
}

} // namespace tarsk
