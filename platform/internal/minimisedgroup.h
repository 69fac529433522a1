#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// A main window and the windows it owns (dialogs, tool windows, the dialogs of those) go and
// come back as one: minimised, the main window takes every shown window of its group along,
// modal ones included, which cannot be hidden without ending them; restored, it brings them
// back and gives the focus to the modal dialog the program waits on. A window of its own with
// a minimise button of its own is minimised alone and heads a group of its own.
class MinimisedGroup : public QObject {
    Q_OBJECT

public:
    // Makes the main window's group go with it, once however often it is asked.
    static void follow(QWidget &main);

    // The window that owns a window: its parent's window, or nullptr for a main window.
    static QWidget *ownerOf(const QWidget &window);
    // The main window of the window's group: its topmost owner (the window itself when it has
    // none).
    static QWidget &mainWindowOf(QWidget &window);
    // Whether the window is minimised alone, as no part of its owner's group.
    static bool minimisesAlone(const QWidget &window);
    // Whether the window is being minimised because its main window was: not by its own button.
    static bool isTakenAlong(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MinimisedGroup(QWidget &main);
    void takeAlong();
    void bringBack();

    QWidget &main_;
    static QPointer<QWidget> takenAlong_;
};

} // namespace platform
