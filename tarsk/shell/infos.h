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
};

} // namespace tarsk
