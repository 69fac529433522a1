/*
 * Keeps a numbered window list at the foot of a menu. Each time the menu is about to show, rebuild
 * deletes the actions it added last time. It then appends a separator and one checkable action per
 * window, taken from the windows_ callback when set, otherwise from the area.
 */
#include "platform/mdi/windowmenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace platform::mdi {

WindowMenu::WindowMenu(QMenu *menu, QMdiArea *area) : QObject(menu), menu_(menu), area_(area) {
    connect(menu, &QMenu::aboutToShow, this, &WindowMenu::rebuild);
}

void WindowMenu::rebuild() {
    // Only the actions this object added are deleted, so the menu's own items stay.
    qDeleteAll(entries_);
    entries_.clear();
    // With the area gone, the list stays empty and no separator is added.
    if (!area_)
        return;
    const QList<QMdiSubWindow *> windows = windows_ ? windows_() : area_->subWindowList();
    if (windows.isEmpty())
        return;
    entries_.append(menu_->addSeparator());
    QMdiSubWindow *current = area_->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QAction *entry =
            menu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == current);
        // The QPointer turns a window closed after the menu was built into null, which the check
        // below ignores instead of activating.
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (!target || !area_)
                return;
            if (activate_)
                activate_(target);
            else
                area_->setActiveSubWindow(target);
        });
        entries_.append(entry);
    }
}

} // namespace platform::mdi
