#include "bilder.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorrel::bilder {
namespace {

// Draws on a 20 x 20 grid; the pixmap scales it.
void zeichnen(QPainter &p, Bild bild) {
    const QPen tinte(QColor(20, 20, 90), 1.4);
    p.setPen(tinte);
    switch (bild) {
    case Bild::Oeffnen:
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(QPolygonF({{2, 6}, {8, 6}, {10, 8}, {18, 8}, {18, 17}, {2, 17}}));
        break;
    case Bild::Speichern:
        p.setBrush(QColor(70, 90, 170));
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        break;
    case Bild::Drucken:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 8, 6));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(2, 8, 16, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 8, 5));
        break;
    case Bild::Ausschneiden:
        p.drawLine(QLineF(5, 2, 13, 13));
        p.drawLine(QLineF(15, 2, 7, 13));
        p.drawEllipse(QRectF(3, 13, 5, 5));
        p.drawEllipse(QRectF(12, 13, 5, 5));
        break;
    case Bild::Kopieren:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 9, 11));
        p.drawRect(QRectF(8, 7, 9, 11));
        break;
    case Bild::Einfuegen:
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(QRectF(3, 4, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 9, 8, 9));
        break;
    case Bild::Loeschen:
        p.setPen(QPen(QColor(200, 30, 30), 2.5));
        p.drawLine(QLineF(4, 4, 16, 16));
        p.drawLine(QLineF(16, 4, 4, 16));
        break;
    case Bild::Grafik:
    case Bild::Bildlink:
        p.setBrush(QColor(150, 200, 255));
        p.drawRect(QRectF(2, 3, 16, 14));
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF({{3, 16}, {8, 9}, {12, 13}, {14, 11}, {17, 16}}));
        break;
    case Bild::Tabelle:
    case Bild::Titelzelle:
    case Bild::Datenzelle:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 16, 14));
        p.drawLine(QLineF(2, 8, 18, 8));
        p.drawLine(QLineF(2, 12.5, 18, 12.5));
        p.drawLine(QLineF(10, 3, 10, 17));
        if (bild != Bild::Tabelle)
            p.fillRect(bild == Bild::Titelzelle ? QRectF(3, 4, 14, 3.5) : QRectF(3, 9, 6, 3),
                       QColor(70, 90, 170));
        break;
    case Bild::Formular:
        p.setBrush(QColor(255, 255, 220));
        p.drawRect(QRectF(2, 2, 16, 16));
        for (int y : {6, 10, 14})
            p.drawLine(QLineF(5, y, 15, y));
        break;
    case Bild::Auswahlliste:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 6, 16, 8));
        p.setBrush(QColor(20, 20, 90));
        p.drawPolygon(QPolygonF({{12, 9}, {16, 9}, {14, 12}}));
        break;
    case Bild::Eingabefeld:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 6, 16, 8));
        p.drawLine(QLineF(5, 8, 5, 12));
        break;
    case Bild::Optionsfeld:
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(4, 4, 12, 12));
        p.setBrush(QColor(20, 20, 90));
        p.drawEllipse(QRectF(7.5, 7.5, 5, 5));
        break;
    case Bild::Checkbox:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 12, 12));
        p.drawPolyline(QPolygonF({{6, 10}, {9, 13}, {14, 6}}));
        break;
    case Bild::Textfeld:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 16, 14));
        for (int y : {6, 9, 12})
            p.drawLine(QLineF(4, y, 13, y));
        break;
    case Bild::Kommentar:
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 7, QFont::Bold));
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("<!>"));
        break;
    case Bild::Blinken:
        p.setPen(QPen(QColor(230, 150, 0), 1.6));
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(10, 10);
            p.rotate(45 * i);
            p.drawLine(QLineF(3, 0, 8, 0));
            p.restore();
        }
        break;
    case Bild::Link:
        p.setPen(QPen(QColor(20, 60, 200), 2));
        p.drawEllipse(QRectF(2, 7, 9, 6));
        p.drawEllipse(QRectF(9, 7, 9, 6));
        break;
    case Bild::Testen: {
        p.setBrush(QColor(90, 150, 230));
        p.drawEllipse(QRectF(2, 2, 16, 16));
        p.drawLine(QLineF(2, 10, 18, 10));
        p.drawEllipse(QRectF(6, 2, 8, 16));
        break;
    }
    case Bild::Keins:
        break;
    }
}

} // namespace

QPixmap knopfbild(Bild bild, int groesse) {
    QPixmap pixmap(groesse, groesse);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(groesse / 20.0, groesse / 20.0);
    zeichnen(p, bild);
    return pixmap;
}

QPixmap programmbild(QSize groesse) {
    QPixmap pixmap(groesse);
    QPainter p(&pixmap);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor(0, 40, 110));
    verlauf.setColorAt(1, QColor(0, 150, 170));
    p.fillRect(pixmap.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 220, 80), groesse.height() / 40.0 + 1));
    const QRectF feld(pixmap.rect());
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(std::max(8, groesse.height() / 5));
    p.setFont(schrift);
    p.drawText(feld.adjusted(0, 0, 0, -feld.height() / 4), Qt::AlignCenter,
               QStringLiteral("<FENWYL>"));
    schrift.setBold(false);
    schrift.setPixelSize(std::max(6, groesse.height() / 10));
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(feld.adjusted(0, feld.height() / 3, 0, 0), Qt::AlignCenter,
               QStringLiteral("ZerEvidodov"));
    return pixmap;
}

QIcon programmsymbol() {
    return QIcon(programmbild(QSize(32, 32)));
}

} // namespace quorrel::bilder
