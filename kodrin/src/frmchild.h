#pragma once

#include "platform/controls/plainedit.h"

#include <QWidget>

#include <functional>

namespace kodrin {

// A document window: one plain text control filling the window. It tells its frame what
// happens through signals and knows nothing of it.
class frmChild : public QWidget {
    Q_OBJECT
public:
    frmChild();

    platform::PlainEdit *Text1;
    QString DateiName;
    bool Changed = false;
    // Holds no file's content yet, being new or bound to a file that could not be read: a save
    // on closing must ask for the name.
    bool neu = true;
    bool offen = true;

    // Asked before the window closes (unsaved changes); without it the window just closes.
    void setSchliessfrage(std::function<bool()> frage) { schliessfrage_ = std::move(frage); }

signals:
    // A key was typed into the text.
    void getippt();
    // The text took the focus.
    void textFokussiert();
    // The right button was pressed over the text, at this place on the screen.
    void kontextmenue(const QPoint &global);
    // The window has closed.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> schliessfrage_;
};

} // namespace kodrin
