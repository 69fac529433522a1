#include "knopfbilder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace kodrin {

namespace {

using Zeichner = std::function<void(QPainter &)>;

void blatt(QPainter &p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    QPolygon umriss({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)});
    p.drawPolygon(umriss);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void schrift(QPainter &p, const QString &text, const QColor &farbe, bool fett = true,
             bool kursiv = false, bool unterstrichen = false, int punkte = 10) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(punkte + 3);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

void zeilen(QPainter &p, Qt::Alignment ausrichtung) {
    p.setPen(QPen(Qt::black, 1));
    const int breiten[] = {12, 8, 12, 6, 10};
    for (int i = 0; i < 5; ++i) {
        const int b = breiten[i];
        int x = 2;
        if (ausrichtung == Qt::AlignHCenter)
            x = 2 + (12 - b) / 2;
        else if (ausrichtung == Qt::AlignRight)
            x = 14 - b;
        p.drawLine(x, 3 + i * 2 + i / 2, x + b - 1, 3 + i * 2 + i / 2);
    }
}

void liste(QPainter &p, bool nummern) {
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(6);
    p.setFont(f);
    for (int i = 0; i < 3; ++i) {
        const int y = 3 + i * 5;
        if (nummern)
            p.drawText(QRect(0, y - 3, 5, 7), Qt::AlignCenter, QString::number(i + 1));
        else
            p.fillRect(1, y - 1, 3, 3, Qt::darkBlue);
        p.drawLine(6, y, 14, y);
    }
}

const std::map<QString, Zeichner> &zeichner() {
    static const std::map<QString, Zeichner> tabelle = {
        {"mnu_Neu", [](QPainter &p) { blatt(p); }},
        {"mnu_Load",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(230, 190, 60));
             p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 6), QPoint(14, 6),
                                     QPoint(14, 13), QPoint(1, 13)}));
             p.setBrush(QColor(250, 220, 110));
             p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 13), QPoint(1, 13)}));
         }},
        {"mnu_Save",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(40, 60, 160));
             p.drawRect(1, 1, 13, 13);
             p.setBrush(Qt::white);
             p.drawRect(4, 1, 7, 5);
             p.setBrush(Qt::lightGray);
             p.drawRect(4, 9, 7, 5);
         }},
        {"mnu_PrintDialog",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(4, 1, 7, 5);
             p.setBrush(Qt::lightGray);
             p.drawRect(1, 6, 13, 6);
             p.setBrush(Qt::white);
             p.drawRect(4, 10, 7, 4);
         }},
        {"mnu_Cut",
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 1.2));
             p.drawLine(4, 1, 10, 10);
             p.drawLine(11, 1, 5, 10);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(2, 10, 4, 4);
             p.drawEllipse(9, 10, 4, 4);
         }},
        {"mnu_Copy",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(Qt::white);
             p.drawRect(1, 1, 8, 9);
             p.drawRect(6, 5, 8, 9);
         }},
        {"mnu_insert",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(2, 2, 10, 12);
             p.setBrush(Qt::lightGray);
             p.drawRect(5, 1, 4, 3);
             p.setBrush(Qt::white);
             p.drawRect(7, 7, 7, 8);
         }},
        {"mnu_Undo",
         [](QPainter &p) {
             p.setPen(QPen(QColor(0, 100, 0), 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(3, 4, 10, 9, 90 * 16, -240 * 16);
             p.setBrush(QColor(0, 100, 0));
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(7, 1), QPoint(7, 8)}));
         }},
        {"mnu_Suchen",
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 1.5));
             p.setBrush(QColor(200, 230, 255));
             p.drawEllipse(2, 2, 8, 8);
             p.setPen(QPen(Qt::black, 2.5));
             p.drawLine(9, 9, 14, 14);
         }},
        {"mnu_ende",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(150, 90, 40));
             p.drawRect(3, 1, 9, 13);
             p.setPen(QPen(Qt::red, 2));
             p.drawLine(1, 8, 9, 8);
             p.drawLine(1, 8, 4, 5);
             p.drawLine(1, 8, 4, 11);
         }},
        {"mnu_hilfe", [](QPainter &p) { schrift(p, QStringLiteral("?"), Qt::darkBlue); }},
        {"mnu_anker", [](QPainter &p) { schrift(p, QStringLiteral("#"), Qt::darkRed); }},
        {"mnu_Link",
         [](QPainter &p) {
             p.setPen(QPen(Qt::darkBlue, 2));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(1, 5, 8, 6, 3, 3);
             p.drawRoundedRect(7, 5, 8, 6, 3, 3);
         }},
        {"mnu_balken",
         [](QPainter &p) {
             p.setPen(QPen(Qt::darkGray, 1));
             p.setBrush(Qt::lightGray);
             p.drawRect(1, 6, 13, 3);
         }},
        {"mnu_bild",
         [](QPainter &p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(150, 200, 255));
             p.drawRect(1, 2, 13, 11);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 140, 40));
             p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(6, 7), QPoint(10, 13)}));
             p.setBrush(Qt::yellow);
             p.drawEllipse(9, 4, 3, 3);
         }},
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
             blatt(p);
             p.fillRect(5, 6, 6, 6, QColor(255, 230, 150));
         }},
        {"mnu_Farbe",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::red);
             p.drawEllipse(1, 1, 8, 8);
             p.setBrush(Qt::green);
             p.drawEllipse(7, 1, 8, 8);
             p.setBrush(Qt::blue);
             p.drawEllipse(4, 7, 8, 8);
         }},
    };
    return tabelle;
}

} // namespace

QIcon knopfBild(const QString &menu) {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const auto it = zeichner().find(menu);
    if (it != zeichner().end())
        it->second(p);
    p.end();
    return QIcon(bild);
}

QPixmap programmBild(int groesse) {
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 160));
    p.drawRoundedRect(QRectF(0, 0, groesse, groesse), groesse / 6.0, groesse / 6.0);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(groesse * 3 / 4);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, groesse, groesse), Qt::AlignCenter, QStringLiteral("R"));
    return bild;
}

} // namespace kodrin
