/*
 * Looks tool windows up in the fixed table, keeps the one shared set of globals, and reaches the
 * active document through the window registry.
 */
#include "gemeinsam/hauptmodul.h"

#include "gemeinsam/fensterbuch.h"
#include "platform/runtime/runtimeerror.h"

namespace tarsk {

int werkzeugIndex(std::string_view form) {
    for (std::size_t i = 0; i < werkzeugfenster.size(); ++i)
        if (werkzeugfenster[i].form == form)
            return int(i);
    return -1;
}

bool &Hauptmodul::offenFlag(std::string_view form) {
    int index = werkzeugIndex(form);
    // A name missing from the table fails with an invalid-call error rather than indexing out of
    // range.
    if (index < 0)
        throw platform::RuntimeError(platform::err::InvalidCall);
    return offen[std::size_t(index)];
}

Hauptmodul &hm() {
    static Hauptmodul globals;
    return globals;
}

Form2 &aktivesDokument() {
    Fensterbuch &buch = fensterbuch();
    Form2 *doc = buch.aktivesDokument();
    if (!doc)
        throw platform::RuntimeError(platform::err::NoObject);
    return *doc;
}

} // namespace tarsk
