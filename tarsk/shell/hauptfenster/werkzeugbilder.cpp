#include "hauptfenster/werkzeugbilder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>

namespace tarsk {

namespace {

// Symbols are drawn on a 24 x 24 grid.
using Symbol = void (*)(QPainter &);

const QColor tinte(0, 0, 0);
const QColor papier(255, 255, 255);
const QColor grau(128, 128, 128);

void seite(QPainter &p, qreal x, qreal y, qreal w, qreal h) {
    const qreal ecke = w / 3;
    QPainterPath pfad;
    pfad.moveTo(x, y);
    pfad.lineTo(x + w - ecke, y);
    pfad.lineTo(x + w, y + ecke);
    pfad.lineTo(x + w, y + h);
    pfad.lineTo(x, y + h);
    pfad.closeSubpath();
    p.setPen(QPen(tinte, 1));
    p.setBrush(papier);
    p.drawPath(pfad);
    p.drawPolyline(QPolygonF{{x + w - ecke, y}, {x + w - ecke, y + ecke}, {x + w, y + ecke}});
}

void zeilen(QPainter &p, qreal x, qreal y, qreal w, int n) {
    p.setPen(QPen(grau, 1));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x, y + 2.5 * i), QPointF(x + w, y + 2.5 * i));
}

void lupe(QPainter &p, qreal x, qreal y) {
    p.setPen(QPen(tinte, 1.5));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(x, y), 5, 5);
    p.setPen(QPen(QColor(120, 60, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 3.8, y + 3.8), QPointF(x + 8, y + 8));
}

void diskette(QPainter &p) {
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(4, 4, 16, 16));
    p.setBrush(papier);
    p.drawRect(QRectF(7, 4, 10, 7));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(8, 14, 8, 6));
    p.fillRect(QRectF(13, 15, 2, 4), QColor(0, 0, 128));
}

void neu(QPainter &p) {
    seite(p, 6, 3, 12, 18);
    zeilen(p, 8.5, 11, 7, 4);
}

void offnen(QPainter &p) {
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(200, 160, 0));
    p.drawPolygon(QPolygonF{{3, 7}, {9, 7}, {11, 9}, {19, 9}, {19, 19}, {3, 19}});
    p.setBrush(QColor(255, 220, 80));
    p.drawPolygon(QPolygonF{{6, 12}, {22, 12}, {19, 19}, {3, 19}});
}

void speichernunter(QPainter &p) {
    diskette(p);
    p.setPen(QPen(QColor(180, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 22), QPointF(22, 14));
    p.setPen(QPen(tinte, 1));
    p.drawLine(QPointF(12.5, 23), QPointF(14, 22));
}

void drucken(QPainter &p) {
    p.setPen(QPen(tinte, 1));
    p.setBrush(papier);
    p.drawRect(QRectF(7, 3, 10, 8));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(3, 10, 18, 8));
    p.setBrush(papier);
    p.drawRect(QRectF(7, 15, 10, 6));
    p.fillRect(QRectF(17, 12, 2, 1.5), QColor(0, 160, 0));
}

void ausschneiden(QPainter &p) {
    p.setPen(QPen(grau, 1.5));
    p.drawLine(QPointF(8, 3), QPointF(15, 15));
    p.drawLine(QPointF(16, 3), QPointF(9, 15));
    p.setPen(QPen(tinte, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 18), 3, 3);
    p.drawEllipse(QPointF(16, 18), 3, 3);
}

void kopieren(QPainter &p) {
    seite(p, 3, 3, 11, 14);
    seite(p, 10, 8, 11, 14);
    zeilen(p, 12, 15, 6, 3);
}

void einfugen(QPainter &p) {
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(160, 100, 40));
    p.drawRect(QRectF(3, 5, 13, 16));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(6, 3, 7, 4));
    seite(p, 10, 9, 11, 13);
}

void loschen(QPainter &p) {
    p.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void suchen(QPainter &p) {
    lupe(p, 10, 10);
}

void weitersuchen(QPainter &p) {
    lupe(p, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygonF{{15, 3}, {22, 7}, {15, 11}});
}

void vorschau(QPainter &p) {
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(80, 160, 255));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
}

void vorschauquick(QPainter &p) {
    seite(p, 4, 3, 12, 18);
    p.setPen(QPen(tinte, 1));
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(QPolygonF{{16, 6}, {11, 14}, {15, 14}, {13, 22}, {21, 12}, {17, 12}, {20, 6}});
}

void inhalt(QPainter &p) {
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 255, 160));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
}

const std::array<std::pair<const char *, Symbol>, 14> symbole = {{
    {"Image14", neu},
    {"Image17", offnen},
    {"Image20", diskette},
    {"Image23", speichernunter},
    {"Image26", drucken},
    {"Image29", ausschneiden},
    {"Image32", kopieren},
    {"Image35", einfugen},
    {"Image38", loschen},
    {"Image41", suchen},
    {"Image44", weitersuchen},
    {"Image50", vorschau},
    {"Image53", vorschauquick},
    {"Image47", inhalt},
}};

} // namespace

QPixmap werkzeugbild(QStringView knopf, bool gedrueckt, int groesse) {
    QPixmap bild(groesse, groesse);
    bild.fill(QColor(192, 192, 192));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rand = groesse - 1;
    // Raised: light above and left, dark below and right; pressed the other way round.
    const QColor hell = gedrueckt ? grau : papier;
    const QColor dunkel = gedrueckt ? papier : grau;
    p.setPen(hell);
    p.drawLine(QPointF(0.5, 0.5), QPointF(rand, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, rand));
    p.setPen(dunkel);
    p.drawLine(QPointF(rand + 0.5, 0.5), QPointF(rand + 0.5, rand + 0.5));
    p.drawLine(QPointF(0.5, rand + 0.5), QPointF(rand + 0.5, rand + 0.5));
    for (const auto &[name, symbol] : symbole) {
        if (knopf != QLatin1String(name))
            continue;
        p.translate(gedrueckt ? 1 : 0, gedrueckt ? 1 : 0);
        p.scale(groesse / 24.0, groesse / 24.0);
        symbol(p);
    }
    return bild;
}

} // namespace tarsk
