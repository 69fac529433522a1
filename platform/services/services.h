#pragma once

#include <memory>

namespace platform {

class Dialogs;
class Launcher;
class Printing;
class Clock;

// The outside world of a program; tests install doubles here before building windows.
Dialogs &dialogs();
Launcher &launcher();
Printing &printing();
Clock &clock();

void installDialogs(std::unique_ptr<Dialogs> dialogs);
void installLauncher(std::unique_ptr<Launcher> launcher);
void installPrinting(std::unique_ptr<Printing> printing);
void installClock(std::unique_ptr<Clock> clock);

} // namespace platform
