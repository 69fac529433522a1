#pragma once

#include <QDialog>

namespace tarsk {

// The about box.
class Infos : public QDialog {
    Q_OBJECT
public:
    explicit Infos(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    // No cancel button and no close box: Esc leaves the box open.
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tarsk
