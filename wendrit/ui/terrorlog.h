#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace wendrit {

class MarkupFindings;
class ShownDocument;

// The markup check: findings of the editor text, one per line; a click selects the character.
class Terrorlog : public QWidget {
    Q_OBJECT
public:
    Terrorlog(QWidget *parent, ShownDocument &document);

    QPushButton *startlog = nullptr;
    QLabel *info = nullptr;
    QListView *txt = nullptr;
    MarkupFindings *findings = nullptr; // txt's rows

    // Shows the window and runs the check; a visible window is only brought forward.
    void showCheck();
    void startlogClick();
    void txtClick();

private:
    ShownDocument &document_;
};

} // namespace wendrit
