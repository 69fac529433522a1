#include "assistenten/assistent.h"

#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "platform/system.h"

namespace tarsk {

Assistent::Assistent(const Dialogzeile &zeile) : Feldtagdialog(zeile) {}

void Assistent::weiter() {
    platform::doEvents();
}

std::optional<QString> Assistent::snippet() {
    guarded([] { platform::setHourglass(); });
    guarded([] { mdiForm1()->setEnabled(false); });
    return aufbauen();
}

void Assistent::nachEinfuegen() {
    guarded([] { mdiForm1()->setEnabled(true); });
    guarded([] { platform::setDefaultPointer(); });
}

} // namespace tarsk
