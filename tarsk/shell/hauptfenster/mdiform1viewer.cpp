// What the main window does while the Quickviewer is the area's current child.
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/werkzeugleiste.h"
#include "platform/forms/twips.h"
#include "vorschau/quickview.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace tarsk {

namespace {

// Left edge of the help button in twips, turned into pixels by bearbeitungZeigen: 1200 while a
// page is viewed, 6120 in the editor.
constexpr int hilfeknopfLinksViewer = 1200; // twips
constexpr int hilfeknopfLinksEditor = 6120;

} // namespace

// Reacts to each window Fensterbuch reports as loaded; only a Quickview gets its mouse, activation
// and deactivation signals connected.
void MDIForm1::viewerVerbinden() {
    connect(&fensterbuch(), &Fensterbuch::viewerGeladen, this, [this](QWidget *fenster) {
        auto *viewer = qobject_cast<Quickview *>(fenster);
        if (!viewer)
            return;
        connect(viewer, &Quickview::mausBewegt, this, &MDIForm1::quickhilfeaus);
        connect(viewer, &Quickview::aktiviert, this, [this, viewer] { viewerAktiviert(viewer); });
        connect(viewer, &Quickview::deaktiviert, this, &MDIForm1::viewerDeaktiviert);
    });
}

void MDIForm1::bearbeitungZeigen(bool zeigen) {
    menu(qtext(befehlsname::bearbeiten))->menuAction()->setVisible(zeigen);
    for (std::string_view name : befehlsname::bearbeitungsaktionen)
        action(qtext(name))->setVisible(zeigen);
    for (const Werkzeugknopf &k : werkzeugknoepfe)
        if (k.brauchtDokument)
            knopf(qtext(k.name))->setVisible(zeigen);
    knopf(qtext(befehlsname::hilfeknopf))
        ->move(platform::twipsToPixels(zeigen ? hilfeknopfLinksEditor : hilfeknopfLinksViewer), 0);
    leiste1->setVisible(zeigen);
    leiste2->setVisible(zeigen);
}

void MDIForm1::viewerAktiviert(QWidget *viewer) {
    guarded([&] { Label3->setText(QStringLiteral("Lade Winsock")); });
    // With no open document the viewer is not kept: it is closed on the next event loop pass, and
    // the count is checked again there, since a document may have been opened in between.
    if (hm().offenedokumente == 0) {
        // Closing from inside the area's activation would pull the child out from under it.
        QTimer::singleShot(0, viewer, [this, viewer] {
            if (hm().offenedokumente != 0)
                return;
            // A viewer inside an MDI child closes its subwindow; a free-standing one closes
            // itself.
            if (auto *sub = qobject_cast<QMdiSubWindow *>(viewer->parentWidget()))
                sub->close();
            else
                viewer->close();
            keindokument();
        });
    } else {
        guarded([&] {
            bearbeitungZeigen(false);
            Label3->setText(QStringLiteral("Quickviewer"));
        });
    }
    // The tool windows are hidden in both branches.
    guarded([&] { werkzeugfensterVerbergen(); });
}

void MDIForm1::viewerDeaktiviert() {
    guarded([&] { werkzeugfensterWiederZeigen(); });
    // Tool windows come back first, then the editing menu, actions, buttons and bars.
    guarded([&] { bearbeitungZeigen(true); });
}

} // namespace tarsk
