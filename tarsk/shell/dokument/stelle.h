#pragma once

#include <QPointer>
#include <QTextDocument>

class QTextEdit;

namespace tarsk {

class Form2;

// Where the user stands in a document window: the selection and what the view shows.
struct Stelle {
    int anker = 0; // document positions
    int position = 0;
    int senkrecht = 0; // scroll bar values
    int waagrecht = 0;
    int unten = 0; // document position at the view's bottom edge

    static Stelle von(const QTextEdit &text);
    // Selects and scrolls as recorded, as far as the text now reaches.
    void einnehmen(QTextEdit &text) const;
};

// The last part of a command's undo step: undone, the document window goes back to where it
// stood before the command; redone, to where the command left it. The control itself would put
// the caret where the step's text ends and scroll there.
class Stellenschritt : public QAbstractUndoItem {
public:
    Stellenschritt(Form2 &dokument, const Stelle &vorher, const Stelle &nachher);
    void undo() override;
    void redo() override;

private:
    QPointer<Form2> dokument_;
    Stelle vorher_;
    Stelle nachher_;
};

// Ends the document's last undo step with a Stellenschritt, so that undoing the step selects
// and shows what the user had before it.
void stellenschrittAnhaengen(Form2 &dokument, const Stelle &vorher, const Stelle &nachher);

} // namespace tarsk
