/*
 * Emits clicked on a release inside the label, so a press dragged off counts as none, and
 * doubleClicked on every double-click.
 */
#include "platform/forms/klickfeld.h"

#include <QMouseEvent>

namespace platform {

void Klickfeld::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void Klickfeld::mouseDoubleClickEvent(QMouseEvent *event) {
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace platform
