#include "dokument/fortschritt.h"

#include <QPainter>

#include <utility>

namespace tarsk {

Bildfeld::Bildfeld(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(backColor);
}

void Bildfeld::resizeEvent(QResizeEvent *) {
    nachziehen();
    if (image_.size() == size())
        return;
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(backColor);
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = grown;
    tag = -1;
}

void Bildfeld::paintEvent(QPaintEvent *) {
    QPainter(this).drawImage(0, 0, bild());
}

namespace {

struct Balkenfarben {
    QColor back, fore, fill;
};

// The sunken bar with its percentage, drawn over the whole picture.
void balkenZeichnen(QImage &img, int prozent, const Balkenfarben &farben, const QFont &font) {
    const int t = 1; // one pixel
    const int width = img.width(), height = img.height();
    const int w = width - t, h = height - t;
    const QString s = QString::number(prozent) + u'%';

    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(QPoint(t, t), QPoint(w, h)), farben.back);
    p.setPen(farben.fore);
    p.setFont(font);
    QFontMetrics fm(font);
    p.drawText((width - fm.horizontalAdvance(s)) / 2, (height - fm.height()) / 2 + fm.ascent(), s);
    if (prozent > 0) {
        // XOR twice, fill colour then back colour: the covered part shows the fill colour and
        // the text over it in inverted colours.
        const QRect bar(QPoint(t, t), QPoint(w * prozent / 100, h));
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(bar, farben.fill);
        p.fillRect(bar, farben.back);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.setPen(Qt::white);
    p.drawLine(w, t, w, h);
    p.drawLine(t, h, w, h);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(t, t), QPoint(w - t, h - t)));
}

} // namespace

void Bildfeld::balkenSetzen(int prozent) {
    tag = prozent;
    balkenAusstehend_ = true;
    update();
}

void Bildfeld::nachziehen() {
    if (!std::exchange(balkenAusstehend_, false))
        return;
    balkenZeichnen(image_, tag, {backColor, foreColor, fillColor}, font());
}

void fortschrittsbalken(Bildfeld &bild, int prozent, bool sichtbar) {
    prozent = std::clamp(prozent, 0, 100);
    bild.hasBorder = false;
    if (bild.isVisible() != sichtbar)
        bild.setVisible(sichtbar);
    // The picture depends on the percentage alone: an unchanged one need not be drawn again.
    if (bild.tag == prozent)
        return;
    bild.balkenSetzen(prozent);
}

} // namespace tarsk
