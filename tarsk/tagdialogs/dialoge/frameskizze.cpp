/*
 * Draws one frame layout as a small sunken panel. paintEvent draws a page rectangle and scales the
 * layout's dividing lines from the unit square onto it. A left click emits geklickt. The
 * background is held in the palette's Window role, which hintergrundSetzen writes and hintergrund
 * reads.
 */
#include "dialoge/frameskizze.h"

#include "dialoge/framevorlagen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace tarsk {

Frameskizze::Frameskizze(std::string_view layout, QWidget *parent)
    : QFrame(parent), layout_(layout) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    // A fixed size of 48 by 36 pixels, so the ten sketches line up evenly in the grid.
    setFixedSize(48, 36);
    // Without auto-fill the Window colour set by hintergrundSetzen would never be painted.
    setAutoFillBackground(true);
    hintergrundSetzen(palette().color(QPalette::Button));
}

QColor Frameskizze::hintergrund() const {
    return palette().color(QPalette::Window);
}

void Frameskizze::hintergrundSetzen(const QColor &farbe) {
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe);
    setPalette(p);
}

void Frameskizze::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter maler(this);
    // The page the sketch stands for, inset from the box's own border.
    const QRectF seite = QRectF(contentsRect()).adjusted(4, 4, -5, -5);
    maler.setPen(QPen(Qt::black, 1));
    maler.drawRect(seite);
    // Each unit-square point is scaled onto the page. With the page above, x = 0.5 maps to 5 + 0.5
    // * 37 = 23.5.
    for (const QLineF &linie : frameskizze(layout_))
        maler.drawLine(QPointF(seite.left() + linie.x1() * seite.width(),
                               seite.top() + linie.y1() * seite.height()),
                       QPointF(seite.left() + linie.x2() * seite.width(),
                               seite.top() + linie.y2() * seite.height()));
}

void Frameskizze::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit geklickt();
    // The base handler still runs for every button.
    QFrame::mousePressEvent(event);
}

} // namespace tarsk
