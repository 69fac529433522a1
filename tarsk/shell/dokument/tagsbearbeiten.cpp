#include "dokument/tagsbearbeiten.h"

#include "dokument/form2.h"
#include "dokument/formattext.h"
#include "dokument/fortschritt.h"
#include "dokument/tagspannen.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "platform/richedit.h"
#include "platform/runtimeerror.h"
#include "platform/system.h"

#include <QPointer>
#include <QTextDocument>

#include <cmath>

namespace tarsk {

void tagsbearbeiten(const QString &modus) {
    MDIForm1 *main = mdiForm1();
    // The document is taken before the main window is disabled: disabling it can leave the MDI
    // area without a current window until pending events have run.
    QPointer<Form2> ziel = main->aktivesDokument();
    auto dokument = [&]() -> Form2 & {
        if (!ziel)
            throw platform::RuntimeError(platform::err::NoObject);
        return *ziel;
    };
    guarded([&] {
        main->setEnabled(false);
        platform::setHourglass();
    });
    int caret = 0;
    guarded([&] { caret = dokument().Text1->selStart(); });
    // The working copy is the document's text with its formats rather than a second control:
    // the scan then costs little more than the events it lets through after every span.
    Formattext kopie;
    guarded([&] { kopie = Formattext::aus(*dokument().Text1->document()); });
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
        Form2 &d = dokument();
        // One edit block: a single undo step gives the document back as it was.
        kopie.schreibenIn(*d.Text1->document());
        // Replaced in one step: modified even when no tag changed.
        d.geandert = true;
    });
    guarded([&] { dokument().Text1->select(caret, 0); });
    guarded([&] { main->setEnabled(true); });
    guarded([&] { main->Text2->setText(QString()); });
    guarded([&] { main->Text2->setSelColor(platform::windowTextColor()); });
    guarded([&] { platform::setDefaultPointer(); });
    guarded([&] { fortschrittsbalken(*main->Pic, 0, false); });
    guarded([&] { dokument().Text1->setFocus(); });
}

} // namespace tarsk
