// Every tool window of the program, by form name.
#include "werkzeugfenster.h"

namespace tarsk {

void werkzeugfensterEintragen() {
    // Each tool window adds one line here: fensterfabrikEintragen("name", [] { return ...; });
}

} // namespace tarsk
