/*
 * Draws the 16 x 16 pictures of the toolbar buttons, keyed by the name of the menu action each
 * button runs. A name maps either to a picture the platform already provides or to a function that
 * paints onto the button. knopfBild looks the name up in one table, built on first use, and turns
 * the result into an icon. programmBild makes the program's own badge.
 */
#include "knopfbilder.h"

#include "platform/window/toolbarpictures.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <map>
#include <variant>

namespace kodrin {

namespace {

using platform::ToolbarPicture;

// The pictures only kodrin has, drawn on the 16 x 16 button.
using Zeichner = std::function<void(QPainter &)>;

// Draws text across the whole 16 x 16 button. The pixel size is punkte + 3, so the default 10
// gives 13 px, mnu_groß's 13 gives 16 px and mnu_schmal's 7 gives 10 px.
void schrift(QPainter &p, const QString &text, const QColor &farbe, bool fett = true,
             bool kursiv = false, bool unterstrichen = false, int punkte = 10) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(punkte + 3);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    platform::drawLetters(p, QRectF(0, 0, 16, 16), text, f, farbe);
}

void zeilen(QPainter &p, Qt::Alignment ausrichtung) {
    p.setPen(QPen(Qt::black, 1));
    // Five lines of uneven length, so that the alignment can be seen.
    const int breiten[] = {12, 8, 12, 6, 10};
    for (int i = 0; i < 5; ++i) {
        const int b = breiten[i];
        int x = 2;
        if (ausrichtung == Qt::AlignHCenter)
            x = 2 + (12 - b) / 2;
        else if (ausrichtung == Qt::AlignRight)
            x = 14 - b;
        // The integer i / 2 adds one extra pixel after every second line, giving rows at y = 3, 5,
        // 8, 10 and 13.
        p.drawLine(x, 3 + i * 2 + i / 2, x + b - 1, 3 + i * 2 + i / 2);
    }
}

void liste(QPainter &p, bool nummern) {
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(6);
    p.setFont(f);
    for (int i = 0; i < 3; ++i) {
        // Three rows at y = 3, 8 and 13. The marker, a digit or a 3 x 3 square, is centred on the
        // row, and the line runs from x = 6 to 14.
        const int y = 3 + i * 5;
        if (nummern)
            p.drawText(QRect(0, y - 3, 5, 7), Qt::AlignCenter, QString::number(i + 1));
        else
            p.fillRect(1, y - 1, 3, 3, Qt::darkBlue);
        p.drawLine(6, y, 14, y);
    }
}

void rueckgaengig(QPainter &p) {
    p.setPen(QPen(QColor(0, 100, 0), 2));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree. The arc starts at the top (90°) and turns 240°
    // clockwise, because the span is negative. The triangle drawn next is its arrowhead.
    p.drawArc(3, 4, 10, 9, 90 * 16, -240 * 16);
    p.setBrush(QColor(0, 100, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(7, 1), QPoint(7, 8)}));
}

void ende(QPainter &p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(3, 1, 9, 13);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(1, 8, 9, 8);
    p.drawLine(1, 8, 4, 5);
    p.drawLine(1, 8, 4, 11);
}

void farbe(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(1, 1, 8, 8);
    p.setBrush(Qt::green);
    p.drawEllipse(7, 1, 8, 8);
    p.setBrush(Qt::blue);
    p.drawEllipse(4, 7, 8, 8);
}

const std::map<QString, std::variant<ToolbarPicture, Zeichner>> &bilder() {
    // Each key is an action name. A value is either a platform picture or a painter, and
    // std::visit-style access in knopfBild tells them apart.
    static const std::map<QString, std::variant<ToolbarPicture, Zeichner>> tabelle = {
        {"mnu_Neu", ToolbarPicture::NewPage},
        {"mnu_Load", ToolbarPicture::OpenFolder},
        {"mnu_Save", ToolbarPicture::SaveDisk},
        {"mnu_PrintDialog", ToolbarPicture::Print},
        {"mnu_Cut", ToolbarPicture::Cut},
        {"mnu_Copy", ToolbarPicture::Copy},
        {"mnu_insert", ToolbarPicture::Paste},
        {"mnu_Undo", rueckgaengig},
        {"mnu_Suchen", ToolbarPicture::Find},
        {"mnu_ende", ende},
        {"mnu_hilfe", [](QPainter &p) { schrift(p, QStringLiteral("?"), Qt::darkBlue); }},
        {"mnu_anker", [](QPainter &p) { schrift(p, QStringLiteral("#"), Qt::darkRed); }},
        {"mnu_Link", ToolbarPicture::Link},
        {"mnu_balken",
         [](QPainter &p) {
             p.setPen(QPen(Qt::darkGray, 1));
             p.setBrush(Qt::lightGray);
             p.drawRect(1, 6, 13, 3);
         }},
        {"mnu_bild", ToolbarPicture::Picture},
        {"mnu_ALINKS", [](QPainter &p) { zeilen(p, Qt::AlignLeft); }},
        {"mnu_ACenter", [](QPainter &p) { zeilen(p, Qt::AlignHCenter); }},
        {"mnu_ARechts", [](QPainter &p) { zeilen(p, Qt::AlignRight); }},
        {"mnu_fett", [](QPainter &p) { schrift(p, QStringLiteral("F"), Qt::black); }},
        {"mnu_kursiv",
         [](QPainter &p) { schrift(p, QStringLiteral("K"), Qt::black, false, true); }},
        {"mnu_underline",
         [](QPainter &p) { schrift(p, QStringLiteral("U"), Qt::black, false, false, true); }},
        {"mnu_groß",
         [](QPainter &p) { schrift(p, QStringLiteral("A"), Qt::black, true, false, false, 13); }},
        {"mnu_schmal",
         [](QPainter &p) { schrift(p, QStringLiteral("a"), Qt::black, false, false, false, 7); }},
        {"mnu_DateiBullet", [](QPainter &p) { liste(p, false); }},
        {"mnu_num", [](QPainter &p) { liste(p, true); }},
        {"mnu_grund",
         [](QPainter &p) {
             platform::drawPage(p, QRectF(3, 1, 10, 13));
             p.fillRect(5, 6, 6, 6, QColor(255, 230, 150));
         }},
        {"mnu_Farbe", farbe},
    };
    return tabelle;
}

} // namespace

QIcon knopfBild(const QString &menu) {
    constexpr int groesse = 16;
    const auto it = bilder().find(menu);
    // An unknown name still gets a 16 x 16 icon, painted with nothing, so every button keeps the
    // same size.
    if (it == bilder().end())
        return QIcon(platform::paintedPicture(groesse, groesse, [](QPainter &) {}));
    // The small buttons leave no margin around their pictures.
    if (const auto *bekannt = std::get_if<ToolbarPicture>(&it->second))
        return QIcon(platform::toolbarPicture(*bekannt, groesse, {}, platform::toolbarContent));
    // Only reached when the entry is not a ToolbarPicture, so std::get cannot throw here.
    return QIcon(platform::paintedPicture(groesse, groesse, std::get<Zeichner>(it->second)));
}

QPixmap programmBild(int groesse) {
    return platform::programBadge(groesse, QColor(0, 90, 160), QStringLiteral("R"),
                                  QStringLiteral("Liberation Sans"), 3.0 / 4);
}

} // namespace kodrin
