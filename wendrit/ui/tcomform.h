#pragma once

#include <QDialog>

#include <array>

class QListWidget;
class QPushButton;

namespace wendrit {

struct UserCommand;

// The list of the ten user commands: edit a slot or empty it.
class Tcomform : public QDialog {
    Q_OBJECT
public:
    Tcomform(QWidget *owner, std::array<UserCommand, 10> &commands);

    QListWidget *comlist = nullptr;
    QPushButton *Bearbeiten = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    void FormShow();
    void BearbeitenClick();
    void Button1Click();

private:
    std::array<UserCommand, 10> &commands_;
};

} // namespace wendrit
