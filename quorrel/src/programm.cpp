#include "programm.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorrel {

void schriftUndFarbe(QWidget *control, const QString &family, int pixels, QPalette::ColorRole role,
                     const QColor &color) {
    QFont schrift(family);
    schrift.setPixelSize(pixels);
    control->setFont(schrift);
    QPalette farben = control->palette();
    farben.setColor(role, color);
    control->setPalette(farben);
}

void zentrieren(QWidget *fenster) {
    QScreen *screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(screen->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

} // namespace quorrel
