#include "platform/internal/minimiseguard.h"

#include "platform/internal/minimisedgroup.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

bool isDialogOrToolWindow(const QWidget &form) {
    const Qt::WindowType type = form.windowType();
    return type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

// The window of the program that last had the keyboard focus. A window manager focuses a window
// when its title bar is pressed, and a minimise by the keyboard acts on the focused window; the
// focus may leave the program meanwhile (a menu of the window manager takes the keyboard).
QPointer<QWindow> &lastFocus() {
    static QPointer<QWindow> window;
    return window;
}

void followTheFocus() {
    static bool following = false;
    if (following || !qGuiApp)
        return;
    following = true;
    lastFocus() = QGuiApplication::focusWindow();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *w) {
        if (w)
            lastFocus() = w;
    });
}

QWidget *widgetOf(const QWindow *window) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (window && w->windowHandle() == window)
            return w;
    return nullptr;
}

// Whether a modal dialog keeps the keyboard from the window: Qt hands the focus a window manager
// gives a blocked window on to the dialog.
bool blockedByModal(const QWidget &window) {
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *w = &window; w; w = MinimisedGroup::ownerOf(*w))
        if (w == modal)
            return false;
    return true;
}

// Where the keys went: to the focused window, or to the modal dialog that blocks it.
const QWidget *keyboardWindow() {
    QWidget *focus = widgetOf(lastFocus());
    return focus && blockedByModal(*focus) ? QApplication::activeModalWidget() : focus;
}

// Its own minimise button: the pointer on the form's title bar, and the keyboard with the form
// or with no window of the program. A pointer left on the form's inside says nothing (a task
// bar or a command minimises the main window wherever the pointer is, and a dialog is centred
// where a pointer often rests), nor does one left on its title bar while another window had the
// keyboard (the main window minimised by the keyboard). A form a modal dialog blocks never has
// the keyboard: for it the pointer alone tells.
bool minimisedByItsButton(const QWidget &form) {
    if (MinimisedGroup::isTakenAlong(form))
        return false;
    const QPoint pointer = QCursor::pos();
    const bool onTitleBar =
        form.frameGeometry().contains(pointer) && pointer.y() < form.geometry().top();
    const QWidget *keys = keyboardWindow();
    return onTitleBar && (!keys || keys == &form || blockedByModal(form));
}

} // namespace

MinimiseGuard::MinimiseGuard(QWidget &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("minimiseGuard"));
    form.installEventFilter(this);
}

void MinimiseGuard::watch(QWidget &form) {
    followTheFocus();
    if (!form.findChild<MinimiseGuard *>(QStringLiteral("minimiseGuard"),
                                         Qt::FindDirectChildrenOnly))
        new MinimiseGuard(form);
}

bool MinimiseGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &form_)
        return false;
    if (event->type() == QEvent::Show && MinimisedGroup::minimisesAlone(form_)) {
        // Qt makes a window with a parent transient for it, and window managers minimise a
        // transient window with the window it belongs to: this one goes alone. (The show event
        // comes before the window system is asked to show the window.)
        if (QWindow *handle = form_.windowHandle())
            handle->setTransientParent(nullptr);
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange) {
        // Its main window takes it along when it is minimised, and brings it back.
        QWidget &main = MinimisedGroup::mainWindowOf(form_);
        if (&main != &form_)
            MinimisedGroup::follow(main);
    }
    if (event->type() == QEvent::Show && !event->spontaneous() && form_.isMinimized() &&
        isDialogOrToolWindow(form_)) {
        // Minimised while its program had hidden it: shown minimised it would take the main
        // window down again, so it forgets the state now, before its window is mapped.
        form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    }
    if (event->type() == QEvent::WindowStateChange && form_.isMinimized() &&
        isDialogOrToolWindow(form_)) {
        const bool byItsButton = minimisedByItsButton(form_);
        // Once the events of the minimising have run: the main window's state is known then,
        // and a tool window of a minimised main window has been hidden by its program.
        QTimer::singleShot(100, this, [this, byItsButton] { restore(byItsButton); });
    }
    return false;
}

void MinimiseGuard::restore(bool byItsButton) {
    if (!form_.isMinimized())
        return;
    QWidget *main = &MinimisedGroup::mainWindowOf(form_);
    if (main == &form_)
        main = nullptr;
    // Minimised with its main window, modal or not, it stays with it: the main window brings
    // it back when it is restored.
    if (main && main->isMinimized() && !byItsButton)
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
