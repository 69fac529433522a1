#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Puts a top-level window where a settings file says, within reason: the outer top left corner
// of its frame at the stored place, its size between the window's minimum and the screen's, and
// the whole frame on the available area of the screen it lands on. A settings file may hold any
// number: without bounds a huge size costs gigabytes and a negative place loses the window.
// Returns what was applied, as the settings files hold it: the frame's place, the inner size.
// Taken as four numbers: a rectangle of such numbers would overflow.
QRect placeWindow(QWidget &window, int left, int top, int width, int height);

// Where the outer corner of a top-level window's frame is now, as the settings files keep it
// and placeWindow reads it back.
QPoint framePosition(const QWidget &window);

} // namespace platform
