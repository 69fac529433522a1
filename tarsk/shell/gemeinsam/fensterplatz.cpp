/*
 * Places windows by a screen's geometry and estimates the width a window needs for its caption.
 */
#include "gemeinsam/fensterplatz.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace tarsk {

void waagerechtMittig(QWidget &fenster, const QScreen *bildschirm, std::optional<int> oben) {
    if (!bildschirm)
        bildschirm = fenster.screen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->geometry();
    // Example: on a screen 1920 pixels wide at x 0, a window 600 pixels wide moves to x 660.
    fenster.move(flaeche.x() + flaeche.width() / 2 - fenster.width() / 2,
                 oben ? flaeche.y() + *oben : fenster.y());
}

void bildschirmMittig(QWidget &fenster, const QScreen *bildschirm) {
    if (!bildschirm)
        bildschirm = fenster.screen();
    if (bildschirm)
        waagerechtMittig(fenster, bildschirm,
                         bildschirm->geometry().height() / 2 - fenster.height() / 2);
}

int titelbreite(const QWidget &fenster) {
    QFont fett = fenster.font();
    fett.setBold(true);
    const QFontMetrics masse(fett);
    // A title-bar button is taken as the bold line height plus 8 pixels; four of them and 16
    // pixels more are added.
    const int knopf = masse.height() + 8;
    return masse.horizontalAdvance(fenster.windowTitle()) * 3 / 2 + 4 * knopf + 2 * 8;
}

} // namespace tarsk
