/*
 * Runs pending events at once, or, through PacedEvents, only after the clock's ticks show that
 * enough time has passed.
 */
#include "platform/runtime/events.h"

#include "platform/services/clock.h"
#include "platform/services/services.h"

#include <QCoreApplication>

namespace platform {

void doEvents() {
    QCoreApplication::processEvents();
}

void PacedEvents::step() {
    if (lastRun_ < 0 || clock().ticks() - lastRun_ >= everyMs)
        finish();
}

void PacedEvents::finish() {
    doEvents();
    lastRun_ = clock().ticks();
}

} // namespace platform
