#include "paletten/selektorbilder.h"

#include "paletten/palettentabelle.h"
#include "platform/forms/twips.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace tarsk {
namespace {

constexpr int groesse = platform::twipsToPixels(selektorgroesse);
const QColor tinte(0, 0, 128);

void knopfflaeche(QPainter &p) {
    p.fillRect(0, 0, groesse, groesse, QColor(192, 192, 192));
    p.setPen(Qt::white);
    p.drawLine(0, 0, groesse - 1, 0);
    p.drawLine(0, 0, 0, groesse - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(1, groesse - 1, groesse - 1, groesse - 1);
    p.drawLine(groesse - 1, 1, groesse - 1, groesse - 1);
}

void schrift(QPainter &p, const QString &text, int pixel, bool fett, bool kursiv = false) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixel);
    font.setBold(fett);
    font.setItalic(kursiv);
    p.setFont(font);
    p.setPen(tinte);
    p.drawText(QRect(0, 0, groesse, groesse), Qt::AlignCenter, text);
}

void struktur(QPainter &p) {
    // A page with a folded corner and indented lines: the skeleton of a document.
    QPainterPath seite;
    seite.moveTo(5, 3);
    seite.lineTo(15, 3);
    seite.lineTo(20, 8);
    seite.lineTo(20, 22);
    seite.lineTo(5, 22);
    seite.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(seite);
    p.drawLine(15, 3, 15, 8);
    p.drawLine(15, 8, 20, 8);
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
    p.setFont(font);
    p.setPen(tinte);
    p.drawText(QRect(0, 6, groesse, 14), Qt::AlignCenter, QStringLiteral("abc"));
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

void links(QPainter &p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tinte, 2));
    p.save();
    p.translate(12.5, 12.5);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-10, -3.5, 11, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(-1, -3.5, 11, 7), 3.5, 3.5);
    p.restore();
}

void grafik(QPainter &p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 230, 255));
    p.drawRect(3, 5, 19, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(17, 9), 2, 2);
    p.setBrush(QColor(0, 128, 0));
    QPolygonF berg;
    berg << QPointF(4, 19) << QPointF(10, 10) << QPointF(14, 15) << QPointF(16, 13)
         << QPointF(21, 19);
    p.drawPolygon(berg);
}

} // namespace

QPixmap selektorbild(int hilfeknopf) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    knopfflaeche(p);
    switch (hilfeknopf) {
    case 13:
        struktur(p);
        break;
    case 1:
        schrift(p, QStringLiteral("H"), 18, true);
        break;
    case 2:
        schrift(p, QStringLiteral("¶"), 18, true);
        break;
    case 3:
        schrift(p, QStringLiteral("Aa"), 13, false, true);
        break;
    case 4:
        markierung(p);
        break;
    case 5:
        listen(p);
        break;
    case 6:
        tabelle(p);
        break;
    case 7:
        formular(p);
        break;
    case 8:
        links(p);
        break;
    case 9:
        grafik(p);
        break;
    case 10:
        schrift(p, QStringLiteral("Ä©"), 11, true);
        break;
    default:
        break;
    }
    return bild;
}

} // namespace tarsk
