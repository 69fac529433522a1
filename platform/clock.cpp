/*
 * Supplies the current local date and time and a blocking sleep.
 */
#include "clock.h"

#include <QThread>

namespace platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

void SystemClock::sleep(int milliseconds) { QThread::msleep(milliseconds); }

} // namespace platform
