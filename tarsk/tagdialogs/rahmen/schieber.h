#pragma once

class QScrollBar;

namespace tarsk {

// A scroll bar the keyboard works as the mouse does: Tab reaches it, and Right and Up move it
// towards its maximum, the way its right arrow does. A scroll bar of its own takes no focus and
// runs its keys the other way.
void tastenbedienbar(QScrollBar &schieber);

} // namespace tarsk
