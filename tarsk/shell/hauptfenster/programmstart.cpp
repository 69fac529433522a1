/*
 * Starts the program through a Splash whose fertig signal loads the main window; hauptfensterLaden
 * returns at once when a main window already exists, registers any open splash window with the new
 * one for the shut-down, and then calls laden.
 */
#include "hauptfenster/programmstart.h"

#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "infofenster/splash.h"

#include <QApplication>

namespace tarsk {

void hauptfensterLaden() {
    if (mdiForm1())
        return;
    auto *main = new MDIForm1;
    main->setAttribute(Qt::WA_DeleteOnClose);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("splash") && w->isWindow())
            main->fensterGeladen(w);
    main->laden();
}

void programmStarten() {
    auto *splash = new Splash;
    QObject::connect(splash, &Splash::fertig, &hauptfensterLaden);
}

} // namespace tarsk
