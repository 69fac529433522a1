#pragma once

namespace tarsk {

// Program start: the splash, then through its timer or a click the main window.
void programmStarten();
void hauptfensterLaden();

} // namespace tarsk
