/*
 * Supplies wall time, steady milliseconds and a blocking sleep from Qt for the clock interface.
 */
#include "platform/services/clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 SystemClock::ticks() const {
    // Started at the first call, so ticks count from then, not from program start.
    static const QElapsedTimer start = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return start.elapsed();
}

void SystemClock::sleep(int milliseconds) {
    QThread::msleep(milliseconds);
}

} // namespace platform
