#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tarsk {

// Alt with a letter in a tool window (tag dialogs, find, user tags) or a wizard step: the
// window's own mnemonics win, and a letter it does not use does nothing at all. Left alone, the
// main window's menu bar answers the letter too, because a tool window hands its shortcuts on to
// its owner, and an unused letter is typed into the focused field.
class Mnemonikwache : public QObject {
    Q_OBJECT
public:
    // Puts the window under the watch (the watch is set up with the first window).
    static void bewachen(QWidget &fenster);

protected:
    bool eventFilter(QObject *ziel, QEvent *event) override;

private:
    explicit Mnemonikwache(QObject *eltern);
    void menueFreigeben();

    // The main window's menu bar while it sits out one key.
    QPointer<QWidget> gesperrt_;
};

} // namespace tarsk
