#include "platform/internal/minimiseguard.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

bool isDialogOrToolWindow(const QWidget &form) {
    const Qt::WindowType type = form.windowType();
    return type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

// A window of its own (a viewer) that the user may minimise by itself.
bool isOwnWindowWithMinimiseButton(const QWidget &form) {
    const Qt::WindowFlags flags = form.windowFlags();
    return form.windowType() == Qt::Window && form.parentWidget() &&
           (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMinimizeButtonHint));
}

} // namespace

MinimiseGuard::MinimiseGuard(QWidget &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("minimiseGuard"));
    form.installEventFilter(this);
}

void MinimiseGuard::watch(QWidget &form) {
    if (!form.findChild<MinimiseGuard *>(QStringLiteral("minimiseGuard"),
                                         Qt::FindDirectChildrenOnly))
        new MinimiseGuard(form);
}

bool MinimiseGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &form_ && event->type() == QEvent::Show &&
        isOwnWindowWithMinimiseButton(form_)) {
        // Qt makes a window with a parent transient for it, and window managers minimise a
        // transient window with the window it belongs to: this one goes alone. (The show event
        // comes before the window system is asked to show the window.)
        if (QWindow *handle = form_.windowHandle())
            handle->setTransientParent(nullptr);
    }
    if (watched == &form_ && event->type() == QEvent::Show && !event->spontaneous() &&
        form_.isMinimized() && isDialogOrToolWindow(form_)) {
        // Minimised while its program had hidden it: shown minimised it would take the main
        // window down again, so it forgets the state now, before its window is mapped.
        form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    }
    if (watched == &form_ && event->type() == QEvent::WindowStateChange && form_.isMinimized() &&
        isDialogOrToolWindow(form_)) {
        // The pointer on the form's own title bar: its minimise button was pressed. (A window
        // manager may give the keyboard focus to neither window, so the pointer tells.) A pointer
        // left on the form's inside says nothing: a task bar or a command minimises the main
        // window wherever the pointer is, and a dialog is centred where a pointer often rests.
        const QPoint pointer = QCursor::pos();
        const bool byItsButton =
            form_.frameGeometry().contains(pointer) && pointer.y() < form_.geometry().top();
        // Once the events of the minimising have run: the main window's state is known then,
        // and a tool window of a minimised main window has been hidden by Qt.
        QTimer::singleShot(100, this, [this, byItsButton] { restore(byItsButton); });
    }
    return false;
}

void MinimiseGuard::restore(bool byItsButton) {
    if (!form_.isMinimized())
        return;
    QWidget *main = form_.parentWidget() ? form_.parentWidget()->window() : nullptr;
    // Minimised with its main window, it comes back with that window. While a modal dialog is
    // open nothing else of the program answers, so nothing could bring it back: it never stays
    // minimised, however it was minimised.
    if (main && main->isMinimized() && !byItsButton && !form_.isModal())
        return;
    if (main && main->isMinimized()) {
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->show();
    }
    // A form its program has hidden is left as it is: on X11 leaving the minimised state maps
    // the window, an empty frame Qt never paints that still takes the keys. It forgets the
    // state when it is shown.
    if (form_.isVisible())
        form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    form_.show();
    form_.raise();
    form_.activateWindow();
}

} // namespace platform
