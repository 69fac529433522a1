#pragma once

#include "rahmen/tagdialog.h"

class QPushButton;

namespace tarsk {

// The link chooser "link": stays open while its buttons open the three link dialogs through
// ontop; it inserts nothing itself and "&Schliessen" closes it.
class Linkwahl : public Tagdialog {
    Q_OBJECT
public:
    Linkwahl();

    QPushButton *const Command3;
    QPushButton *const Command5;
    QPushButton *const Command6;
    QPushButton *const Command2;

protected:
    std::optional<QString> snippet() override { return std::nullopt; }
};

} // namespace tarsk
