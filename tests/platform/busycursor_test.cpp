/*
 * Tests `BusyCursor`, an object scoped to a piece of work. Built for at least `longWork` it sets
 * the wait override cursor, refuses to let windows close, and restores both when destroyed. Its
 * `keepPainting` lets pending events run only once enough time has passed since it last did so. It
 * shares a single hourglass state with `setHourglass` and `setDefaultPointer`.
 */
#include "platform/services/busycursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/qtgtest.h"

using platform::BusyCursor;

TEST(BusyCursor, LongWorkShowsTheWaitCursorAndRepaintsNowAndThen) {
    {
        BusyCursor busy(BusyCursor::longWork);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        bool handled = false;
        // A zero-delay timer runs only when events are processed, so `handled` shows whether
        // `keepPainting` let the event loop run.
        QTimer::singleShot(0, [&] { handled = true; });
        QTest::qSleep(250);
        busy.keepPainting();
        EXPECT_TRUE(handled) << "waiting events are handled after a while";
        handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        // Called immediately after the previous call, so too little time has passed for events to
        // be handled.
        busy.keepPainting();
        EXPECT_FALSE(handled) << "but not between every two steps";
        QTest::qSleep(250);
        busy.keepPainting();
        EXPECT_TRUE(handled);
    }
    // Destroying the object removes the override cursor it set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, SmallWorkShowsNothingAndHandlesNoEvents) {
    // One below `longWork` is the largest amount that still counts as small work.
    BusyCursor busy(BusyCursor::longWork - 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QTest::qSleep(250);
    busy.keepPainting();
    EXPECT_FALSE(handled);
    // Runs the pending timer here, while `handled` still exists, rather than in a later test after
    // it is gone.
    QCoreApplication::processEvents();
}

TEST(BusyCursor, NoWindowClosesWhileLongWorkRuns) {
    QWidget window;
    window.show();
    {
        BusyCursor busy(BusyCursor::longWork);
        // While the work runs, `close` refuses and returns false.
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

// The pointer has one state: work inside a shown hourglass leaves it shown, and the default
// pointer set during the work is not undone by the work's end.
TEST(BusyCursor, SharesTheOneHourglassState) {
    platform::setHourglass();
    {
        BusyCursor busy(BusyCursor::longWork);
        EXPECT_TRUE(platform::hourglassShown());
    }
    // The hourglass was already shown before the work started, so the work's end does not hide it.
    EXPECT_TRUE(platform::hourglassShown()) << "the hourglass shown before the work stays";
    platform::setDefaultPointer();
    {
        BusyCursor outer(BusyCursor::longWork);
        { BusyCursor inner(BusyCursor::longWork); }
        EXPECT_TRUE(platform::hourglassShown()) << "nested work ends, the outer still runs";
        platform::setDefaultPointer();
        EXPECT_FALSE(platform::hourglassShown());
        platform::setHourglass();
    }
    // The default pointer was set during the outer work, and setting the hourglass afterwards does
    // not survive that work's end.
    EXPECT_FALSE(platform::hourglassShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
