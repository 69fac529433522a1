#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace wendrit {

class TMain;

// Asks which modified documents to save before the program ends.
class Texitform : public QDialog {
    Q_OBJECT
public:
    explicit Texitform(TMain &main);

    QListWidget *list = nullptr;
    QPushButton *Beenden = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    // Shows the dialog modally; true when the program may end.
    bool run();

private:
    void fill();
    void saveMarked();

    TMain &main_;
    bool result_ = false;
};

} // namespace wendrit
