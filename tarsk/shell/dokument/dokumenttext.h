#pragma once

#include "platform/controls/richedit.h"

#include <QTextCursor>

#include <optional>

class QInputMethodEvent;
class QKeyEvent;

namespace tarsk {

// The editor of a document window. Tags are laid out without glyph shaping, and text that goes
// in where the user types takes the format of the character before it, a tag's ">" as often as
// not: what is typed, entered through an input method, dropped or pasted through the control
// leaves that layout to the tags, or Arabic would show its letters unjoined.
class Dokumenttext : public platform::RichEdit {
    Q_OBJECT
public:
    explicit Dokumenttext(QWidget *parent = nullptr);

signals:
    // The edit step in which typed, entered or dropped text replaces the selection has begun;
    // the selection is still as the user made it.
    void auswahlWirdErsetzt();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void announceKey(int &key) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertPasted(const QString &text) override;

private:
    // Gives the caret the format the next text takes, laid out with shaping; a selection that
    // text replaces goes first, in an edit step that eingabeBeenden closes.
    void eingabeVorbereiten();
    void eingabeBeenden();
    // Opens the edit step in which a selection is replaced, unless one is open.
    void schrittOeffnen();

    std::optional<QTextCursor> schritt_;
};

// Puts the text (CR LF line ends) in place of the selection as plain text, in the format at the
// caret but laid out with shaping; one step to undo.
void einsetzen(platform::RichEdit &text1, const QString &text);

} // namespace tarsk
