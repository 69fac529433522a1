#pragma once

#include <QString>

namespace tarsk {

struct Dialogknopf;

// Special-character button: the entity replaces the active document's selection as plain text,
// in the colour the document has at the caret.
void sonderzeicheneinfuegen(const QString &entity);

// Dialog button: the heading buttons store their level, the Frame button checks the document,
// then the button's tool window opens.
void dialogknopfKlick(const Dialogknopf &knopf);

// The frameset dialog may only come into a document without a body tag; otherwise the user is
// told so and false comes back.
bool framepruefen();

} // namespace tarsk
