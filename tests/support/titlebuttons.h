#pragma once

#include "platform/window/titlebuttons.h"
#include "support/warten.h"

#include <QApplication>
#include <QCursor>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

namespace testing_support {

using platform::TitleButton;
using platform::TitleButtons;
inline constexpr TitleButtons allTitleButtons =
    TitleButton::Close | TitleButton::Minimise | TitleButton::Maximise;

// The title-bar buttons the window asks the window manager for. Without the customise hint the
// window manager draws what it likes: every button. A splash window has no title bar.
inline TitleButtons titleButtonsOf(const QWidget &window) {
    const Qt::WindowFlags flags = window.windowFlags();
    if ((flags & Qt::FramelessWindowHint) || window.windowType() == Qt::SplashScreen)
        return TitleButton::None;
    if (!(flags & Qt::CustomizeWindowHint))
        return allTitleButtons;
    TitleButtons buttons;
    if (flags & Qt::WindowCloseButtonHint)
        buttons |= TitleButton::Close;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons |= TitleButton::Minimise;
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons |= TitleButton::Maximise;
    return buttons;
}

// A form as its program builds it: its title-bar buttons, and for a dialog or tool window the
// guard that keeps a minimising from taking the main window along.
inline void expectTitleButtons(const QWidget *form, const QString &name, TitleButtons expected) {
    ASSERT_TRUE(form) << name.toStdString();
    EXPECT_EQ(int(titleButtonsOf(*form)), int(expected)) << name.toStdString();
    const Qt::WindowType type = form->windowType();
    if (type == Qt::Dialog || type == Qt::Tool)
        EXPECT_TRUE(
            form->findChild<QObject *>(QStringLiteral("minimiseGuard"), Qt::FindDirectChildrenOnly))
            << name.toStdString() << " is not guarded";
}

// The window a top-level window is transient for, as the window manager sees it.
inline QWidget *transientOwner(const QWidget &window) {
    const QWindow *handle = window.windowHandle();
    const QWindow *owner = handle ? handle->transientParent() : nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets())
        if (owner && candidate->windowHandle() == owner)
            return candidate;
    return nullptr;
}

// Puts the pointer on the window's title bar, where its minimise button is.
inline void pointAtTitleBar(const QWidget &window) {
    const QRect frame = window.frameGeometry();
    QCursor::setPos(frame.center().x(), frame.top());
}

// Minimises a shown window as openbox does on its minimise button: a window goes together with
// the windows it is transient for, the topmost first. Then lets the program answer.
inline void minimiseAsWindowManager(QWidget &window) {
    pointAtTitleBar(window);
    QList<QWidget *> group;
    for (QWidget *w = &window; w; w = transientOwner(*w))
        group.prepend(w);
    for (QWidget *w : group)
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    QTest::qWait(150); // the guard answers after 100 ms
}

// Brings a window back as a user would from the task bar.
inline void restoreWindow(QWidget &window) {
    if (window.windowState() & Qt::WindowMinimized) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
    }
}

// Whether the window belongs to the main window, directly or through another of its windows.
inline bool ownedBy(const QWidget &window, const QWidget &main) {
    for (const QWidget *owner = window.parentWidget(); owner;
         owner = owner->window()->parentWidget())
        if (owner->window() == &main)
            return true;
    return false;
}

// The windows the main window owns that have a title bar, and so a minimise button in a window
// manager that draws one whatever the hints say: menus, tool tips and splash windows have none.
// (A window owned by no other is no part of the main window's group: the window manager
// minimises it alone.)
inline QList<QWidget *> windowsBeside(const QWidget &main) {
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (ownedBy(*w, main) && type != Qt::Popup && type != Qt::ToolTip &&
            type != Qt::SplashScreen && !(w->windowFlags() & Qt::FramelessWindowHint))
            out << w;
    }
    return out;
}
inline QList<QWidget *> shownWindowsBeside(const QWidget &main) {
    QList<QWidget *> out;
    for (QWidget *w : windowsBeside(main))
        if (w->isVisible())
            out << w;
    return out;
}

// A window's form name, else its class.
inline QString formName(const QWidget &window) {
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

// Minimises each window the program shows besides its main window, one after the other, and
// expects the main window to stay on the screen each time; adds the form name of each window it
// tried to `walked`.
inline void expectMinimisingLeavesMainShown(QWidget &main, QSet<QString> &walked) {
    for (QWidget *window : shownWindowsBeside(main)) {
        const QString name = window->windowTitle();
        walked << formName(*window);
        minimiseAsWindowManager(*window);
        // On a busy machine the guard's answer may come late.
        (void)QTest::qWaitFor([&main] { return !main.isMinimized() && main.isVisible(); }, 20000);
        EXPECT_FALSE(main.isMinimized())
            << "minimising \"" << name.toStdString() << "\" took the main window along";
        EXPECT_TRUE(main.isVisible()) << name.toStdString();
        restoreWindow(main);
        restoreWindow(*window);
        QTest::qWait(20);
    }
}

// Runs a command that shows a modal window; while it is shown, acts on it, then closes it unless
// the act did.
inline void onModalWindow(const std::function<void()> &command,
                          const std::function<void(QWidget &)> &act) {
    QWidget *before = QApplication::activeModalWidget();
    QTimer::singleShot(0, [=] {
        QWidget *modal = nullptr;
        ASSERT_TRUE(warten([&] {
            modal = QApplication::activeModalWidget();
            return modal && modal != before;
        }));
        act(*modal);
        if (QApplication::activeModalWidget() == modal)
            modal->close();
    });
    command();
    QApplication::processEvents();
}

// Each window besides the main window that was not minimised in a walk: a window that the
// walk's commands do not open.
inline void expectEveryWindowWalked(const QWidget &main, const QSet<QString> &walked) {
    for (QWidget *window : windowsBeside(main))
        EXPECT_TRUE(walked.contains(formName(*window)))
            << formName(*window).toStdString() << " was not tried";
}

} // namespace testing_support
