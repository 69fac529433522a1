#include "gemeinsam/mnemonikwache.h"

#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace tarsk {
namespace {

const char *const bewacht = "mnemonikwache";

// Alt with a key that types a character, pressed in a watched window.
bool altBuchstabe(QObject *ziel, const QKeyEvent &taste) {
    const Qt::KeyboardModifiers mods = taste.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier || taste.key() < Qt::Key_Space || taste.key() >= Qt::Key_Escape)
        return false;
    auto *w = qobject_cast<QWidget *>(ziel);
    return w && w->window()->property(bewacht).toBool();
}

} // namespace

Mnemonikwache::Mnemonikwache(QObject *eltern) : QObject(eltern) {}

void Mnemonikwache::bewachen(QWidget &fenster) {
    static QPointer<Mnemonikwache> wache;
    if (!wache) {
        wache = new Mnemonikwache(qApp);
        qApp->installEventFilter(wache);
    }
    fenster.setProperty(bewacht, true);
}

bool Mnemonikwache::eventFilter(QObject *ziel, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (altBuchstabe(ziel, *static_cast<QKeyEvent *>(event))) {
            // Only the window's own shortcuts may match this key: the menu bar sits it out.
            auto *main = qobject_cast<QMainWindow *>(fensterbuch().rahmen());
            if (main && main->menuBar() && main->menuBar()->isEnabled() && !gesperrt_) {
                gesperrt_ = main->menuBar();
                gesperrt_->setEnabled(false);
                QTimer::singleShot(0, this, &Mnemonikwache::menueFreigeben);
            }
        }
        return false;
    case QEvent::Shortcut:
        menueFreigeben();
        return false;
    case QEvent::KeyPress:
        menueFreigeben();
        // No shortcut took it: a letter no control of the window carries is not typed.
        return altBuchstabe(ziel, *static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

void Mnemonikwache::menueFreigeben() {
    if (gesperrt_)
        gesperrt_->setEnabled(true);
    gesperrt_ = nullptr;
}

} // namespace tarsk
