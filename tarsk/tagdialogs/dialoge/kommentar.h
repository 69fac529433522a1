#pragma once

#include "rahmen/feldtagdialog.h"

class QLabel;
class QLineEdit;

namespace tarsk {

// The comment dialog: inserts "<!--" text "-->", also with the field empty. Its row says
// everything; the class only names its two controls.
class Kommentar : public Feldtagdialog {
    Q_OBJECT
public:
    explicit Kommentar(const Dialogzeile &zeile);

    QLabel *const Label1;
    QLineEdit *const Text1;
};

} // namespace tarsk
