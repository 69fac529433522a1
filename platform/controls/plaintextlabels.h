#pragma once

class QApplication;

namespace platform {

// Every label of the program shows its text as written. Qt guesses whether a label's text is
// HTML, and in an HTML editor the texts that reach labels and message boxes (a search text, a
// file name like "<b>x.htm") hold tags that would be drawn as markup and vanish. A label that
// really wants markup sets Qt::RichText itself. A message box Qt builds itself shows an overlong
// text by its start and end, as the layer's own boxes do.
void showLabelsAsWritten(QApplication &app);

} // namespace platform
