#pragma once

#include <QRect>

class QWidget;

namespace tarsk {

// A control's place in a form, given in twips as forms are designed.
QRect twips(int left, int top, int width, int height);

// Where windows place themselves on the screen they are on (nothing without a screen).

// Centred across the screen's width, at the height the window has.
void waagerechtMittig(QWidget &fenster);
// Centred on the screen both ways.
void bildschirmMittig(QWidget &fenster);

} // namespace tarsk
