#pragma once

#include <QString>

namespace kodrin {

class frmChild;
class frmEdit;

// Find and replace over the active document, talking to the user through message boxes.
namespace editmodul {

// The 1-based position of the first place at or after the 1-based start, or 0; an empty
// search text is found nowhere.
int fundstelle(const QString &text, const QString &such, int start, bool grossKlein);
void TextSuchen(frmEdit &editor, frmChild &dokument);
void TextErsetzen(frmEdit &editor, frmChild &dokument);

} // namespace editmodul

} // namespace kodrin
