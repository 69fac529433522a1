#pragma once

#include <QString>

class QApplication;

namespace platform {

// The text before its first line break (CR or LF); the whole text when it has none.
QString firstLine(const QString &text);

// Whether the text holds a CR or an LF.
bool holdsLineBreak(const QString &text);

// The text with every CR and LF taken out, for a value that must stay on one line of a file.
QString withoutLineBreaks(QString text);

// Every one-line field of the program (line edit, editable combo box, spin box) behaves as the
// single-line edit boxes of the old platform: a text pasted or dropped into it gives only its
// first line, and the field takes a text of any length instead of Qt's 32,767 characters.
void keepOneLineFieldsOnOneLine(QApplication &app);

} // namespace platform
