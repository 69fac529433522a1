/*
 * Draws the palette selectors' icons in code. selektorbild paints a raised face filling a square
 * of groesse pixels, then looks the selector's number up in the map from bilder() and, when there
 * is an entry, runs that entry's drawing function on the same painter. The helpers each paint one
 * icon in the ink colour tinte, using fixed pixel coordinates inside that square. The map is built
 * once, on first use, and shared by every later call.
 */
#include "paletten/selektorbilder.h"

#include "paletten/palettentabelle.h"
#include "platform/forms/twips.h"
#include "platform/window/toolbarpictures.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <map>

namespace tarsk {
namespace {

// The selector size is converted from twips once; the raised face, the picture size and the
// lettering rectangle in schrift all use it.
constexpr int groesse = platform::twipsToPixels(selektorgroesse);
const QColor tinte(0, 0, 128);

// Sets up a serif font at the given pixel size and passes drawLetters the whole selector square,
// so where the text sits is left to that function.
void schrift(QPainter &p, const QString &text, int pixel, bool fett, bool kursiv = false) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixel);
    font.setBold(fett);
    font.setItalic(kursiv);
    platform::drawLetters(p, QRectF(0, 0, groesse, groesse), text, font, tinte);
}

void struktur(QPainter &p) {
    // A page with indented lines: the skeleton of a document.
    platform::drawPage(p, QRectF(5, 3, 15, 19));
    p.setPen(QPen(tinte, 1.5));
    p.drawLine(8, 11, 16, 11);
    p.drawLine(10, 14, 17, 14);
    p.drawLine(10, 17, 15, 17);
    p.drawLine(8, 20, 16, 20);
}

void markierung(QPainter &p) {
    p.fillRect(QRectF(3, 13, 19, 6), QColor(255, 255, 0));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    platform::drawLetters(p, QRectF(0, 6, groesse, 14), QStringLiteral("abc"), font, tinte);
}

void listen(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(tinte);
    for (int y : {5, 10, 15})
        p.drawEllipse(QPointF(6, y), 1.6, 1.6);
    p.setPen(QPen(Qt::black, 1.5));
    for (int y : {5, 10, 15})
        p.drawLine(10, y, 20, y);
    p.setPen(QPen(QColor(96, 96, 96), 2));
    p.drawLine(4, 20, 21, 20);
}

void tabelle(QPainter &p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(4, 5, 17, 15);
    p.fillRect(5, 6, 16, 4, QColor(160, 160, 255));
    for (int x : {10, 15})
        p.drawLine(x, 5, x, 20);
    for (int y : {10, 15})
        p.drawLine(4, y, 21, y);
}

void formular(QPainter &p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(3, 5, 19, 5);
    p.setPen(QPen(tinte, 1));
    p.drawLine(5, 7, 5, 9);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(224, 224, 224));
    p.drawRect(9, 14, 12, 6);
    p.setBrush(Qt::white);
    p.drawRect(3, 15, 4, 4);
    p.drawLine(4, 17, 5, 18);
    p.drawLine(5, 18, 7, 15);
}

// The chain, turned on its diagonal.
void links(QPainter &p) {
    // These three steps turn the picture about the square's middle: the origin moves to 12.5,12.5,
    // the axes turn by -45 degrees, and the origin moves back by 12, so the toolbar picture, drawn
    // from the origin, comes out tilted around the same point.
    p.translate(12.5, 12.5);
    p.rotate(-45);
    p.translate(-12, -12);
    platform::drawToolbarPicture(p, platform::ToolbarPicture::Link);
}

// A function-local static: the map is built on the first call and then returned unchanged. Its
// keys are the hilfeknopf numbers of the selectors.
const std::map<int, std::function<void(QPainter &)>> &bilder() {
    static const std::map<int, std::function<void(QPainter &)>> bildliste = {
        {13, struktur},
        {1, [](QPainter &p) { schrift(p, QStringLiteral("H"), 18, true); }},
        {2, [](QPainter &p) { schrift(p, QStringLiteral("¶"), 18, true); }},
        {3, [](QPainter &p) { schrift(p, QStringLiteral("Aa"), 13, false, true); }},
        {4, markierung},
        {5, listen},
        {6, tabelle},
        {7, formular},
        {8, links},
        // The landscape is drawn pixel for pixel on the selector.
        {9,
         [](QPainter &p) { platform::drawToolbarPicture(p, platform::ToolbarPicture::Picture); }},
        {10, [](QPainter &p) { schrift(p, QStringLiteral("Ä©"), 11, true); }},
    };
    return bildliste;
}

} // namespace

QPixmap selektorbild(int hilfeknopf) {
    return platform::paintedPicture(groesse, groesse, [hilfeknopf](QPainter &p) {
        // The face is painted first so that the icon lands on top of it.
        platform::drawRaisedFace(p, groesse, false);
        const auto it = bilder().find(hilfeknopf);
        if (it != bilder().end())
            it->second(p);
    });
}

} // namespace tarsk
