/*
 * Records and restores where a document window stands, and ties that to the control's undo
 * history. Stelle::von takes the selection, both scroll bar values and the document position at
 * the view's bottom-right corner. einnehmen puts these back, clamped to the current text. A
 * Stellenschritt is an undo item that, when undone or redone, hands its place to
 * Form2::stelleVormerken rather than applying it at once. The free functions add such items at the
 * end or the start of an edit step.
 */
#include "dokument/stelle.h"

#include "dokument/form2.h"
#include "platform/controls/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace tarsk {

Stelle Stelle::von(const QTextEdit &text) {
    const QTextCursor c = text.textCursor();
    const QWidget *ansicht = text.viewport();
    return {c.anchor(), c.position(), text.verticalScrollBar()->value(),
            text.horizontalScrollBar()->value(),
            text.cursorForPosition(QPoint(ansicht->width() - 1, ansicht->height() - 1)).position()};
}

void Stelle::einnehmen(QTextEdit &text) const {
    QTextDocument *doc = text.document();
    // characterCount includes the final paragraph separator, so letzte is the highest cursor
    // position. Text shortened since the recording clamps the selection there.
    const int letzte = doc->characterCount() - 1;
    QTextCursor c(doc);
    c.setPosition(std::clamp(anker, 0, letzte));
    c.setPosition(std::clamp(position, 0, letzte), QTextCursor::KeepAnchor);
    text.setTextCursor(c);
    // Laid out down to the old bottom edge first: below the view the layout is still catching
    // up, and the scroll bar reaches only as far as it has come.
    doc->documentLayout()->blockBoundingRect(doc->findBlock(std::clamp(unten, 0, letzte)));
    text.verticalScrollBar()->setValue(senkrecht);
    text.horizontalScrollBar()->setValue(waagrecht);
}

Stellenschritt::Stellenschritt(Form2 &dokument, const Stelle &vorher,
                               const std::optional<Stelle> &nachher)
    : dokument_(&dokument), vorher_(vorher), nachher_(nachher) {}

void Stellenschritt::undo() {
    // QPointer becomes null once the window is destroyed, and the item then does nothing.
    if (dokument_)
        dokument_->stelleVormerken(vorher_);
}

void Stellenschritt::redo() {
    if (dokument_ && nachher_)
        dokument_->stelleVormerken(*nachher_);
}

void stellenschrittAnhaengen(Form2 &dokument, const Stelle &vorher, const Stelle &nachher) {
    QTextDocument *doc = dokument.Text1->document();
    QTextCursor schritt(doc);
    // Joining the previous edit block makes the item part of the last undo step rather than a step
    // of its own.
    schritt.joinPreviousEditBlock();
    doc->appendUndoItem(new Stellenschritt(dokument, vorher, nachher));
    schritt.endEditBlock();
}

void mitStellenschritt(Form2 &dokument, const std::function<void()> &aendern) {
    QTextEdit &text1 = *dokument.Text1;
    const Stelle vorher = Stelle::von(text1);
    const int schritte = text1.document()->availableUndoSteps();
    aendern();
    // Only a change that added an undo step gets the item; one that left the history unchanged
    // gets none.
    if (text1.document()->availableUndoSteps() > schritte)
        stellenschrittAnhaengen(dokument, vorher, Stelle::von(text1));
}

void stellenschrittVoran(Form2 &dokument) {
    // It is appended while the replacing edit block is open, so it is that step's first item and
    // is undone last, after the text.
    dokument.Text1->document()->appendUndoItem(
        new Stellenschritt(dokument, Stelle::von(*dokument.Text1), std::nullopt));
}

} // namespace tarsk
