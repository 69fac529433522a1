#pragma once

#include "gemeinsam/werkzeugrahmen.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarsk {

// The modeless find window "Suchen": takes the search text and starts the search.
class finden : public Werkzeugrahmen<QDialog> {
    Q_OBJECT
public:
    explicit finden(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *cmdFind;
    QPushButton *cmdcancel;

    // Esc and "&Abbrechen" unload the window.
    void reject() override;

protected:
    bool event(QEvent *e) override;
    // Keeps the search text for the next opening.
    void beimEntladen() override;
};

} // namespace tarsk
