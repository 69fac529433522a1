#pragma once

#include "rahmen/feldtagdialog.h"

#include <array>

class QPlainTextEdit;

namespace tarsk {

class Frameskizze;

// The frameset dialog: four modes, their panels in one place; the visible panel decides what OK
// writes: a frame, a frameset, the predefined text in `Text7`, or an empty noframes element.
// A click on one of the ten sketches puts its frameset into `Text7`, where it may be edited.
class Frame : public Feldtagdialog {
    Q_OBJECT
public:
    explicit Frame(const Dialogzeile &zeile);

    std::array<Frameskizze *, 10> Picture{};
    QPlainTextEdit *const Text7;

protected:
    std::optional<QString> snippet() override;
    void startwerte() override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void skizzeGewaehlt(std::size_t n);
};

} // namespace tarsk
