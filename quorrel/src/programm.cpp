#include "programm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorrel {

void zentrieren(QWidget *fenster) {
    QScreen *screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(screen->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

} // namespace quorrel
