#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarsk {

// The options dialog: browser path, colouring and splash window.
class Einstellungen : public QDialog {
    Q_OBJECT
public:
    explicit Einstellungen(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QCheckBox *Check2;
    QCheckBox *Check1;
    QPushButton *Command2;
    QPushButton *Command3;
    // On the form but never shown: the dialog offers no editor font.
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *Command4;

private:
    void laden();
    void browserWaehlen();
    void uebernehmen();
};

// Menu handler: shows the options dialog modally.
void optionen();

} // namespace tarsk
