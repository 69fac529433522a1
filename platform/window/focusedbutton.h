#pragma once

class QKeyEvent;
class QWidget;

namespace platform {

// Enter (also on the keypad, no other modifier) presses the push or tool button that has the focus
// in the window, as the forms did; Qt would press the dialog's default button, and a window that is
// no dialog nothing. True when a button was pressed and the key is used up. Every window of the
// programs gets this through prepareApplication.
bool pressFocusedButton(const QWidget &window, const QKeyEvent &event);

} // namespace platform
