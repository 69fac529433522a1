/*
 * Draws the program's badge, a "P" on dark blue, and bundles it at several sizes into the window
 * icon.
 */
#include "gemeinsam/bilder.h"

#include "platform/window/toolbarpictures.h"

namespace tarsk::bilder {

QPixmap programmbild(int size) {
    return platform::programBadge(size, QColor(0, 0, 160), QStringLiteral("P"),
                                  QStringLiteral("DejaVu Sans"), 5.0 / 8);
}

QIcon programmsymbol() {
    QIcon icon;
    // QIcon picks the closest of these sizes wherever it is drawn.
    for (int size : {16, 32, 48})
        icon.addPixmap(programmbild(size));
    return icon;
}

} // namespace tarsk::bilder
