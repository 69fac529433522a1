#pragma once

#include <QString>

namespace platform {

// A text for a message or input box that keeps the box on the screen, its button reachable: an
// overlong word, a text of many lines and a long text are shown by their start and end. A text
// that fits comes back unchanged. No character is cut: a surrogate pair and a letter with its
// combining marks stay together.
QString fittedToBox(const QString &text);

} // namespace platform
