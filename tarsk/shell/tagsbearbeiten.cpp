#include "tagsbearbeiten.h"

#include "fehlermeldung.h"
#include "form2.h"
#include "formattext.h"
#include "fortschritt.h"
#include "hauptmodul.h"
#include "mdiform1.h"
#include "platform/richedit.h"
#include "platform/system.h"
#include "tagspannen.h"

#include <QTextDocument>

#include <cmath>

namespace tarsk {

void tagsbearbeiten(const QString &modus) {
    MDIForm1 *main = mdiForm1();
    guarded([&] {
        main->setEnabled(false);
        platform::setHourglass();
    });
    int caret = 0;
    guarded([&] { caret = aktivesDokument().Text1->selStart(); });
    // The working copy is the document's text with its formats rather than a second control:
    // the scan then costs little more than the events it lets through after every span.
    Formattext kopie;
    guarded([&] { kopie = Formattext::aus(*aktivesDokument().Text1->document()); });
    guarded([&] {
        const QChar art = modus.size() == 1 ? modus.at(0) : QChar();
        kopie = spannenBearbeiten(kopie, art, [&](int p, int laenge) {
            if (laenge != 0)
                fortschrittsbalken(*main->Pic, int(std::nearbyint(double(p) / laenge * 100.0)),
                                   true);
            platform::doEvents();
        });
    });
    guarded([&] {
        Form2 &dokument = aktivesDokument();
        kopie.schreibenIn(*dokument.Text1->document());
        dokument.Text1->document()->clearUndoRedoStacks();
        // Replaced in one step: modified even when no tag changed.
        dokument.geandert = true;
    });
    guarded([&] { aktivesDokument().Text1->select(caret, 0); });
    guarded([&] { main->setEnabled(true); });
    guarded([&] { main->Text2->setText(QString()); });
    guarded([&] { main->Text2->setSelColor(platform::windowTextColor()); });
    guarded([&] { platform::setDefaultPointer(); });
    guarded([&] { fortschrittsbalken(*main->Pic, 0, false); });
    guarded([&] { aktivesDokument().Text1->setFocus(); });
}

} // namespace tarsk
