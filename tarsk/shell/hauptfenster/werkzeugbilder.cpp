/*
 * Draws the pictures for the main toolbar's buttons. werkzeugbild paints a raised or pressed face
 * and reads the number after "Image" in the button's name. It looks that number up in symbole and
 * draws either a picture from the platform kit or one of the local drawing functions. The drawing
 * is done in grid units, scaled to the requested size. Names with no matching number get the face
 * alone.
 */
#include "hauptfenster/werkzeugbilder.h"

#include "platform/window/toolbarpictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <variant>

namespace tarsk {

namespace {

using platform::ToolbarPicture;

// Pictures only tarsk has, drawn on the kit's grid.
using Symbol = void (*)(QPainter &);

// The kit's new-page picture with text lines drawn over it.
void neu(QPainter &p) {
    platform::drawToolbarPicture(p, ToolbarPicture::NewPage);
    platform::drawTextLines(p, QPointF(8.5, 11), 7, 4);
}

// The kit's disk with a red, round-capped diagonal stroke and a short black segment at its lower
// end.
void speichernunter(QPainter &p) {
    platform::drawToolbarPicture(p, ToolbarPicture::SaveDisk);
    p.setPen(QPen(QColor(180, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 22), QPointF(22, 14));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(12.5, 23), QPointF(14, 22));
}

// A magnifier with a green triangle at the top right, pointing right.
void weitersuchen(QPainter &p) {
    platform::drawMagnifier(p, QPointF(9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygonF{{15, 3}, {22, 7}, {15, 11}});
}

// A page with a yellow jagged polygon over its right edge.
void vorschauquick(QPainter &p) {
    platform::drawPage(p, QRectF(4, 3, 12, 18));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(QPolygonF{{16, 6}, {11, 14}, {15, 14}, {13, 22}, {21, 12}, {17, 12}, {20, 6}});
}

// A pale yellow circle with a bold navy question mark centred in it.
void inhalt(QPainter &p) {
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 255, 160));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    platform::drawLetters(p, QRectF(3, 3, 18, 18), QStringLiteral("?"), font, QColor(0, 0, 128));
}

// By the number in the button's name.
const std::array<std::pair<int, std::variant<ToolbarPicture, Symbol>>, 14> symbole = {{
    {14, neu},
    {17, ToolbarPicture::OpenFolder},
    {20, ToolbarPicture::SaveDisk},
    {23, speichernunter},
    {26, ToolbarPicture::Print},
    {29, ToolbarPicture::Cut},
    {32, ToolbarPicture::Copy},
    {35, ToolbarPicture::Paste},
    {38, ToolbarPicture::Delete},
    {41, ToolbarPicture::Find},
    {44, weitersuchen},
    {50, ToolbarPicture::Globe},
    {53, vorschauquick},
    {47, inhalt},
}};

} // namespace

QPixmap werkzeugbild(QStringView knopf, bool gedrueckt, int groesse) {
    QPixmap bild(groesse, groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    platform::drawRaisedFace(p, groesse, gedrueckt);
    // "Image44" gives mid(5) "44" and so 44. Any name without the prefix gives 0, and no table
    // entry has 0.
    const int nummer = knopf.startsWith(u"Image") ? knopf.mid(5).toInt() : 0;
    const auto it = std::find_if(symbole.begin(), symbole.end(),
                                 [nummer](const auto &eintrag) { return eintrag.first == nummer; });
    // Unknown number: only the face is drawn and returned.
    if (it == symbole.end())
        return bild;
    // Pressed, the picture sinks by a pixel.
    p.translate(gedrueckt ? 1 : 0, gedrueckt ? 1 : 0);
    // The translate happens before the scale, so the pressed shift is one device pixel, not one
    // grid unit. The scale maps the kit's grid onto the whole button.
    p.scale(groesse / qreal(platform::toolbarGrid), groesse / qreal(platform::toolbarGrid));
    // The entry holds either a kit picture, drawn by the kit, or a local function, which is called
    // with the prepared painter.
    if (const auto *bekannt = std::get_if<ToolbarPicture>(&it->second))
        platform::drawToolbarPicture(p, *bekannt);
    else
        std::get<Symbol>(it->second)(p);
    return bild;
}

} // namespace tarsk
