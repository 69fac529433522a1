#include "toolwindow.h"

#include "platform/window/titlebuttons.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace wendrit {

void makeToolWindow(QWidget *window) {
    window->setWindowFlags(Qt::Tool);
    platform::setTitleButtons(*window, platform::TitleButton::Close);
}

void centreOnScreen(QWidget *window) {
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void bringForward(QWidget *window) {
    if (!window->isVisible())
        centreOnScreen(window);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void allowLongTexts(QWidget *window) {
    for (QLineEdit *field : window->findChildren<QLineEdit *>())
        field->setMaxLength(std::numeric_limits<int>::max());
}

void setOuterSize(QWidget *window, QSize outer) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->resize((outer - frame).expandedTo(QSize(1, 1)));
}

} // namespace wendrit
