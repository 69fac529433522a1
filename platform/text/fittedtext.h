#pragma once

#include <QString>

namespace platform {

// A text for a message or input box that keeps the box on the screen, its button reachable: an
// overlong word, a text of many lines and a long text are shown by their start and end. A text
// that fits comes back unchanged. Both cuts fall between the text's own grapheme clusters, so a
// flag, an emoji with its skin tone, a joined sequence and a letter with its marks stay whole, and
// no two halves make a flag the text does not hold.
QString fittedToBox(const QString &text);

} // namespace platform
