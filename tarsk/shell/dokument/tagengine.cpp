#include "dokument/tagengine.h"

#include "dokument/tagspannen.h"

#include "dokument/form2.h"
#include "dokument/fortschritt.h"
#include "dokument/stelle.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/richedit.h"
#include "platform/runtime/events.h"
#include "platform/services/busycursor.h"

#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace tarsk {

void tagseinfuegen(const QString &snippet) {
    Fensterbuch &buch = fensterbuch();
    guarded([&] { buch.ablage()->setText(snippet); });
    guarded([&] { tagsfaerben(false); });
    guarded([&] {
        Form2 &dokument = aktivesDokument();
        mitStellenschritt(dokument, [&] { dokument.Text1->setSelRtf(buch.ablage()->richText()); });
    });
    guarded([&] { buch.ablage()->setText(QString()); });
    guarded([&] { buch.ablage()->setSelColor(platform::windowTextColor()); });
    guarded([&] { aktivesDokument().Text1->setFocus(); });
}

void tagsfaerben(bool zeigen) {
    if (hm().tagsfarbig == 0)
        return;
    Fensterbuch &buch = fensterbuch();
    platform::setHourglass();
    buch.rahmen()->setEnabled(false);

    guarded([&] {
        platform::RichEdit *text2 = buch.ablage();
        QTextDocument *doc = text2->document();
        const QString raw = doc->toRawText();
        const int laenge = text2->textLength();
        QTextCharFormat blau;
        blau.setForeground(tagfarbe);
        // Markup is mostly Latin text that needs no glyph shaping; laid out without it, the
        // thousands of short coloured runs of a page cost about what its plain text does. A
        // span holding Arabic, a combining mark or an emoji keeps its shaping.
        QTextCharFormat blauUngeformt = blau;
        formungSetzen(blauUngeformt, false);

        // Nothing here is ever undone: the scratch box starts afresh for each text.
        doc->setUndoRedoEnabled(false);
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        qsizetype from = 0;     // document index to search from
        qsizetype gezaehlt = 0; // line breaks are counted up to here
        int umbrueche = 0; // line breaks before `gezaehlt`, each one character more in the text
        QTextCursor letzte;
        platform::PacedEvents ereignisse;
        int p = 1; // 1-based position in the text, a line break counting two
        while (p != laenge) {
            const Tagspanne spanne = naechsteSpanne(raw, from);
            if (!spanne.gefunden())
                break;
            const qsizetype a = spanne.anfang;
            const qsizetype b = spanne.ende;
            umbrueche += int(
                QStringView(raw).sliced(gezaehlt, b - gezaehlt).count(QChar::ParagraphSeparator));
            gezaehlt = b;
            from = b; // the next search starts at the ">" just coloured
            cursor.setPosition(int(a));
            cursor.setPosition(int(b) + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(
                brauchtFormung(QStringView(raw).sliced(a, b - a + 1)) ? blau : blauUngeformt);
            letzte = cursor;
            p = int(b) + umbrueche + 1;
            const int prozent = int(std::nearbyint(double(p) / laenge * 100.0));
            if (zeigen)
                fortschrittsbalken(*buch.fortschritt(), prozent, true);
            ereignisse.step();
        }
        ereignisse.finish();
        cursor.endEditBlock();
        doc->setUndoRedoEnabled(true);
        if (!letzte.isNull())
            text2->setTextCursor(letzte);
    });

    platform::setDefaultPointer();
    buch.rahmen()->setEnabled(true);
    guarded([&] { fortschrittsbalken(*buch.fortschritt(), 0, false); });
}

void tasteFaerben(Form2 &dokument, int taste) {
    if (hm().tagsfarbig == 0)
        return;
    platform::RichEdit *text1 = dokument.Text1;
    int m = 0, n = 0;
    QString z;
    guarded([&] {
        m = text1->selStart();
        n = text1->selLength();
    });
    guarded([&] { text1->select(m != 0 ? m - 1 : 0, 1); });
    guarded([&] { z = text1->selText(); });
    guarded([&] { text1->select(m, n); });
    if (z == QStringLiteral(">"))
        guarded([&] { text1->setSelColor(platform::windowTextColor()); });
    if (dokument.letztetaste == 62)
        guarded([&] { text1->setSelColor(platform::windowTextColor()); });
    if (taste == 60)
        guarded([&] { text1->setSelColor(tagfarbe); });
    dokument.letztetaste = taste;
}

} // namespace tarsk
