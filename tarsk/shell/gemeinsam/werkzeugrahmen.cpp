#include "gemeinsam/werkzeugrahmen.h"

#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"

namespace tarsk {

void werkzeugflagSetzen(const QString &form, bool offen) {
    guarded([&] { hm().offenFlag(form.toStdString()) = offen; });
}

void fokusZumDokument(const QWidget &fenster) {
    if (hm().offenedokumente <= 0)
        return;
    guarded([&] {
        Form2 &dokument = aktivesDokument();
        // A window without an owner took the activation from the main window: give it back.
        if (!fenster.parentWidget())
            dokument.window()->activateWindow();
        dokument.Text1->setFocus();
    });
}

} // namespace tarsk
