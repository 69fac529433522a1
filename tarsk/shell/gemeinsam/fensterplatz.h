#pragma once

#include "platform/forms/twips.h"

class QWidget;

namespace tarsk {

using platform::twips;

// Where windows place themselves on the screen they are on (nothing without a screen).

// Centred across the screen's width, at the height the window has.
void waagerechtMittig(QWidget &fenster);
// Centred on the screen both ways.
void bildschirmMittig(QWidget &fenster);

} // namespace tarsk
