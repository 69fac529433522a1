/*
 * Base of the OK-only boxes: no title buttons, horizontal centring after every show, and Esc
 * swallowed.
 */
#include "infofenster/hinweisdialog.h"

#include "gemeinsam/fensterplatz.h"
#include "platform/window/titlebuttons.h"

#include <QKeyEvent>

namespace tarsk {

Hinweisdialog::Hinweisdialog(QWidget *parent) : QDialog(parent) {
    platform::setTitleButtons(*this, platform::TitleButton::None);
}

void Hinweisdialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    waagerechtMittig(*this);
}

void Hinweisdialog::keyPressEvent(QKeyEvent *event) {
    // Accepting Cancel here keeps QDialog from rejecting.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarsk
