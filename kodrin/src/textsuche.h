#pragma once

#include "suchlauf.h"

namespace kodrin {

class frmChild;
class frmEdit;

// Find and replace over the active document, talking to the user through message boxes.
namespace editmodul {

void TextSuchen(frmEdit &editor, frmChild &dokument);
void TextErsetzen(frmEdit &editor, frmChild &dokument);

} // namespace editmodul

} // namespace kodrin
