#include "platform/internal/minimisedgroup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

const QString groupName = QStringLiteral("minimisedGroup");

// Windows with a title bar, which a window manager minimises: not menus, tool tips or splashes.
bool hasTitleBar(const QWidget &window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           !(window.windowFlags() & Qt::FramelessWindowHint);
}

// The shown windows of the main window's group, owners before the windows they own.
std::vector<QWidget *> shownMembers(QWidget &main) {
    std::vector<std::pair<int, QWidget *>> members;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == &main || !w->isVisible() || !hasTitleBar(*w) ||
            &MinimisedGroup::mainWindowOf(*w) != &main)
            continue;
        int depth = 0;
        for (QWidget *owner = MinimisedGroup::ownerOf(*w); owner;
             owner = MinimisedGroup::ownerOf(*owner))
            ++depth;
        members.emplace_back(depth, w);
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QWidget *> out;
    for (const auto &[depth, w] : members)
        out.push_back(w);
    return out;
}

} // namespace

QPointer<QWidget> MinimisedGroup::takenAlong_;

MinimisedGroup::MinimisedGroup(QWidget &main) : QObject(&main), main_(main) {
    setObjectName(groupName);
    main.installEventFilter(this);
}

void MinimisedGroup::follow(QWidget &main) {
    if (!main.findChild<MinimisedGroup *>(groupName, Qt::FindDirectChildrenOnly))
        new MinimisedGroup(main);
}

bool MinimisedGroup::minimisesAlone(const QWidget &window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return window.windowType() == Qt::Window && window.parentWidget() &&
           (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMinimizeButtonHint));
}

QWidget *MinimisedGroup::ownerOf(const QWidget &window) {
    return window.window()->parentWidget() ? window.window()->parentWidget()->window() : nullptr;
}

QWidget &MinimisedGroup::mainWindowOf(QWidget &window) {
    QWidget *top = window.window();
    while (!minimisesAlone(*top) && ownerOf(*top))
        top = ownerOf(*top);
    return *top;
}

bool MinimisedGroup::isTakenAlong(const QWidget &window) {
    return takenAlong_ == &window;
}

bool MinimisedGroup::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &main_ && event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        const bool was = change->oldState() & Qt::WindowMinimized;
        // Once the program has answered (it may hide some windows itself) and the window
        // manager's changes to the other windows of the group have arrived.
        if (main_.isMinimized() && !was)
            QTimer::singleShot(0, this, &MinimisedGroup::takeAlong);
        else if (!main_.isMinimized() && was)
            QTimer::singleShot(0, this, &MinimisedGroup::bringBack);
    }
    return false;
}

void MinimisedGroup::takeAlong() {
    if (!main_.isMinimized())
        return;
    // Minimised, not hidden: hiding a modal dialog ends it.
    for (QWidget *w : shownMembers(main_)) {
        if (w->isMinimized())
            continue;
        takenAlong_ = w;
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        takenAlong_.clear();
    }
}

void MinimisedGroup::bringBack() {
    if (main_.isMinimized())
        return;
    for (QWidget *w : shownMembers(main_))
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    // The dialog the program waits on comes on top of the windows it blocks, with the focus.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || &mainWindowOf(*modal) != &main_)
        return;
    std::vector<QWidget *> chain;
    for (QWidget *w = modal; w && w != &main_; w = ownerOf(*w))
        chain.push_back(w);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if ((*it)->isVisible())
            (*it)->raise();
    modal->activateWindow();
}

} // namespace platform
