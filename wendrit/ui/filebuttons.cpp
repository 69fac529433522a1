/*
 * Draws a 16-pixel page icon for each file kind, a coloured band over a bold letter. All seven are
 * kept in a static array indexed by FileIcon.
 */
#include "filebuttons.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace wendrit {
namespace {

// A page with a coloured band and a letter: enough to tell the seven kinds apart.
QIcon drawButton(QColor band, QChar letter) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 0, 11, 15);
    painter.fillRect(3, 1, 10, 5, band);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 6, 12, 10), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

} // namespace

QIcon fileButton(FileIcon icon) {
    // Built on the first call, once the application exists, which QPixmap needs; the order must
    // follow FileIcon's numbering because the enum value is cast straight to the index.
    static const std::array<QIcon, 7> buttons = {
        drawButton(QColor(0, 0, 192), u'H'),  drawButton(QColor(0, 160, 0), u'G'),
        drawButton(QColor(192, 96, 0), u'J'), drawButton(QColor(128, 0, 128), u'Z'),
        drawButton(Qt::gray, u'?'),           drawButton(Qt::darkGray, u'T'),
        drawButton(QColor(192, 0, 0), u'B'),
    };
    return buttons[std::size_t(icon)];
}

} // namespace wendrit
