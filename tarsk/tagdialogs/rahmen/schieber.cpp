/*
 * Makes a scroll bar reachable by Tab and gives its keys their normal direction.
 */
#include "rahmen/schieber.h"

#include <QScrollBar>

namespace tarsk {

void tastenbedienbar(QScrollBar &schieber) {
    schieber.setFocusPolicy(Qt::StrongFocus);
    schieber.setInvertedControls(false);
}

} // namespace tarsk
