#pragma once

#include <QColor>
#include <QString>

namespace tarsk {

class Form2;

inline const QColor tagfarbe = QColor(0, 0, 255);

// The insertion every tag button and dialog runs: the snippet goes through the scratch box,
// gets coloured and replaces the active document's selection.
void tagseinfuegen(const QString &snippet);

// Colours every "<" to ">" span of the scratch box blue while colouring is on.
void tagsfaerben(bool zeigen);

// Live colouring of a key typed into a document, before the character goes in.
void tasteFaerben(Form2 &dokument, int taste);

} // namespace tarsk
