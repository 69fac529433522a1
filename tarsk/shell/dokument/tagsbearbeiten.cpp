#include "dokument/tagsbearbeiten.h"

#include "dokument/form2.h"
#include "dokument/formattext.h"
#include "dokument/fortschritt.h"
#include "dokument/stelle.h"
#include "dokument/tagspannen.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"
#include "platform/runtime/events.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/busycursor.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace tarsk {

void tagsbearbeiten(const QString &modus) {
    Fensterbuch &buch = fensterbuch();
    // The document is taken before the main window is disabled: disabling it can leave the MDI
    // area without a current window until pending events have run.
    QPointer<Form2> ziel = buch.aktivesDokument();
    auto dokument = [&]() -> Form2 & {
        if (!ziel)
            throw platform::RuntimeError(platform::err::NoObject);
        return *ziel;
    };
    // The document is not painted again, greyed, while the main window is disabled: its text
    // is about to be replaced, and with the old one laid out that would cost as much as a
    // small command.
    QPointer<QWidget> ansicht = ziel ? ziel->Text1 : nullptr;
    if (ansicht)
        ansicht->setUpdatesEnabled(false);
    guarded([&] {
        buch.rahmen()->setEnabled(false);
        platform::setHourglass();
    });
    int caret = 0;
    std::optional<Stelle> vorher; // what undo brings back
    guarded([&] {
        caret = dokument().Text1->selStart();
        vorher = Stelle::von(*dokument().Text1);
    });
    // The working copy is the document's text with its formats rather than a second control:
    // the scan then costs little more than the events it lets through after every span.
    Formattext kopie;
    guarded([&] { kopie = Formattext::aus(*dokument().Text1->document()); });
    guarded([&] {
        const QChar art = modus.size() == 1 ? modus.at(0) : QChar();
        platform::PacedEvents ereignisse;
        kopie = spannenBearbeiten(kopie, art, [&](int p, int laenge) {
            if (laenge != 0)
                fortschrittsbalken(*buch.fortschritt(),
                                   int(std::nearbyint(double(p) / laenge * 100.0)), true);
            ereignisse.step();
        });
        ereignisse.finish();
    });
    bool geschrieben = false;
    guarded([&] {
        Form2 &d = dokument();
        // One edit block: a single undo step gives the document back as it was.
        kopie.schreibenIn(*d.Text1->document());
        geschrieben = true;
        // Replaced in one step: modified even when no tag changed.
        d.geandert = true;
    });
    guarded([&] { dokument().Text1->select(caret, 0); });
    guarded([&] {
        if (!geschrieben || !vorher)
            return;
        // The view stays where it was; undo and redo come back to the same places.
        Form2 &d = dokument();
        Stelle nachher = *vorher;
        nachher.anker = nachher.position = d.Text1->textCursor().position();
        nachher.einnehmen(*d.Text1);
        stellenschrittAnhaengen(d, *vorher, nachher);
    });
    guarded([&] { buch.rahmen()->setEnabled(true); });
    if (ansicht)
        ansicht->setUpdatesEnabled(true);
    guarded([&] { buch.ablage()->setText(QString()); });
    guarded([&] { buch.ablage()->setSelColor(platform::windowTextColor()); });
    guarded([&] { platform::setDefaultPointer(); });
    guarded([&] { fortschrittsbalken(*buch.fortschritt(), 0, false); });
    guarded([&] { dokument().Text1->setFocus(); });
}

} // namespace tarsk
