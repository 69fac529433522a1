#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// What a window manager's frame adds around a top-level window's inside, as far as the window
// system has told it. Under X11 it is known only once the window manager has framed the shown
// window; before, it reads as nothing.
using FrameMargins = std::function<QMargins(const QWidget &)>;
QMargins windowFrameMargins(const QWidget &window);

// The inside of a window whose frame, with these margins, lies whole on the area: the frame's
// top left corner at the place asked for as far as the area allows, the inside as large as asked
// but no larger than the area leaves it beside its frame (nor smaller than `least`).
QRect insideOnArea(const QRect &area, QPoint frameCorner, QSize inside, const QMargins &frame,
                   QSize least = {1, 1});

// The inside of a window of this size whose frame, with these margins, is to have its top left
// corner at the place asked for, the size kept whatever the area's: the whole frame on the area
// as far as it fits; a frame taller than the area has its top edge, the title bar, at the area's
// top, and one wider than the area its right edge, where the close box is, at the area's right.
QRect insideKeepingSize(const QRect &area, QPoint frameCorner, QSize inside, const QMargins &frame);

// Centres a top-level window's frame on the available area of its screen, its size kept: the
// inside's, or where `outer` is given, the frame's, caption included. One larger than the area
// keeps its title bar and close box on it (insideKeepingSize). Where the frame is known only once
// the window is shown, the window is sized and placed again then, once.
void centreWindow(QWidget &window, std::optional<QSize> outer = std::nullopt,
                  FrameMargins margins = windowFrameMargins);

// Puts a top-level window where a settings file says, within reason: the outer top left corner
// of its frame at the stored place, its size between the window's minimum and the screen's, and
// the whole frame on the available area of the screen it lands on. A settings file may hold any
// number: without bounds a huge size costs gigabytes and a negative place loses the window.
// Where the frame is known only once the window is shown, the window is moved then, once, so
// that the frame lands there (Qt under X11 puts the inside at a place asked for before).
// Returns what was applied, as the settings files hold it: the frame's place, the inner size.
// Taken as four numbers: a rectangle of such numbers would overflow.
QRect placeWindow(QWidget &window, int left, int top, int width, int height,
                  FrameMargins margins = windowFrameMargins);

// Where the outer corner of a top-level window's frame is now, as the settings files keep it
// and placeWindow reads it back.
QPoint framePosition(const QWidget &window, const FrameMargins &margins = windowFrameMargins);

} // namespace platform
