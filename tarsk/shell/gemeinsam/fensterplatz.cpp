#include "gemeinsam/fensterplatz.h"

#include <QScreen>
#include <QWidget>

namespace tarsk {

void waagerechtMittig(QWidget &fenster) {
    // Measured from the screen's left edge at zero, as the about boxes always have been.
    if (const QScreen *bildschirm = fenster.screen())
        fenster.move(bildschirm->geometry().width() / 2 - fenster.width() / 2, fenster.y());
}

void bildschirmMittig(QWidget &fenster) {
    if (const QScreen *bildschirm = fenster.screen()) {
        const QRect flaeche = bildschirm->geometry();
        fenster.move(flaeche.x() + (flaeche.width() - fenster.width()) / 2,
                     flaeche.y() + (flaeche.height() - fenster.height()) / 2);
    }
}

} // namespace tarsk
