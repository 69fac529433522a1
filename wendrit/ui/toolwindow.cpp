/*
 * Helpers that give a window a tool frame, bring it forward in front of others, and lift the
 * length limit of its line edits.
 */
#include "toolwindow.h"

#include "platform/window/titlebuttons.h"
#include "platform/window/windowplace.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

namespace wendrit {

void makeToolWindow(QWidget *window) {
    window->setWindowFlags(Qt::Tool);
    platform::setTitleButtons(*window, platform::TitleButton::Close);
}

void bringForward(QWidget *window) {
    if (!window->isVisible())
        platform::centreWindow(*window);
    showInFront(window);
}

void showInFront(QWidget *window) {
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void allowLongTexts(QWidget *window) {
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        field->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace wendrit
