#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

// The pictures the programs' toolbars have in common.
enum class ToolbarPicture {
    NewPage,
    OpenFolder,
    SaveDisk,
    Print,
    Cut,
    Copy,
    Paste,
    Delete,
    Find,
    Picture,
    Link,
    Globe,
};

// The outlines a program draws its pictures with; the width is in pixels at any size, so a
// small picture keeps lines as crisp as a large one.
struct PictureInk {
    QColor colour = Qt::black;
    qreal width = 1;
};

// The square the pictures are drawn on; the painter maps it onto the button.
inline constexpr int toolbarGrid = 24;
// The part of it that every picture, its outlines included, stays inside: a small button that
// leaves no margin of its own shows only this.
inline constexpr QRectF toolbarContent(1.5, 1.5, 21, 21);

// A transparent `size` x `size` picture; `draw` paints on a `grid` x `grid` square.
QPixmap paintedPicture(int size, qreal grid, const std::function<void(QPainter &)> &draw);

// `picture` at `size` x `size` pixels, showing the square `shown` part of the grid.
QPixmap toolbarPicture(ToolbarPicture picture, int size, const PictureInk &ink = {},
                       const QRectF &shown = QRectF(0, 0, toolbarGrid, toolbarGrid));

// Draws `picture` on the painter's toolbarGrid square.
void drawToolbarPicture(QPainter &p, ToolbarPicture picture, const PictureInk &ink = {});

// The pieces the pictures are made of, for the pictures a program has alone (grid units).
void drawPage(QPainter &p, const QRectF &page, const PictureInk &ink = {});
void drawTextLines(QPainter &p, QPointF first, qreal width, int count);
void drawMagnifier(QPainter &p, QPointF centre, const PictureInk &ink = {});
void drawLetters(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
                 const QColor &colour);

// A button face of the old toolbars over the whole `size` square: light above and left, dark
// below and right; pressed the other way round.
void drawRaisedFace(QPainter &p, int size, bool pressed);

// A program's own picture: a rounded square with its letter in white, bold, `letterShare` of
// the square high.
QPixmap programBadge(int size, const QColor &colour, const QString &letter,
                     const QString &fontFamily, qreal letterShare);

} // namespace platform
