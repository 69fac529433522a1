#pragma once

#include "gemeinsam/werkzeugrahmen.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarsk {

// The modeless window of user-defined tags: a list kept in tags.dat, edited here and inserted
// into the active document as plain text.
class benutzertagsform : public Werkzeugrahmen<QWidget> {
    Q_OBJECT
public:
    explicit benutzertagsform(QWidget *parent = nullptr);

    // tags.dat in the program folder.
    static QString tagsdatei();

    QLineEdit *Text1;
    QListWidget *List1;
    QPushButton *Command3;
    QPushButton *Command5;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void lesen();
    void schreiben();
    void einfuegen();
    void loeschen();
    void uebernehmen();
};

} // namespace tarsk
