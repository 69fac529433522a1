/*
 * Paints the toolbar pictures the programs share, and the pieces they are built from, on a square
 * grid that paintedPicture scales onto a transparent pixmap. toolbarPicture picks the part of the
 * grid to show and passes drawing on to drawToolbarPicture. That function looks the picture up in
 * a table of painter functions indexed by the enum's value and wraps the call in save and restore.
 * Each painter sets its own pen and brush, taking PictureInk's colour and width only where it
 * chooses to. newPage, copy, paste and find reuse drawPage, drawTextLines and drawMagnifier, which
 * the header also offers for a program's own pictures.
 */
#include "platform/window/toolbarpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace platform {

namespace {

const QColor paper(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor silver(192, 192, 192);
const QColor navy(0, 0, 128);

// Cosmetic, so the width stays in device pixels whatever the scale: on a 16-pixel picture of the
// 24-unit grid (scale 0.667), width 1 still draws one pixel. A plain 1.5 pen, as in cut, shrinks
// to one pixel.
QPen inkPen(const PictureInk &ink) {
    QPen pen(ink.colour, ink.width);
    pen.setCosmetic(true);
    return pen;
}

// Draws with whatever pen is current, so callers set the pen first.
void box(QPainter &p, const QRectF &r, const QColor &fill) {
    p.setBrush(fill);
    p.drawRect(r);
}

// The page spans x 6 to 18 and y 3 to 21 of the grid.
void newPage(QPainter &p, const PictureInk &ink) {
    drawPage(p, QRectF(6, 3, 12, 18), ink);
}

// The back with its tab is drawn first and the lighter front flap over it; the reverse order would
// hide the flap.
void openFolder(QPainter &p, const PictureInk &ink) {
    p.setPen(inkPen(ink));
    p.setBrush(QColor(200, 160, 0));
    p.drawPolygon(QPolygonF{{3, 7}, {9, 7}, {11, 9}, {19, 9}, {19, 19}, {3, 19}});
    p.setBrush(QColor(255, 220, 80));
    p.drawPolygon(QPolygonF{{6, 12}, {22, 12}, {19, 19}, {3, 19}});
}

// Each box covers part of the one before it. The slot uses fillRect, which draws no outline.
void saveDisk(QPainter &p, const PictureInk &ink) {
    p.setPen(inkPen(ink));
    box(p, QRectF(4, 4, 16, 16), navy);
    box(p, QRectF(7, 4, 10, 7), paper);
    box(p, QRectF(8, 14, 8, 6), silver);
    p.fillRect(QRectF(13, 15, 2, 4), navy);
}

void print(QPainter &p, const PictureInk &ink) {
    p.setPen(inkPen(ink));
    box(p, QRectF(7, 3, 10, 8), paper);
    box(p, QRectF(3, 10, 18, 8), silver);
    box(p, QRectF(7, 15, 10, 6), paper);
    p.fillRect(QRectF(17, 12, 2, 1.5), QColor(0, 160, 0));
}

// A fixed, non-cosmetic 1.5 pen: ink.width is ignored here and the lines scale with the picture.
void cut(QPainter &p, const PictureInk &ink) {
    p.setPen(QPen(ink.colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(8, 3), QPointF(15, 15));
    p.drawLine(QPointF(16, 3), QPointF(9, 15));
    p.drawEllipse(QPointF(8, 18), 3, 3);
    p.drawEllipse(QPointF(16, 18), 3, 3);
}

void copy(QPainter &p, const PictureInk &ink) {
    drawPage(p, QRectF(3, 3, 11, 14), ink);
    drawPage(p, QRectF(10, 8, 11, 14), ink);
    drawTextLines(p, QPointF(12, 15), 6, 3);
}

void paste(QPainter &p, const PictureInk &ink) {
    p.setPen(inkPen(ink));
    box(p, QRectF(3, 5, 13, 16), QColor(160, 100, 40));
    box(p, QRectF(6, 3, 7, 4), silver);
    drawPage(p, QRectF(10, 9, 11, 13), ink);
}

// Ignores the ink: the colour and the 3.5 round-capped pen are fixed.
void deleteCross(QPainter &p, const PictureInk &) {
    p.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void find(QPainter &p, const PictureInk &ink) {
    drawMagnifier(p, QPointF(10, 10), ink);
}

// A landscape: sky, sun and a green hill.
void picture(QPainter &p, const PictureInk &ink) {
    p.setPen(inkPen(ink));
    box(p, QRectF(3, 5, 19, 15), QColor(200, 230, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(17, 9), 2, 2);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygonF{{4, 19}, {10, 10}, {14, 15}, {16, 13}, {21, 19}});
}

// Two chain links side by side.
void link(QPainter &p, const PictureInk &) {
    // The links span x 2.5 to 13 and 11 to 21.5, so they overlap from 11 to 13.
    p.setPen(QPen(navy, 2));
    p.setBrush(Qt::NoBrush);
    for (qreal x : {2.5, 11.0})
        p.drawRoundedRect(QRectF(x, 8.5, 10.5, 7), 3.5, 3.5);
}

void globe(QPainter &p, const PictureInk &) {
    p.setPen(QPen(navy, 1));
    p.setBrush(QColor(80, 160, 255));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
}

using Painter = void (*)(QPainter &, const PictureInk &);

// In the order of ToolbarPicture.
constexpr std::array<Painter, 12> painters = {
    newPage, openFolder, saveDisk, print, cut, copy, paste, deleteCross, find, picture, link, globe,
};

// Adding an enum value after Globe without a painter fails to compile. A reordering of the list is
// not caught.
static_assert(painters.size() == std::size_t(ToolbarPicture::Globe) + 1);

} // namespace

// Scales grid units to pixels by size / grid. For example, size 16 on a grid of 24 gives 0.667.
QPixmap paintedPicture(int size, qreal grid, const std::function<void(QPainter &)> &draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / grid, size / grid);
    draw(p);
    return pixmap;
}

// The grid is shown.width() alone, so `shown` is taken to be square. With toolbarContent at size
// 21, the scale is 1 and the translation by (-1.5, -1.5) puts grid point 1.5 at pixel 0.
QPixmap toolbarPicture(ToolbarPicture picture, int size, const PictureInk &ink,
                       const QRectF &shown) {
    return paintedPicture(size, shown.width(), [&](QPainter &p) {
        p.translate(-shown.topLeft());
        drawToolbarPicture(p, picture, ink);
    });
}

// A value outside the table draws nothing. save and restore keep the painter's pen and brush
// changes from leaking to the caller.
void drawToolbarPicture(QPainter &p, ToolbarPicture picture, const PictureInk &ink) {
    const auto index = static_cast<std::size_t>(picture);
    if (index < painters.size()) {
        p.save();
        painters[index](p, ink);
        p.restore();
    }
}

// A sheet with its top right corner folded down.
void drawPage(QPainter &p, const QRectF &page, const PictureInk &ink) {
    // The fold is a third of the width. For the page (6, 3, 12, 18), fold is 4 and foldX is 14, so
    // the outline cuts the corner from (14, 3) to (18, 7), and the polyline draws the folded
    // flap's edges.
    const qreal fold = page.width() / 3;
    const qreal x = page.left();
    const qreal y = page.top();
    const qreal foldX = page.right() - fold;
    QPainterPath outline;
    outline.moveTo(x, y);
    outline.lineTo(foldX, y);
    outline.lineTo(page.right(), y + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(inkPen(ink));
    p.setBrush(paper);
    p.drawPath(outline);
    p.drawPolyline(QPolygonF{{foldX, y}, {foldX, y + fold}, {page.right(), y + fold}});
}

// Grey lines of text, one below the other.
void drawTextLines(QPainter &p, QPointF first, qreal width, int count) {
    // Lines are 2.5 units apart; a count of zero or less draws nothing.
    p.setPen(QPen(grey, 1));
    for (int i = 0; i < count; ++i) {
        const QPointF start = first + QPointF(0, 2.5 * i);
        p.drawLine(start, start + QPointF(width, 0));
    }
}

void drawMagnifier(QPainter &p, QPointF centre, const PictureInk &ink) {
    p.setPen(QPen(ink.colour, 1.5));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(centre, 5, 5);
    p.setPen(QPen(QColor(120, 60, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 3.8 units along each axis, about 5.4 from the centre, just beyond the lens
    // radius of 5.
    p.drawLine(centre + QPointF(3.8, 3.8), centre + QPointF(8, 8));
}

void drawLetters(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
                 const QColor &colour) {
    // Leaves the font and pen set on the painter for whatever it draws next.
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// The half-unit offsets put each one-pixel line on pixel centres: with an unscaled painter, size
// 24 gives an edge at 23.5, the middle of the last column. The dark lines are drawn after the
// light ones, so the top-right and bottom-left corner pixels end up dark.
void drawRaisedFace(QPainter &p, int size, bool pressed) {
    p.fillRect(QRect(0, 0, size, size), silver);
    const qreal edge = size - 0.5;
    p.setPen(pressed ? grey : paper);
    p.drawLine(QPointF(0.5, 0.5), QPointF(edge, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, edge));
    p.setPen(pressed ? paper : grey);
    p.drawLine(QPointF(edge, 0.5), QPointF(edge, edge));
    p.drawLine(QPointF(0.5, edge), QPointF(edge, edge));
}

QPixmap programBadge(int size, const QColor &colour, const QString &letter,
                     const QString &fontFamily, qreal letterShare) {
    // Grid equals size, so no scaling. The corner radius is size / 6, and the pixel size is
    // truncated: size 32 with a share of 0.6 gives 19.2, then 19.
    return paintedPicture(size, size, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont font(fontFamily);
        font.setBold(true);
        font.setPixelSize(int(size * letterShare));
        drawLetters(p, QRectF(0, 0, size, size), letter, font, Qt::white);
    });
}

} // namespace platform
