/*
 * Gives wizards a busy state. snippet() sets the hourglass and disables the main frame before
 * running aufbauen; nachEinfuegen re-enables the frame and restores the pointer, so the frame
 * stays disabled until it is called. weiter lets pending events run between steps. Each change is
 * guarded on its own, so one failure does not skip the next.
 */
#include "assistenten/assistent.h"

#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/runtime/events.h"
#include "platform/services/busycursor.h"

namespace tarsk {

Assistent::Assistent(const Dialogzeile &zeile) : Feldtagdialog(zeile) {}

void Assistent::weiter() {
    platform::doEvents();
}

std::optional<QString> Assistent::snippet() {
    guarded([] { platform::setHourglass(); });
    guarded([] { fensterbuch().rahmen()->setEnabled(false); });
    return aufbauen();
}

void Assistent::nachEinfuegen() {
    guarded([] { fensterbuch().rahmen()->setEnabled(true); });
    guarded([] { platform::setDefaultPointer(); });
}

} // namespace tarsk
