#pragma once

namespace kodrin {

class frmChild;
class frmEdit;

// The dialog commands: each shows its dialog modally, reads the fields and inserts what they
// make into the active document.
namespace editmodul {

void AnkerEinfuegen(frmEdit &editor, frmChild &dokument);
void LinkEinfuegen(frmEdit &editor, frmChild &dokument);
void EmailEinfuegen(frmEdit &editor, frmChild &dokument);
void GrundEinstellen(frmEdit &editor, frmChild &dokument);

} // namespace editmodul

} // namespace kodrin
