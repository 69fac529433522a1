#pragma once

class QApplication;

namespace platform {

// Alt with a letter never types the letter, as on Windows, where the key only looks for a
// mnemonic or a menu. Shortcuts have had their turn when the key press arrives; what is left is
// dropped before it reaches a text field, a spin box or an editor.
void keepAltLettersFromText(QApplication &app);

} // namespace platform
