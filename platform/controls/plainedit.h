#pragma once

#include "platform/controls/crlfedit.h"

#include <QPlainTextEdit>

namespace platform {

// The plain-text editor control: only what is shown is laid out, so that a text of any length
// opens and takes keys quickly.
class PlainEdit : public CrLfEdit<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit PlainEdit(QWidget *parent = nullptr);

signals:
    void changed();
    // Before a typed character goes in; set key to 0 to swallow it.
    void keyPressed(int &key);

protected:
    void announceKey(int &key) override { emit keyPressed(key); }
    // What the control's own cut, copy and drag, and the windowing system's selection, take:
    // the selected text as the control gives it, nothing else.
    QMimeData *createMimeDataFromSelection() const override;
};

} // namespace platform
