#include "hauptfenster/bildknopf.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarsk {

void Bildknopf::setBilder(const QPixmap &normal, const QPixmap &gedrueckt) {
    normalbild_ = normal;
    gedruecktbild_ = gedrueckt;
    update();
}

void Bildknopf::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), bild());
}

void Bildknopf::zeigen(bool gedrueckt) {
    if (gedrueckt_ == gedrueckt)
        return;
    gedrueckt_ = gedrueckt;
    update();
}

// Any mouse button presses the picture; only the left one clicks.
void Bildknopf::mousePressEvent(QMouseEvent *event) {
    zeigen(true);
    QToolButton::mousePressEvent(event);
    event->accept(); // the bar behind gets no press of another button either
}

// The release restores the picture wherever the pointer is, before a click runs its command.
void Bildknopf::mouseReleaseEvent(QMouseEvent *event) {
    zeigen(false);
    QToolButton::mouseReleaseEvent(event);
    event->accept();
}

// The second press of a double-click is no click of its own (a picture control reports it as a
// double-click, which the toolbar ignores): "Neu" double-clicked makes one document, not two.
void Bildknopf::mouseDoubleClickEvent(QMouseEvent *event) {
    zeigen(true);
    event->accept();
}

} // namespace tarsk
