#pragma once

#include <QtGlobal>

namespace platform {

// Let pending window events run once.
void doEvents();

// Lets pending window events run during a long loop of short steps, but only when some
// milliseconds have passed since they last ran: entering the event loop costs microseconds, and
// a loop of thousands of steps would spend more time there than on its work. Timers of the
// windows still fire and boxes still draw while the loop runs.
class PacedEvents {
public:
    static constexpr qint64 everyMs = 5;

    // After each step: runs the events after the first step, so that what the loop shows is
    // drawn at once, and then when `everyMs` have passed since they last ran.
    void step();
    // After the last step: runs them once more.
    void finish();

private:
    qint64 lastRun_ = -1; // the clock's ticks when the events last ran
};

} // namespace platform
