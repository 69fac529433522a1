/*
 * Acts as an event filter on the main window that carries its tool windows along. Each move of the
 * main window shifts every direct tool-window child by the same offset. Minimising hides the
 * visible ones and keeps them in guarded pointers, so a restore shows only those still alive.
 * einrichten makes at most one guide per main window, found again by its fixed object name. The
 * guide is a child of the main window and goes with it.
 */
#include "gemeinsam/werkzeugfensterfuehrung.h"

#include <QApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QWidget>

namespace tarsk {

namespace {
const char *const name = "werkzeugfensterfuehrung";
}

Werkzeugfensterfuehrung::Werkzeugfensterfuehrung(QWidget *hauptfenster)
    : QObject(hauptfenster), hauptfenster_(hauptfenster) {
    setObjectName(QString::fromLatin1(name));
    hauptfenster->installEventFilter(this);
}

void Werkzeugfensterfuehrung::einrichten(QWidget *hauptfenster) {
    // Searching the direct children by the fixed object name makes repeated calls do nothing.
    if (!hauptfenster || hauptfenster->findChild<Werkzeugfensterfuehrung *>(
                             QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        return;
    new Werkzeugfensterfuehrung(hauptfenster);
}

std::vector<QWidget *> Werkzeugfensterfuehrung::werkzeugfenster(QWidget *hauptfenster) {
    std::vector<QWidget *> out;
    // Only top-level widgets whose exact window type is Qt::Tool count, so dialogs or popups
    // parented to the main window are left out.
    for (QWidget *w : hauptfenster->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->windowType() == Qt::Tool)
            out.push_back(w);
    return out;
}

bool Werkzeugfensterfuehrung::haeltDialog(const QWidget *fenster) {
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->parentWidget() && w->parentWidget()->window() == fenster &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return true;
    return false;
}

bool Werkzeugfensterfuehrung::eventFilter(QObject *watched, QEvent *event) {
    if (watched != hauptfenster_)
        return false;
    if (event->type() == QEvent::Move) {
        auto *move = static_cast<QMoveEvent *>(event);
        // Example: a move from (100,50) to (130,40) gives the offset (30,-10), which is added to
        // each tool window's position. A zero offset moves nothing.
        const QPoint delta = move->pos() - move->oldPos();
        if (!delta.isNull())
            for (QWidget *w : werkzeugfenster(hauptfenster_))
                w->move(w->pos() + delta);
    } else if (event->type() == QEvent::WindowStateChange) {
        // Any state change that leaves the main window not minimised, maximising included, counts
        // as a restore and shows the remembered windows.
        if (hauptfenster_->isMinimized()) {
            for (QWidget *w : werkzeugfenster(hauptfenster_)) {
                // One a dialog stands over goes minimised with the main window instead: the
                // window manager forgets which window a dialog belongs to when that window is
                // hidden, and would then minimise the dialog alone.
                if (w->isVisible() && !haeltDialog(w)) {
                    versteckt_.emplace_back(w);
                    w->hide();
                }
            }
        } else {
            // The list is taken out and emptied before anything is shown, so windows hidden again
            // during this loop start a new list instead of joining the one being walked.
            auto zeigen = std::move(versteckt_);
            versteckt_.clear();
            for (const QPointer<QWidget> &w : zeigen)
                if (w)
                    w->show();
        }
    }
    // Events are never consumed, so the main window still handles its own moves and state changes.
    return false;
}

} // namespace tarsk
