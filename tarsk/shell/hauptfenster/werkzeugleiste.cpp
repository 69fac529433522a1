// The toolbar of the main window.
#include "hauptfenster/werkzeugleiste.h"

#include "gemeinsam/qtext.h"
#include "hauptfenster/bildknopf.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/werkzeugbilder.h"
#include "platform/forms/twips.h"

#include <QAction>

namespace tarsk {

void MDIForm1::werkzeugleisteBauen() {
    const int groesse = platform::twipsToPixels(knopfgroesse);
    for (const Werkzeugknopf &k : werkzeugknoepfe) {
        const QString name = QString::fromLatin1(k.name);
        auto *knopf = new Bildknopf(leiste3);
        knopf->setObjectName(name);
        knopf->setGeometry(platform::twipsToPixels(k.left), 0, groesse, groesse);
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setBilder(werkzeugbild(name, false, groesse), werkzeugbild(name, true, groesse));
        const QString hilfetext = qtext(k.hilfetext);
        knopf->setAccessibleName(hilfetext.trimmed());
        // Quick help: the text and the button's number, the one in its name.
        knopf->setProperty("Tag", hilfetext);
        knopf->setProperty("hilfeknopf", name.mid(5).toInt());
        knopf->setMouseTracking(true);
        QAction *befehl = action(QString::fromLatin1(k.menuepunkt));
        connect(knopf, &QToolButton::clicked, this, [this, befehl] {
            quickhilfeaus();
            // The command runs even while the next tick has yet to enable its menu item.
            emit befehl->triggered(befehl->isChecked());
        });
        knoepfe_[knopf->objectName()] = knopf;
    }
    // The bar is 1.2 times as high as its buttons.
    leiste3->setFixedHeight(groesse * 12 / 10);
}

} // namespace tarsk
