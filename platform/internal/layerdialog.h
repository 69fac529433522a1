#pragma once

class QWidget;

namespace platform {

// Readies a dialog the layer shows for the program (message, input, file, colour, font and print
// boxes): a close box only, and above the program's windows that stay on top, which the window
// manager keeps above every window of the normal layer, the box's owner included.
void prepareLayerDialog(QWidget &dialog);

} // namespace platform
