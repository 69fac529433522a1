/*
 * Lays out the sub-windows of a QMdiArea. tile splits the viewport evenly among the windows that
 * are neither minimised nor hidden, in the area's list order. arrangeIcons sets the minimised
 * windows in a row along the bottom edge, left to right.
 */
#include "platform/mdi/arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform::mdi {

namespace {

void tile(QMdiArea &area, Qt::Orientation along) {
    QList<QMdiSubWindow *> open;
    for (QMdiSubWindow *window : area.subWindowList())
        if (!window->isMinimized() && !window->isHidden())
            open << window;
    if (open.isEmpty())
        return;
    const QSize size = area.viewport()->size();
    const int n = int(open.size());
    for (int i = 0; i < n; ++i) {
        // showNormal comes first, so a maximised window takes the new geometry instead of staying
        // maximised.
        open[i]->showNormal();
        if (along == Qt::Vertical) {
            // Integer division drops the remainder. Example: a 500-pixel-high viewport with 3
            // windows gives 166 pixels each, leaving 2 pixels empty at the bottom.
            const int h = size.height() / n;
            open[i]->setGeometry(0, i * h, size.width(), h);
        } else {
            const int w = size.width() / n;
            open[i]->setGeometry(i * w, 0, w, size.height());
        }
    }
}

} // namespace

void tileHorizontally(QMdiArea &area) {
    tile(area, Qt::Vertical);
}

void tileVertically(QMdiArea &area) {
    tile(area, Qt::Horizontal);
}

void arrangeIcons(QMdiArea &area) {
    const int bottom = area.viewport()->height();
    int x = 0;
    for (QMdiSubWindow *window : area.subWindowList()) {
        if (!window->isMinimized())
            continue;
        // Each icon's bottom sits on the viewport's bottom. x only grows, so a long row runs past
        // the right edge instead of wrapping.
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

} // namespace platform::mdi
