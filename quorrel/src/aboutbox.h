#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorrel {

// The about box: program picture, product name and version.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QPushButton *OKButton;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace quorrel
