#pragma once

#include "platform/plainedit.h"

#include <QWidget>

namespace kodrin {

class frmEdit;

// A document window: one plain text control filling the window.
class frmChild : public QWidget {
    Q_OBJECT
public:
    explicit frmChild(frmEdit *editor);

    platform::PlainEdit *Text1;
    QString DateiName;
    bool Changed = false;
    // Never written to a file of its own yet: a save must ask for a name.
    bool neu = true;
    bool offen = true;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmEdit *editor_;
};

} // namespace kodrin
