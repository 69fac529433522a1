#pragma once

#include <QString>

namespace tarsk {

class MDIForm1;

// Lays out the status bar, starts Timer2 and wires the double-click on the clock.
void statusleisteEinrichten(MDIForm1 &main);

// One tick of Timer2: status text, clock, and the enabled states of the edit commands.
void statusAktualisieren();

// The clock's text: the date as the system writes it, three blanks, the time.
QString uhrzeitText();

// Double-click on the clock: inserts a comment with the clock's text.
void zeitstempel();

// True while the active MDI child is the Quickviewer.
bool quickviewerAktiv();

} // namespace tarsk
