#pragma once

class QWidget;

namespace kodrin {

// What the dialogs share with the commands that show them.
namespace editmodul {

// The result of the last dialog: -1 confirmed, 0 cancelled, 1 "replace all".
extern int Bestaetigt;

// Centres a dialog on the screen, not on the main window.
void FormZentrieren(QWidget *form);

} // namespace editmodul

} // namespace kodrin
