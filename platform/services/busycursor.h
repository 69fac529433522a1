#pragma once

#include <QtGlobal>

namespace platform {

// One pointer state, not a stack: the hourglass overrides the cursor once, the default pointer
// removes every override.
void setHourglass();
void setDefaultPointer();
bool hourglassShown();

// Long work on the user's behalf: the wait cursor shows while it runs, and the windows are
// repainted now and then; input waits until the work is done and no window closes meanwhile.
// Small work shows nothing. The hourglass is the one of setHourglass: the guard takes it down
// only when it put it up.
class BusyCursor {
public:
    explicit BusyCursor(qsizetype amount);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Call between steps: repaints when the last repaint is a while ago.
    void keepPainting();

    // Characters or bytes from which work counts as long.
    static constexpr qsizetype longWork = qsizetype(1) << 20;

private:
    bool shown_;
    bool ownsHourglass_ = false;
};

} // namespace platform
