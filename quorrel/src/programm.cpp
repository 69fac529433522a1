/*
 * Holds small helpers shared by the dialogs: a font and one palette colour for a control, a line
 * edit without Qt's length cap, and centring a window on its screen.
 */
#include "programm.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace quorrel {

void schriftUndFarbe(QWidget *control, const QString &family, int pixels, QPalette::ColorRole role,
                     const QColor &color) {
    QFont schrift(family);
    // The size is set in pixels, not points, so the height does not follow the screen's scaling.
    schrift.setPixelSize(pixels);
    control->setFont(schrift);
    QPalette farben = control->palette();
    farben.setColor(role, color);
    control->setPalette(farben);
}

QLineEdit *eingabefeld(const char *name, QWidget *parent) {
    auto *feld = new QLineEdit(parent);
    feld->setObjectName(QString::fromUtf8(name));
    // Qt's own limit of 32,767 characters would cut a pasted text without a word.
    feld->setMaxLength(std::numeric_limits<int>::max());
    return feld;
}

void zentrieren(QWidget *fenster) {
    // A window not yet shown may have no screen, so the primary screen is used; with no screen at
    // all the window stays where it is.
    QScreen *screen = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect rahmen = fenster->frameGeometry();
    rahmen.moveCenter(screen->availableGeometry().center());
    fenster->move(rahmen.topLeft());
}

} // namespace quorrel
