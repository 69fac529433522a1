#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace platform {

// Enter (also on the keypad, no other modifier) presses the push button that has the focus in the
// window, as the forms did; Qt would press the default button. `passOn` is a button left to the
// dialog's own handling. True when a button was pressed and the key is used up.
bool pressFocusedButton(const QWidget &window, const QKeyEvent &event,
                        const QPushButton *passOn = nullptr);

} // namespace platform
