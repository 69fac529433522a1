#include "platform/window/focusedbutton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform {

bool pressFocusedButton(const QWidget &window, const QKeyEvent &event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    auto *focused = qobject_cast<QPushButton *>(window.focusWidget());
    if (!enter || mods != Qt::NoModifier || !focused || !focused->isVisible() ||
        !focused->isEnabled())
        return false;
    focused->click();
    return true;
}

} // namespace platform
