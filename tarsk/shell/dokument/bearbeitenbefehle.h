#pragma once

#include <QString>

namespace tarsk {

// The edit commands of the menu "&Bearbeiten"; each acts on the active document.
void ruckgangig();
void ausschneiden();
void kopieren();
void einfugen();
void loschen();
void allesmarkieren();

// The clipboard's plain text with every line ending in CR LF, as the documents keep it.
QString zwischenablageText();

} // namespace tarsk
