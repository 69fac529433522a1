/*
 * Formats the value of a size slider, styles a font sample label, and lets the platform font
 * chooser change the sample's family.
 */
#include "rahmen/schriftwahl.h"

#include "gemeinsam/fehlermeldung.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "rahmen/farbwahl.h"

#include <QFont>
#include <QLabel>

#include <optional>

namespace tarsk {

QString groessentext(int wert) {
    // Positive values get an explicit plus sign: 3 gives "+3", 0 gives "0" and -2 gives "-2".
    return wert > 0 ? QStringLiteral("+") + QString::number(wert) : QString::number(wert);
}

void schriftprobeGestalten(QLabel *probe) {
    QFont schrift(QStringLiteral("Liberation Sans"), 12);
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setBold(true);
    probe->setFont(schrift);
    probe->setAlignment(Qt::AlignCenter);
    probenfarbeSetzen(probe, Probe::Hintergrund, Qt::white);
    probenfarbeSetzen(probe, Probe::Textfarbe, Qt::black);
}

bool schriftWaehlen(QWidget *dialog, QLabel *probe) {
    std::optional<QFont> schrift;
    // An empty result, from a cancelled chooser or a call that never finished, leaves the sample
    // unchanged and returns false.
    guarded([&] { schrift = platform::dialogs().chooseFont(dialog, probe->font()); });
    if (!schrift)
        return false;
    // Only the family is taken from the chooser; the sample keeps its own size and boldness.
    QFont neu = probe->font();
    neu.setFamily(schrift->family());
    probe->setFont(neu);
    return true;
}

} // namespace tarsk
