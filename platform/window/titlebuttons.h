#pragma once

#include <QFlags>

class QWidget;

namespace platform {

// The buttons a form's title bar carries besides its caption.
enum class TitleButton {
    None = 0,
    Close = 0x1,
    Minimise = 0x2,
    Maximise = 0x4,
};
Q_DECLARE_FLAGS(TitleButtons, TitleButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TitleButtons)

// Gives a top-level form exactly these title-bar buttons and asks the window manager for no
// others; the window's type (dialog, tool window) and its other hints stay. A dialog or tool
// window is also guarded: should a window manager minimise it anyway, it never takes the main
// window with it; a minimised main window takes it along, modal or not, and brings it back. A
// window of its own with a minimise button is minimised alone.
void setTitleButtons(QWidget &form, TitleButtons buttons);

} // namespace platform
