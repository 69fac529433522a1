#include "gemeinsam/bilder.h"

#include <QFont>
#include <QPainter>

namespace tarsk::bilder {

QPixmap programmbild(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(size * 5 / 8);
    p.setFont(font);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("P"));
    return pixmap;
}

QIcon programmsymbol() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(programmbild(size));
    return icon;
}

} // namespace tarsk::bilder
