/*
 * Reads and sets a colour sample's colour through its palette, and runs the platform colour
 * chooser to give a sample a new colour.
 */
#include "rahmen/farbwahl.h"

#include "gemeinsam/fehlermeldung.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QPalette>
#include <QWidget>

#include <optional>

namespace tarsk {

namespace {
QPalette::ColorRole rolle(Probe art) {
    // A text sample uses the palette's WindowText role; every other sample kind uses Window, the
    // background.
    return art == Probe::Textfarbe ? QPalette::WindowText : QPalette::Window;
}
} // namespace

QColor probenfarbe(const QWidget *probe, Probe art) {
    return probe->palette().color(rolle(art));
}

void probenfarbeSetzen(QWidget *probe, Probe art, const QColor &farbe) {
    QPalette p = probe->palette();
    p.setColor(rolle(art), farbe);
    probe->setPalette(p);
    // A Window colour only shows once the widget fills its own background; otherwise the parent's
    // background shows through.
    if (art == Probe::Hintergrund)
        probe->setAutoFillBackground(true);
}

bool farbeWaehlen(QWidget *dialog, QWidget *probe, Probe art, bool *marke) {
    std::optional<QColor> farbe;
    // If the lambda never reaches the assignment, farbe stays empty and the function returns
    // false.
    guarded([&] {
        platform::ColorDialogRequest anfrage;
        anfrage.flags = 4;
        farbe = platform::dialogs().chooseColor(dialog, anfrage);
    });
    // An invalid QColor also counts as no choice, so neither the sample nor the mark changes.
    if (!farbe || !farbe->isValid())
        return false;
    probenfarbeSetzen(probe, art, *farbe);
    if (marke)
        *marke = true;
    return true;
}

} // namespace tarsk
