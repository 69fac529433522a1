#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace wendrit {

class TMain;

// The markup check: findings of the editor text, one per line; a click selects the character.
class Terrorlog : public QWidget {
    Q_OBJECT
public:
    explicit Terrorlog(TMain &main);

    QPushButton *startlog = nullptr;
    QLabel *info = nullptr;
    QListWidget *txt = nullptr;

    // Shows the window and runs the check; a visible window is only brought forward.
    void showCheck();
    void startlogClick();
    void txtClick();

private:
    TMain &main_;
};

} // namespace wendrit
