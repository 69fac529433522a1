#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace wendrit {

// The command editor: a name and the texts put before and after the selection, one line each.
class Tbform : public QDialog {
    Q_OBJECT
public:
    explicit Tbform(QWidget *owner);

    QLineEdit *name = nullptr;
    QLineEdit *start = nullptr;
    QLineEdit *ende = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Abbrechen = nullptr;
    bool Accepted = false;

    // Shows the form modally; Accepted tells whether "OK" closed it.
    bool run();
};

} // namespace wendrit
