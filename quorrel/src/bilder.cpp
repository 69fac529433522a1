/*
 * Supplies the program's pictures without image files. knopfbild looks a Bild up in a table of
 * common pictures drawn by the platform layer. Any other Bild is painted by zeichnen through the
 * platform's painted-picture helper, which is given the 20-unit grid. programmbild paints the
 * gradient program picture with two lines of text, and programmsymbol is that picture at 32 x 32.
 */
#include "bilder.h"

#include "platform/window/toolbarpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <map>

namespace quorrel::bilder {
namespace {

// One ink colour and the pen width 1.4 serve both the common pictures and the program's own, so
// the two kinds match.
const QColor tinte(20, 20, 90);

// The pictures every program has.
const std::map<Bild, platform::ToolbarPicture> &gemeinsame() {
    using platform::ToolbarPicture;
    // Grafik and Bildlink share the Picture image. Any Bild missing from this table, Keins
    // included, goes to zeichnen.
    static const std::map<Bild, ToolbarPicture> tabelle = {
        {Bild::Oeffnen, ToolbarPicture::OpenFolder}, {Bild::Speichern, ToolbarPicture::SaveDisk},
        {Bild::Drucken, ToolbarPicture::Print},      {Bild::Ausschneiden, ToolbarPicture::Cut},
        {Bild::Kopieren, ToolbarPicture::Copy},      {Bild::Einfuegen, ToolbarPicture::Paste},
        {Bild::Loeschen, ToolbarPicture::Delete},    {Bild::Grafik, ToolbarPicture::Picture},
        {Bild::Bildlink, ToolbarPicture::Picture},   {Bild::Link, ToolbarPicture::Link},
        {Bild::Testen, ToolbarPicture::Globe},
    };
    return tabelle;
}

// The pictures only quorrel has, drawn on a 20 x 20 grid.
void zeichnen(QPainter &p, Bild bild) {
    p.setPen(QPen(tinte, 1.4));
    switch (bild) {
    case Bild::Tabelle:
    case Bild::Titelzelle:
    case Bild::Datenzelle:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 16, 14));
        p.drawLine(QLineF(2, 8, 18, 8));
        p.drawLine(QLineF(2, 12.5, 18, 12.5));
        p.drawLine(QLineF(10, 3, 10, 17));
        // The three table pictures share one grid. Titelzelle fills the strip of the top row, y 4
        // to 7.5. Datenzelle fills the left cell of the middle row, x 3 to 9 and y 9 to 12.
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
        p.setBrush(tinte);
        // A downward-pointing filled triangle sits near the right end of the box.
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
        p.setBrush(tinte);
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
        // Eight turns of 45 degrees about the centre (10, 10) give rays from radius 3 to 8. save
        // and restore undo each turn, so the angles do not add up.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(10, 10);
            p.rotate(45 * i);
            p.drawLine(QLineF(3, 0, 8, 0));
            p.restore();
        }
        break;
    // Keins paints nothing.
    default:
        break;
    }
}

} // namespace

QPixmap knopfbild(Bild bild, int groesse) {
    const auto it = gemeinsame().find(bild);
    if (it != gemeinsame().end())
        return platform::toolbarPicture(it->second, groesse, {tinte, 1.4});
    return platform::paintedPicture(groesse, 20, [bild](QPainter &p) { zeichnen(p, bild); });
}

QPixmap programmbild(QSize groesse) {
    // The gradient fill covers every pixel, so the pixmap's undefined initial content never shows.
    QPixmap pixmap(groesse);
    QPainter p(&pixmap);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor(0, 40, 110));
    verlauf.setColorAt(1, QColor(0, 150, 170));
    p.fillRect(pixmap.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen widens with the height: at 123 pixels high it is 123 / 40.0 + 1, about 4.1.
    p.setPen(QPen(QColor(255, 220, 80), groesse.height() / 40.0 + 1));
    const QRectF feld(pixmap.rect());
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setBold(true);
    // Text sizes follow the height with floors. At 32 high the title gets max(8, 6) = 8 px and the
    // subtitle max(6, 3) = 6 px. At 123 high they get 24 and 12 px.
    schrift.setPixelSize(std::max(8, groesse.height() / 5));
    p.setFont(schrift);
    // The title is centred in the upper three quarters and the subtitle in the lower two thirds.
    // At 123 high their centres sit near 46 and 82.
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
