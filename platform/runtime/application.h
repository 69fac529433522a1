#pragma once

class QApplication;

namespace platform {

// Everything a program of the suite sets once at start, before its first window: the form font
// its windows were laid out for, Qt's German texts for standard buttons and dialogs, Alt with a
// letter that types nothing, one-line fields that keep one line of any length, and Enter that
// presses the focused button.
void prepareApplication(QApplication &app);

} // namespace platform
