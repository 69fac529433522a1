#pragma once

#include "infofenster/hinweisdialog.h"

namespace tarsk {

// The hidden dedication.
class Form6 : public Hinweisdialog {
    Q_OBJECT
public:
    explicit Form6(QWidget *parent = nullptr);
};

} // namespace tarsk
