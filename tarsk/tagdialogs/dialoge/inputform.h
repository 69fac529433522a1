#pragma once

#include "rahmen/feldtagdialog.h"

namespace tarsk {

// The input dialog: its row says everything but the Typ box's start text "Textfeld", which the
// enabling rules then read at opening.
class InputForm : public Feldtagdialog {
    Q_OBJECT
public:
    explicit InputForm(const Dialogzeile &zeile);

protected:
    void startwerte() override;
};

} // namespace tarsk
