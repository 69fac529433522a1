#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarsk {

// The modeless window of user-defined tags: a list kept in tags.dat, edited here and inserted
// into the active document as plain text.
class benutzertagsform : public QWidget {
    Q_OBJECT
public:
    explicit benutzertagsform(QWidget *parent = nullptr);
    ~benutzertagsform() override;

    // tags.dat in the program folder.
    static QString tagsdatei();

    QLineEdit *Text1;
    QListWidget *List1;
    QPushButton *Command3;
    QPushButton *Command5;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void lesen();
    void schreiben();
    void einfuegen();
    void loeschen();
    void uebernehmen();
    void entladen();
    bool entladen_ = false;
};

} // namespace tarsk
