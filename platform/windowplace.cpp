#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// The screen the stored place lies on, else the window's own, else the first.
const QScreen *screenFor(const QWidget &window, QPoint place) {
    if (const QScreen *screen = QGuiApplication::screenAt(place))
        return screen;
    if (const QScreen *screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

int bounded(qint64 value, int low, int high) {
    return int(std::clamp<qint64>(value, low, std::max(low, high)));
}

} // namespace

QRect placeWindow(QWidget &window, int left, int top, int width, int height) {
    const QScreen *screen = screenFor(window, QPoint(left, top));
    if (!screen)
        return {window.pos(), window.size()};
    const QRect area = screen->availableGeometry();
    // What the frame adds around the inside, as far as the window system has told it yet; it
    // knows nothing of a window that does not exist yet.
    (void)window.winId();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize least =
        window.minimumSize().expandedTo(window.minimumSizeHint()).expandedTo({1, 1});
    const QSize size(bounded(width, least.width(), area.width() - frame.width()),
                     bounded(height, least.height(), area.height() - frame.height()));
    const QSize outer = size + frame;
    const QPoint place(bounded(left, area.left(), area.right() + 1 - outer.width()),
                       bounded(top, area.top(), area.bottom() + 1 - outer.height()));
    window.resize(size);
    window.move(place); // a window's place is that of its frame
    return {place, size};
}

QPoint framePosition(const QWidget &window) {
    // On X11 Qt keeps the place a window was put at as that of its inside, and leaves it there
    // when the window manager frames it: that place is the frame's corner (measured under
    // openbox: pos() crept up and left by the frame's size on every run).
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window.geometry().topLeft();
    return window.pos();
}

} // namespace platform
