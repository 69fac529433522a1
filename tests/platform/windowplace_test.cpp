#include "platform/windowplace.h"

#include "support/qtgtest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>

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
