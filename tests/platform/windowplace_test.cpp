#include "platform/window/windowplace.h"

#include "support/qtgtest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <functional>

using platform::placeWindow;

// Whatever a settings file holds, the window lands whole on the screen, no smaller than it may be.
TEST(WindowPlace, StoredRectanglesAreKeptWithinTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget probe;
    (void)probe.winId();
    const QSize frame = probe.frameGeometry().size() - probe.geometry().size();
    const QSize most = area.size() - frame;
    const struct {
        int left, top, width, height;
        QRect applied;
    } cases[] = {
        {area.left() + 40, area.top() + 30, 300, 200,
         QRect(area.left() + 40, area.top() + 30, 300, 200)},
        {-5000, -5000, 300, 200, QRect(area.topLeft(), QSize(300, 200))},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, QRect(area.topLeft(), most)},
        {2000000000, 0, 2000000000, 2000000000, QRect(area.topLeft(), most)},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, QRect(area.topLeft(), QSize(120, 90))},
        {area.right() - 10, area.bottom() - 10, 300, 200,
         QRect(area.bottomRight() + QPoint(1, 1) -
                   QPoint(300 + frame.width(), 200 + frame.height()),
               QSize(300, 200))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.left << ' ' << c.top << ' ' << c.width << ' ' << c.height);
        QWidget window;
        window.setMinimumSize(120, 90);
        const QRect applied = placeWindow(window, c.left, c.top, c.width, c.height);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(window.pos(), applied.topLeft());
        EXPECT_EQ(window.size(), applied.size());
        window.show();
        EXPECT_TRUE(area.contains(window.frameGeometry()));
    }
}

namespace {
// A window manager's frame: a border, a title bar of 20 pixels above. (No thinner than the
// offscreen platform's own frame, which it keeps on the screen.)
const QMargins wmFrame(3, 20, 3, 5);
const QRect wmScreen(0, 0, 1280, 1024);

QRect frameAround(const QRect &inside, const QMargins &frame) {
    return inside.marginsAdded(frame);
}

struct StoredPlace {
    int left, top, width, height;
    QPoint corner; // where the frame's corner lands on wmScreen
    QSize size;
};
const StoredPlace storedPlaces[] = {
    {0, 0, 300, 200, {0, 0}, {300, 200}},
    {244, 152, 646, 485, {244, 152}, {646, 485}}, // the usual place of a program's first start
    {-5000, -20, 300, 200, {0, 0}, {300, 200}},
    {1270, 1000, 300, 200, {1280 - 306, 1024 - 225}, {300, 200}},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {0, 0}, {1280 - 6, 1024 - 25}},
    {INT_MIN, INT_MIN, INT_MIN, INT_MIN, {0, 0}, {120, 90}},
};
} // namespace

// The frame's corner at the stored place as far as the screen allows, the inside within the frame:
// the title bar always on the screen.
TEST(WindowPlace, TheInsideGoesWithinItsFrameOnTheScreen) {
    for (const StoredPlace &c : storedPlaces) {
        SCOPED_TRACE(testing::Message() << c.left << ' ' << c.top);
        const QRect inside = platform::insideOnArea(wmScreen, QPoint(c.left, c.top),
                                                    QSize(c.width, c.height), wmFrame, {120, 90});
        EXPECT_EQ(inside, QRect(c.corner + QPoint(3, 20), c.size));
        EXPECT_TRUE(wmScreen.contains(frameAround(inside, wmFrame)));
    }
    // No frame known: the inside where the frame would be.
    EXPECT_EQ(platform::insideOnArea(wmScreen, {0, 0}, {300, 200}, QMargins()),
              QRect(0, 0, 300, 200));
    // A screen offset from the origin, a panel above it.
    EXPECT_EQ(platform::insideOnArea(QRect(1280, 30, 800, 570), {1280, 0}, {300, 200}, wmFrame),
              QRect(1283, 50, 300, 200));
}

// As under X11: the frame is known only once the window is shown. The window is moved then, once,
// so that the frame's corner is at the stored place (or as near as the screen allows) and the
// title bar on the screen; its size stays where the frame fits, and the corner read back for the
// settings file is the one the frame got.
TEST(WindowPlace, AWindowFramedOnlyWhenShownIsMovedOnceIntoItsFrame) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint end = area.bottomRight() + QPoint(1, 1);
    const platform::FrameMargins framedWhenShown = [](const QWidget &window) {
        return window.isVisible() ? wmFrame : QMargins();
    };
    const struct {
        QPoint stored; // from the screen's corner
        QSize size;
        QPoint corner; // where the frame's corner lands
        QSize kept;
    } cases[] = {
        {{0, 0}, {300, 200}, area.topLeft(), {300, 200}},
        {{244, 152}, {300, 200}, area.topLeft() + QPoint(244, 152), {300, 200}},
        {{-5000, -20}, {300, 200}, area.topLeft(), {300, 200}},
        {{99999, 99999}, {300, 200}, end - QPoint(306, 225), {300, 200}},
        {{0, 0}, {INT_MAX, INT_MAX}, area.topLeft(), area.size() - QSize(6, 25)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.x() << ' ' << c.stored.y());
        QWidget window;
        const QPoint stored = area.topLeft() + c.stored;
        const QRect applied = placeWindow(window, stored.x(), stored.y(), c.size.width(),
                                          c.size.height(), framedWhenShown);
        // Nothing known of the frame yet: the inside where the frame is to be.
        EXPECT_EQ(window.geometry(), applied);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.geometry(), QRect(c.corner + QPoint(3, 20), c.kept));
        EXPECT_TRUE(area.contains(frameAround(window.geometry(), wmFrame)));
        EXPECT_EQ(platform::framePosition(window, framedWhenShown), c.corner);

        // Once: where the user puts it later, it stays.
        const QRect moved(area.topLeft() + QPoint(50, 60), QSize(130, 100));
        window.setGeometry(moved);
        window.hide();
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.geometry(), moved);
        EXPECT_EQ(platform::framePosition(window, framedWhenShown),
                  moved.topLeft() - QPoint(3, 20));
    }
}

