#include "paletten/selektor.h"

#include <QMouseEvent>

namespace tarsk {

Selektor::Selektor(const QPixmap &bild, QWidget *parent) : QLabel(parent), bild_(bild) {
    setScaledContents(true);
    setPixmap(bild_);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void Selektor::mousePressEvent(QMouseEvent *event) {
    gedrueckt_ = true;
    setPixmap(QPixmap()); // the empty image
    event->accept();
}

void Selektor::mouseReleaseEvent(QMouseEvent *event) {
    // The picture comes back wherever the pointer is; only a release over the selector clicks.
    gedrueckt_ = false;
    setPixmap(bild_);
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace tarsk
