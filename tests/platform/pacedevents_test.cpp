#include "platform/runtime/events.h"

#include <QTest>
#include <QTimer>

#include "support/qtgtest.h"

using platform::PacedEvents;

// Events run after the first step, then only when the interval has passed, and always at the
// end.
TEST(PacedEvents, RunAtOnceThenNowAndThenAndAtTheEnd) {
    PacedEvents events;
    int handled = 0;
    auto post = [&] { QTimer::singleShot(0, [&] { ++handled; }); };

    post();
    events.step();
    EXPECT_EQ(handled, 1) << "the first step lets what the loop shows be drawn";

    post();
    events.step();
    events.step();
    EXPECT_EQ(handled, 1) << "not between every two steps";

    QTest::qSleep(int(PacedEvents::everyMs) + 2);
    events.step();
    EXPECT_EQ(handled, 2) << "once the interval has passed";

    post();
    events.step();
    EXPECT_EQ(handled, 2);
    events.finish();
    EXPECT_EQ(handled, 3) << "after the last step";
}

// The interval stays short enough for a window's 10 ms timer to keep firing.
TEST(PacedEvents, IntervalIsAFewMilliseconds) {
    EXPECT_GE(PacedEvents::everyMs, 2);
    EXPECT_LE(PacedEvents::everyMs, 10);
}
