#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarsk {

// The URL loader: a local file's "file://" address, opened in the HTML viewer window on OK.
class Urlquick : public QDialog {
    Q_OBJECT
public:
    explicit Urlquick(QWidget *parent = nullptr);

    // The menu command: shows the dialog modally.
    static void urlladen();

    QLabel *Label1;
    QLineEdit *combo1; // the scheme, hidden and fixed
    QLabel *Label2;
    QLineEdit *Text1; // server, hidden
    QLabel *Label3;
    QLineEdit *Text2; // port, hidden
    QLabel *Label4;
    QLineEdit *Text3; // path
    QLabel *Label5;
    QLineEdit *Text4; // the URL
    QPushButton *Command3;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void zusammensetzen();
    void dateiWaehlen();
    void ok();

    QString dateiname_; // the file dialog's name, kept between its uses
};

} // namespace tarsk
