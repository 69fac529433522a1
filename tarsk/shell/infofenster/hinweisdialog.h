#pragma once

#include <QDialog>

namespace tarsk {

// A modal box with only an OK button and no close box (about box, dedication): centred
// horizontally when shown; Esc leaves it open.
class Hinweisdialog : public QDialog {
    Q_OBJECT
public:
    explicit Hinweisdialog(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tarsk
