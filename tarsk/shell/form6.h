#pragma once

#include <QDialog>

namespace tarsk {

// The hidden dedication.
class Form6 : public QDialog {
    Q_OBJECT
public:
    explicit Form6(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    // No cancel button and no close box: Esc leaves the box open.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tarsk
