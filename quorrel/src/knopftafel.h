#pragma once

#include "befehle.h"

#include <QFrame>

#include <functional>
#include <vector>

class QToolButton;

namespace quorrel {

// One of the frame's panels: its speed buttons and labels placed after the command table, each
// button running its row's command when clicked.
class Knopftafel : public QFrame {
    Q_OBJECT
public:
    Knopftafel(Tafel tafel, int hoehe, std::function<void(const Befehl &)> ausloesen,
               QWidget *parent = nullptr);

    const std::vector<QToolButton *> &knoepfe() const { return knoepfe_; }

private:
    QWidget *steuerelement(const Befehl &befehl, QWidget *feld);

    std::function<void(const Befehl &)> ausloesen_;
    std::vector<QToolButton *> knoepfe_;
};

} // namespace quorrel
