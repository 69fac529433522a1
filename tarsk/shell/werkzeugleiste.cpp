// The toolbar of the main window.
#include "werkzeugleiste.h"

#include "mdiform1.h"
#include "platform/system.h"

#include <QAction>
#include <QToolButton>

namespace tarsk {

void MDIForm1::werkzeugleisteBauen() {
    // One square size for every button, converted from twips. Each button's left edge is converted
    // the same way, so all buttons sit in one row at y 0.
    const int groesse = platform::twipsToPixels(knopfgroesse);
    for (const Werkzeugknopf &k : werkzeugknoepfe) {
        auto *knopf = new QToolButton(leiste3);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setAutoRaise(true);
        knopf->setGeometry(platform::twipsToPixels(k.left), 0, groesse, groesse);
        knopf->setProperty("Tag", QString::fromUtf8(k.hilfetext.data(), qsizetype(k.hilfetext.size())));
        QAction *befehl = action(QString::fromLatin1(k.menuepunkt));
        // The caption is the menu action's text without ampersands, cut to two characters: "&Neu"
        // gives "Ne".
        knopf->setText(befehl->text().remove(u'&').left(2));
        // A click first runs quickhilfeaus, then triggers the same QAction the menu item uses.
        connect(knopf, &QToolButton::clicked, this, [this, befehl] {
            quickhilfeaus();
            befehl->trigger();
        });
        // The buttons are kept by object name; a repeated name replaces the earlier entry.
        knoepfe_[knopf->objectName()] = knopf;
    }
    // The bar is 1.2 times as high as its buttons.
    leiste3->setFixedHeight(groesse * 12 / 10);
}

} // namespace tarsk
