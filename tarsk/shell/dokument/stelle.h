#pragma once

#include <QPointer>
#include <QTextDocument>

#include <functional>
#include <optional>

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
    // Without nachher, a redo leaves the caret where the control puts it.
    Stellenschritt(Form2 &dokument, const Stelle &vorher, const std::optional<Stelle> &nachher);
    void undo() override;
    void redo() override;

private:
    QPointer<Form2> dokument_;
    Stelle vorher_;
    std::optional<Stelle> nachher_;
};

// Ends the document's last undo step with a Stellenschritt, so that undoing the step selects
// and shows what the user had before it.
void stellenschrittAnhaengen(Form2 &dokument, const Stelle &vorher, const Stelle &nachher);

// Runs a change of the document's selection that is one undo step of the control and ends that
// step with a Stellenschritt, so that undoing it selects again what the change replaced.
void mitStellenschritt(Form2 &dokument, const std::function<void()> &aendern);

// Starts the edit step that is open in the document with a Stellenschritt back to where the
// user stands now: text typed on into the step's last insertion still joins it.
void stellenschrittVoran(Form2 &dokument);

} // namespace tarsk
