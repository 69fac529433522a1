#include "minimiseguard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

// The window that last had the keyboard focus: a window manager gives it to the window whose
// minimise button is pressed, and takes it away once the window is minimised.
QPointer<QWindow> &lastFocused() {
    static QPointer<QWindow> window;
    static const bool tracking = [] {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                         [](QWindow *focus) {
                             if (focus)
                                 window = focus;
                         });
        return true;
    }();
    (void)tracking;
    return window;
}

bool isDialogOrToolWindow(const QWidget &form) {
    const Qt::WindowType type = form.windowType();
    return type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

} // namespace

MinimiseGuard::MinimiseGuard(QWidget &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("minimiseGuard"));
    form.installEventFilter(this);
}

void MinimiseGuard::watch(QWidget &form) {
    lastFocused();
    if (!form.findChild<MinimiseGuard *>(QStringLiteral("minimiseGuard"),
                                         Qt::FindDirectChildrenOnly))
        new MinimiseGuard(form);
}

bool MinimiseGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &form_ && event->type() == QEvent::WindowStateChange &&
        form_.isMinimized() && isDialogOrToolWindow(form_)) {
        const bool byTheUser = form_.windowHandle() && lastFocused() == form_.windowHandle();
        // Once the events of the minimising have run: the main window's state is known then.
        QTimer::singleShot(0, this, [this, byTheUser] { restore(byTheUser); });
    }
    return false;
}

void MinimiseGuard::restore(bool minimisedByTheUser) {
    form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    QWidget *main = form_.parentWidget() ? form_.parentWidget()->window() : nullptr;
    if (main && main->isMinimized()) {
        if (!minimisedByTheUser)
            return; // the main window was minimised; the form comes back with it
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->show();
    }
    if (!form_.isVisible())
        form_.show();
    form_.raise();
    form_.activateWindow();
}

} // namespace platform
