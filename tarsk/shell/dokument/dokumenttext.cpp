#include "dokument/dokumenttext.h"

#include "dokument/tagspannen.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>

namespace tarsk {

Dokumenttext::Dokumenttext(QWidget *parent) : platform::RichEdit(parent) {}

void Dokumenttext::keyPressEvent(QKeyEvent *e) {
    platform::RichEdit::keyPressEvent(e);
    eingabeBeenden();
}

void Dokumenttext::announceKey(int &key) {
    // The colour the live colouring gives a selection and the key that replaces it are one
    // step: undone, the text comes back in its own colours.
    if (textCursor().hasSelection())
        schrittOeffnen();
    // The live colouring has set the colour of what comes; the character goes in next.
    // Backspace puts nothing in.
    platform::RichEdit::announceKey(key);
    if (key != 0 && key != '\b')
        eingabeVorbereiten();
}

void Dokumenttext::inputMethodEvent(QInputMethodEvent *e) {
    if (!e->commitString().isEmpty())
        eingabeVorbereiten();
    platform::RichEdit::inputMethodEvent(e);
    eingabeBeenden();
}

void Dokumenttext::insertPasted(const QString &text) {
    eingabeVorbereiten();
    platform::RichEdit::insertPasted(text);
    eingabeBeenden();
}

void Dokumenttext::eingabeVorbereiten() {
    QTextCursor c = textCursor();
    if (c.hasSelection())
        schrittOeffnen();
    QTextCharFormat format = c.charFormat();
    if (!ohneFormung(format))
        return;
    formungSetzen(format, true);
    if (c.hasSelection()) {
        // The format is the one the replacing text would take; only a caret can keep it.
        c.removeSelectedText();
        setTextCursor(c);
    }
    setCurrentCharFormat(format);
}

void Dokumenttext::schrittOeffnen() {
    if (schritt_)
        return;
    schritt_.emplace(document());
    schritt_->beginEditBlock();
    emit auswahlWirdErsetzt();
}

void Dokumenttext::eingabeBeenden() {
    if (!schritt_)
        return;
    schritt_->endEditBlock();
    schritt_.reset();
    ensureCursorVisible();
}

void einsetzen(platform::RichEdit &text1, const QString &text) {
    QTextCursor c = text1.textCursor();
    QTextCharFormat format = c.charFormat();
    formungSetzen(format, true);
    c.insertText(text1.toDocumentText(text), format);
    text1.setTextCursor(c);
}

} // namespace tarsk
