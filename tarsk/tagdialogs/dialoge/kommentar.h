#pragma once

#include "rahmen/tagdialog.h"

class QLabel;
class QLineEdit;

namespace tarsk {

// The comment dialog: inserts "<!--" text "-->", also with the field empty.
class Kommentar : public Tagdialog {
    Q_OBJECT
public:
    Kommentar();

    QLabel *Label1;
    QLineEdit *Text1;

protected:
    std::optional<QString> snippet() override;
};

} // namespace tarsk
