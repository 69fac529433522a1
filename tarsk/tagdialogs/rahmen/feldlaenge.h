#pragma once

class QWidget;

namespace tarsk {

// Lifts the length limit of every one-line field of the window, combo boxes included: a field
// takes a paste of any length rather than cutting it without a word.
void ohneLaengengrenze(QWidget &fenster);

} // namespace tarsk
