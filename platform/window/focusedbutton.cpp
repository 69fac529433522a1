#include "platform/window/focusedbutton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace platform {

bool pressFocusedButton(const QWidget &window, const QKeyEvent &event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    // Push and tool buttons (a "..." beside a field); check boxes and radio buttons leave Enter
    // to the window.
    QWidget *widget = window.focusWidget();
    QAbstractButton *focused = qobject_cast<QPushButton *>(widget);
    if (!focused)
        focused = qobject_cast<QToolButton *>(widget);
    if (!enter || mods != Qt::NoModifier || !focused || !focused->isVisible() ||
        !focused->isEnabled())
        return false;
    focused->click();
    return true;
}

} // namespace platform
