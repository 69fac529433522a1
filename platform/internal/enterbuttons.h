#pragma once

class QApplication;

namespace platform {

// Enter on a focused push button presses that button in every window of the program, dialogs of
// Qt's own included, before the button or its window sees the key.
void pressFocusedButtonsOnEnter(QApplication &app);

} // namespace platform