// Shown maximised first, the window is left as the window manager maximised it, and put into its
// frame when it is first shown normally.
TEST(WindowPlace, AMaximisedWindowIsMovedWhenItIsRestored) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const platform::FrameMargins framedWhenShown = [](const QWidget &window) {
        return window.isVisible() ? wmFrame : QMargins();
    };
    QWidget window;
    placeWindow(window, area.left(), area.top(), 300, 200, framedWhenShown);
    window.showMaximized();
    QApplication::processEvents();
    const QRect maximised = window.geometry();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.geometry(), maximised);
    window.showNormal();
    QTest::qWait(20);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(area.contains(frameAround(window.geometry(), wmFrame)));
    EXPECT_EQ(platform::framePosition(window, framedWhenShown), area.topLeft());
}

// A window that must keep its size, larger than the screen or not: the whole frame on the screen
// where it fits, else the top edge with the title bar and the right one with the close box.
TEST(WindowPlace, AWindowKeepingItsSizeKeepsItsTitleBarAndCloseBoxOnTheScreen) {
    const struct {
        QPoint corner;
        QSize inside;
        QPoint landed; // where the frame's corner lands on wmScreen
    } cases[] = {
        {{100, 100}, {300, 200}, {100, 100}},
        {{-5000, -20}, {300, 200}, {0, 0}},
        {{1270, 1000}, {300, 200}, {1280 - 306, 1024 - 225}},
        {{-360, -250}, {2000, 1500}, {1280 - 2006, 0}},
        {{500, -250}, {300, 1500}, {500, 0}},
        {{-360, 900}, {2000, 100}, {1280 - 2006, 1024 - 125}},
        {{0, 0}, {1274, 999}, {0, 0}}, // the frame just fits
        {{0, 0}, {1275, 1000}, {-1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.inside.width() << 'x' << c.inside.height());
        const QRect inside = platform::insideKeepingSize(wmScreen, c.corner, c.inside, wmFrame);
        EXPECT_EQ(inside, QRect(c.landed + QPoint(3, 20), c.inside));
    }
}

// Centred on the screen before the frame is known, and again, once, when it is; a frame whose
// size is asked for takes it then.
TEST(WindowPlace, ACentredWindowIsCentredAgainInItsFrame) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const platform::FrameMargins framedWhenShown = [](const QWidget &window) {
        return window.isVisible() ? wmFrame : QMargins();
    };
    const struct {
        QSize size;
        bool outer; // the size is the frame's
    } cases[] = {
        {{300, 200}, false},
        {{300, area.height() + 500}, false},
        {{300, 200}, true},
        {{300, area.height() + 500}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.height() << (c.outer ? " outside" : " inside"));
        QWidget window;
        window.resize(c.outer ? QSize(640, 480) : c.size);
        platform::centreWindow(window, c.outer ? std::optional(c.size) : std::nullopt,
                               framedWhenShown);
        EXPECT_EQ(window.size(), c.size) << "no frame known yet";
        window.show();
        QApplication::processEvents();
        const QRect frame = frameAround(window.geometry(), wmFrame);
        EXPECT_EQ(c.outer ? frame.size() : window.size(), c.size);
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
        if (frame.height() <= area.height())
            EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
        else
            EXPECT_EQ(frame.top(), area.top());
    }
}

// Until the window is exposed, X11 may give a frame left over from before, or one reckoned from a
// window not framed yet (below nothing, even): the window is placed by the frame it has once
// exposed.
TEST(WindowPlace, OnlyTheFrameOfAnExposedWindowCounts) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const platform::FrameMargins early = [](const QWidget &window) {
        const QWindow *handle = window.windowHandle();
        if (handle && handle->isExposed())
            return wmFrame;
        return window.isVisible() ? QMargins(40, 40, 40, 40) : QMargins(0, 0, -1999, -1499);
    };
    const QPoint corner = area.topLeft() + QPoint(30, 40);
    const struct {
        const char *way;
        std::function<void(QWidget &)> place;
        QRect framed; // where the frame lands
    } ways[] = {
        {"stored place",
         [&](QWidget &window) {
             platform::placeWindow(window, corner.x(), corner.y(), 300, 200, early);
         },
         QRect(corner, QSize(306, 225))},
        {"centred, the frame's size kept",
         [&](QWidget &window) { platform::centreWindow(window, QSize(306, 225), early); },
         QRect(area.center() - QPoint(152, 112), QSize(306, 225))},
    };
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        QWidget window;
        w.place(window);
        EXPECT_LE(window.width(), 306) << "a frame below nothing is no frame";
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(frameAround(window.geometry(), wmFrame), w.framed);
    }
}
