#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tarsk {

// A relative font size as the dialogs show and write it: "0", "-3", "+3".
QString groessentext(int wert);

// The design of a font sample: bold 12-point sans serif, black on white, centred.
void schriftprobeGestalten(QLabel *probe);

// The font chooser of the tag dialogs (screen and printer fonts): the chosen font's name goes
// to the sample; a cancelled or failing chooser leaves the sample as it was. True when a font
// was chosen.
bool schriftWaehlen(QWidget *dialog, QLabel *probe);

} // namespace tarsk
