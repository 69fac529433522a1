#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace platform::mdi {

// The numbered list of open windows at the foot of a menu ("&1 name", the active one checked),
// rebuilt each time the menu opens. An entry whose window has gone meanwhile does nothing.
class WindowMenu : public QObject {
    Q_OBJECT
public:
    using Windows = std::function<QList<QMdiSubWindow *>()>;
    using Activate = std::function<void(QMdiSubWindow *)>;

    // By default every sub-window of the area in creation order, activated through the area.
    WindowMenu(QMenu *menu, QMdiArea *area);

    void setWindows(Windows windows) { windows_ = std::move(windows); }
    void setActivate(Activate activate) { activate_ = std::move(activate); }

    // Called when the menu is about to show; public for menus a program opens itself.
    void rebuild();

private:
    QMenu *menu_;
    QPointer<QMdiArea> area_;
    Windows windows_;
    Activate activate_;
    QList<QAction *> entries_;
};

} // namespace platform::mdi
