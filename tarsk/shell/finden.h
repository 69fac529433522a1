#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarsk {

// The modeless find window "Suchen": takes the search text and starts the search.
class finden : public QDialog {
    Q_OBJECT
public:
    explicit finden(QWidget *parent = nullptr);
    ~finden() override;

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *cmdFind;
    QPushButton *cmdcancel;

    // Esc and "&Abbrechen" unload the window.
    void reject() override;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void entladen();
    bool entladen_ = false;
};

} // namespace tarsk
