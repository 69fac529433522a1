#pragma once

#include <QObject>

class QWidget;

namespace platform {

// A dialog or tool window belongs to its main window; window managers minimise the two as one
// group (minimising a dialog hides the main window too), and a dialog that Qt still holds as
// minimised is shown again minimised, which takes the main window down once more, for ever.
// The guard keeps a dialog or tool window from staying minimised by itself: minimised by its own
// button or alone, it comes back and brings its main window with it; minimised with its main
// window, modal or not, it stays with that window and comes back with it (MinimisedGroup). One
// its program has hidden is never shown minimised: it forgets the state when it is shown again.
// A window of its own (not a dialog or tool window) with a minimise button of its own is shown
// as no part of its main window, so that a window manager minimises it alone.
class MinimiseGuard : public QObject {
    Q_OBJECT

public:
    // Guards the window once, however often it is asked.
    static void watch(QWidget &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MinimiseGuard(QWidget &form);
    void restore(bool byItsButton);

    QWidget &form_;
};

} // namespace platform
