#include "dokument/bearbeitenbefehle.h"

#include "dokument/form2.h"
#include "dokument/stelle.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tarsk {

namespace {

QClipboard &zwischenablage() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw platform::RuntimeError(platform::err::InvalidCall);
    return *clipboard;
}

void meldung(const QString &text) {
    platform::dialogs().messageBox(fensterbuch().rahmen(), text, platform::mb::OkOnly, apptitle);
}

const QString zwischenablageBelegt = QStringLiteral(
    "Zwischenablage ist im Moment von einer Anderen Anwendung geöffnet. Bitte versuchen Sie es "
    "nochmal");

// Steps shared by cut and copy: the selection goes onto an emptied clipboard as text.
Form2 &markierungKopieren() {
    QClipboard &clipboard = zwischenablage();
    clipboard.clear();
    Form2 &dokument = aktivesDokument();
    dokument.Text1->setFocus();
    clipboard.setText(dokument.Text1->selText());
    return dokument;
}

} // namespace

QString zwischenablageText() {
    // Text from other programs here ends its lines in LF alone.
    QString text = zwischenablage().text();
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' && (i == 0 || text.at(i - 1) != u'\r'))
            out.append(u'\r');
        out.append(c);
    }
    return out;
}

void ruckgangig() {
    guarded([] {
        Form2 &dokument = aktivesDokument();
        dokument.Text1->setFocus();
        dokument.Text1->undo();
        // A tag command's step brings the caret and the view back: at once, not after the
        // window has been painted at the step's end.
        dokument.vorgemerkteStelleEinnehmen();
    });
}

void ausschneiden() {
    try {
        // Undone, the cut text comes back selected, as after every change of a selection.
        Form2 &dokument = markierungKopieren();
        mitStellenschritt(dokument, [&] { dokument.Text1->setSelText(QString()); });
    } catch (const platform::RuntimeError &) {
        meldung(zwischenablageBelegt);
    }
}

void kopieren() {
    try {
        markierungKopieren();
    } catch (const platform::RuntimeError &) {
        meldung(zwischenablageBelegt);
    }
}

void einfugen() {
    Fensterbuch &buch = fensterbuch();
    try {
        aktivesDokument().Text1->setFocus();
        buch.ablage()->setText(zwischenablageText());
        tagsfaerben(true);
        Form2 &dokument = aktivesDokument();
        mitStellenschritt(dokument, [&] { dokument.Text1->setSelRtf(buch.ablage()->richText()); });
        buch.ablage()->setText(QString());
        buch.ablage()->setSelColor(platform::windowTextColor());
        aktivesDokument().Text1->setFocus();
    } catch (const platform::RuntimeError &) {
        meldung(QStringLiteral("Kann Inhalt der Zwischenablage nicht einfügen"));
        try {
            aktivesDokument().Text1->setFocus();
        } catch (const platform::RuntimeError &) {
            // no document to return to
        }
    }
}

void loschen() {
    guarded([] {
        Form2 &dokument = aktivesDokument();
        mitStellenschritt(dokument, [&] { dokument.Text1->setSelText(QString()); });
    });
}

void allesmarkieren() {
    guarded([] {
        platform::RichEdit &text1 = *aktivesDokument().Text1;
        text1.setFocus();
        text1.select(0, text1.textLength());
    });
}

} // namespace tarsk
