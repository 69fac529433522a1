#pragma once

#include "platform/forms/twips.h"

#include <optional>

class QScreen;
class QWidget;

namespace tarsk {

using platform::twips;

// Where windows place themselves on a screen: the given one, else the one they are on (nothing
// without a screen). Places count from the screen's own top left corner, so a window opened on
// a second screen stays on it.

// Centred across the screen's width; `oben` pixels below the screen's top, or at the height the
// window has.
void waagerechtMittig(QWidget &fenster, const QScreen *bildschirm = nullptr,
                      std::optional<int> oben = std::nullopt);
// Centred on the screen both ways: half the screen less half the window.
void bildschirmMittig(QWidget &fenster, const QScreen *bildschirm = nullptr);

// The width a window needs to show its whole caption in the title bar: the caption in the bold
// form font, with half as much again for a window manager's larger and wider title font, and
// room for the window's icon and three buttons.
int titelbreite(const QWidget &fenster);

} // namespace tarsk
