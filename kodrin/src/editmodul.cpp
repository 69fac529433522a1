/*
 * Holds the result shared by the dialogs and their commands, and centres a window on its own
 * screen, or on the primary screen when it has none.
 */
#include "editmodul.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kodrin::editmodul {

int Bestaetigt = 0;

void FormZentrieren(QWidget *form) {
    QScreen *schirm = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const QRect ganz = schirm->geometry();
    const QSize groesse = form->frameGeometry().size();
    form->move(ganz.x() + (ganz.width() - groesse.width()) / 2,
               ganz.y() + (ganz.height() - groesse.height()) / 2);
}

} // namespace kodrin::editmodul
