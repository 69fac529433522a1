#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace wendrit {

class TMain;

// Starts a new unnamed page from the skeleton; its fields keep their texts between uses.
class Tnewform : public QDialog {
    Q_OBJECT
public:
    explicit Tnewform(TMain &main);

    QLineEdit *title = nullptr;
    QLineEdit *keyword = nullptr;
    QLineEdit *diz = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    void create();

    TMain &main_;
};

} // namespace wendrit
