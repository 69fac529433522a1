#pragma once

#include <QtGlobal>
#include <QString>

class QWidget;

namespace platform {

// One pointer state, not a stack: the hourglass overrides the cursor once, the default pointer
// removes every override.
void setHourglass();
void setDefaultPointer();
bool hourglassShown();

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

// Stand-ins for the folders of the Windows platform.
QString windowsDirectory();
QString programFolder();
// The folder for fixed temporary files: the user's own runtime folder (0700, created on
// demand); "" when it cannot be had.
QString tempFolder();

// Help files are not viewable here; the command says so in a message box.
void showHelp(QWidget *parent, const QString &helpFile, int command, const QString &title);

} // namespace platform
