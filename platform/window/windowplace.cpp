#include "platform/window/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>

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

int bounded(qint64 value, qint64 low, qint64 high) {
    return int(std::clamp(value, low, std::max(low, high)));
}

QPoint outerCorner(const QRect &inside, const QMargins &frame) {
    return inside.topLeft() - QPoint(frame.left(), frame.top());
}

// A frame never reaches inside its window: margins below nothing are a window system's guess
// from a window it has not framed, and say nothing.
QMargins knownFrame(const QWidget &window, const FrameMargins &margins) {
    const QMargins frame = margins(window);
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

// Where a window of an inner size goes inside a frame of these margins.
using Placing = std::function<QRect(QSize inside, const QMargins &frame)>;

// Moves a window once, when its frame is first known while it is shown in its normal state, to
// where it was put, now that the frame can be counted.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget &window, Placing place, FrameMargins margins)
        : QObject(&window), window_(window), place_(std::move(place)),
          margins_(std::move(margins)) {
        setObjectName(QStringLiteral("frameKeeper"));
        window.installEventFilter(this);
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(this); // its exposing follows the framing
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Expose:
            // Framed and mapped: what the window system says of the frame now is the frame's.
            keep();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // Once the events of this change have run: a restored window gets its size after
            // its state.
            if (!pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    pending_ = false;
                    keep();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void keep() {
        // Until the window is exposed, X11 may answer with the margins of a window the window
        // manager has not framed yet, or has let go of.
        const QWindow *handle = window_.windowHandle();
        if (done_ || !window_.isVisible() || !handle || !handle->isExposed() ||
            (window_.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QMargins frame = knownFrame(window_, margins_);
        if (frame.isNull())
            return;
        done_ = true;
        const QRect inside = place_(window_.size(), frame);
        if (inside != window_.geometry())
            window_.setGeometry(inside);
        deleteLater();
    }

    QWidget &window_;
    const Placing place_;
    const FrameMargins margins_;
    bool pending_ = false;
    bool done_ = false;
};

// Places the window now, as far as its frame is known, and again once it is; a later placing
// takes the place of one still waiting.
void placeNowAndFramed(QWidget &window, QSize inside, const Placing &place, FrameMargins margins) {
    (void)window.winId();
    window.setGeometry(place(inside, knownFrame(window, margins)));
    delete window.findChild<QObject *>(QStringLiteral("frameKeeper"), Qt::FindDirectChildrenOnly);
    new FrameKeeper(window, place, std::move(margins));
}

} // namespace

QMargins windowFrameMargins(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect insideOnArea(const QRect &area, QPoint frameCorner, QSize inside, const QMargins &frame,
                   QSize least) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize size(bounded(inside.width(), least.width(), qint64(area.width()) - frameWidth),
                     bounded(inside.height(), least.height(), qint64(area.height()) - frameHeight));
    const QPoint corner(
        bounded(frameCorner.x(), area.left(), qint64(area.right()) + 1 - size.width() - frameWidth),
        bounded(frameCorner.y(), area.top(),
                qint64(area.bottom()) + 1 - size.height() - frameHeight));
    return {corner + QPoint(frame.left(), frame.top()), size};
}

QRect insideKeepingSize(const QRect &area, QPoint frameCorner, QSize inside,
                        const QMargins &frame) {
    const qint64 outerWidth = qint64(inside.width()) + frame.left() + frame.right();
    const qint64 outerHeight = qint64(inside.height()) + frame.top() + frame.bottom();
    const qint64 right = qint64(area.right()) + 1 - outerWidth;
    const int x = outerWidth > area.width() ? int(std::max<qint64>(right, INT_MIN))
                                            : bounded(frameCorner.x(), area.left(), right);
    const int y = bounded(frameCorner.y(), area.top(), qint64(area.bottom()) + 1 - outerHeight);
    return {QPoint(x, y) + QPoint(frame.left(), frame.top()), inside};
}

void centreWindow(QWidget &window, std::optional<QSize> outer, FrameMargins margins) {
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    placeNowAndFramed(
        window, window.size(),
        [area, outer](QSize inside, const QMargins &frame) {
            if (outer)
                inside = outer->shrunkBy(frame).expandedTo({1, 1});
            QRect framed(QPoint(), inside.grownBy(frame));
            framed.moveCenter(area.center());
            return insideKeepingSize(area, framed.topLeft(), inside, frame);
        },
        std::move(margins));
}

QRect placeWindow(QWidget &window, int left, int top, int width, int height, FrameMargins margins) {
    const QScreen *screen = screenFor(window, QPoint(left, top));
    if (!screen)
        return {window.pos(), window.size()};
    const QRect area = screen->availableGeometry();
    // What the window system knows of the frame, it knows of a window that exists.
    (void)window.winId();
    const QMargins frame = knownFrame(window, margins);
    const QSize least =
        window.minimumSize().expandedTo(window.minimumSizeHint()).expandedTo({1, 1});
    const QRect inside = insideOnArea(area, QPoint(left, top), QSize(width, height), frame, least);
    const QPoint corner = outerCorner(inside, frame);
    placeNowAndFramed(
        window, inside.size(),
        [area, corner, least](QSize size, const QMargins &framed) {
            return insideOnArea(area, corner, size, framed, least);
        },
        std::move(margins));
    return {corner, inside.size()};
}

QPoint framePosition(const QWidget &window, const FrameMargins &margins) {
    return outerCorner(window.geometry(), margins(window));
}

} // namespace platform
