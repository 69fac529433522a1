#pragma once

#include <QDateTime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds of a steady clock, for measuring how long something has run.
    virtual qint64 ticks() const = 0;
    // Blocks the user-interface thread, as Sleep did.
    virtual void sleep(int milliseconds) = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    qint64 ticks() const override;
    void sleep(int milliseconds) override;
};

} // namespace platform
