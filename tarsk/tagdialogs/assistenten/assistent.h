#pragma once

#include "rahmen/feldtagdialog.h"

namespace tarsk {

// A wizard: OK builds its markup with the hourglass shown and the main window (and with it
// every tool window) disabled, letting window events run between the parts it builds; after
// the insertion the main window is enabled and the default pointer back.
class Assistent : public Feldtagdialog {
    Q_OBJECT
public:
    explicit Assistent(const Dialogzeile &zeile);

protected:
    // The markup, built part by part with `weiter()` between the parts.
    virtual QString aufbauen() = 0;
    // Lets pending window events run once.
    static void weiter();

    std::optional<QString> snippet() final;
    void nachEinfuegen() override;
};

} // namespace tarsk
