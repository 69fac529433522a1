#pragma once

#include "rahmen/feldtagdialog.h"

namespace tarsk {

// The body dialog: its four colour labels sit inside the sample box, whose background they
// repeat, so a page's colours show together as they will on the page.
class Body : public Feldtagdialog {
    Q_OBJECT
public:
    explicit Body(const Dialogzeile &zeile);

protected:
    void startwerte() override;
};

} // namespace tarsk
