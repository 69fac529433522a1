#pragma once

#include "infofenster/hinweisdialog.h"

namespace tarsk {

// The about box.
class Infos : public Hinweisdialog {
    Q_OBJECT
public:
    explicit Infos(QWidget *parent = nullptr);
};

} // namespace tarsk
