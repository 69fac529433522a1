#pragma once

#include "rahmen/feldtagdialog.h"

namespace tarsk {

// The table dialog: its row says what it writes; the class puts the four colour samples into
// one white box, where their text colours show.
class Tabelle : public Feldtagdialog {
    Q_OBJECT
public:
    explicit Tabelle(const Dialogzeile &zeile);
};

} // namespace tarsk
