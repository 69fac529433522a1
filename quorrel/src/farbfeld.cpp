/*
 * A clickable colour swatch: a fixed 76×21 inner box, whose Window palette colour shows the chosen
 * colour, sits in a raised panel. A left-button release inside the panel, or the space bar once
 * Tab has reached it, emits geklickt.
 */
#include "farbfeld.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quorrel {

Farbfeld::Farbfeld(const QString &name, QWidget *parent) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFocusPolicy(Qt::TabFocus);
    flaeche_ = new QFrame(this);
    flaeche_->setFixedSize(76, 21);
    flaeche_->setFrameStyle(QFrame::Box | QFrame::Plain);
    flaeche_->setAutoFillBackground(true);
    auto *rand = new QVBoxLayout(this);
    rand->setContentsMargins(2, 2, 2, 2);
    rand->addWidget(flaeche_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Farbfeld::setFarbe(const QColor &farbe) {
    farbe_ = farbe;
    QPalette p = flaeche_->palette();
    p.setColor(QPalette::Window, farbe);
    flaeche_->setPalette(p);
}

void Farbfeld::mouseReleaseEvent(QMouseEvent *event) {
    // The release counts only while the pointer is still over the panel, so pressing and then
    // dragging off it does not ask for a colour.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit geklickt();
}

// Reached with Tab, chosen with the space bar like a button.
void Farbfeld::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space)
        emit geklickt();
    else
        QFrame::keyPressEvent(event);
}

} // namespace quorrel
