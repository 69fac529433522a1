#pragma once

#include <vector>

namespace wendrit {

// A picture button of the main window's rows and the command it runs.
struct ToolButtonRow {
    const char *name;
    const char *face; // the text drawn on the button
    const char *hint; // empty: the button has none
    const char *runs; // the command's name
};

// The formatting row and the insert row, left to right. The insert row's undo, clipboard, user,
// line and list buttons are listed with it.
const std::vector<ToolButtonRow> &formattingRow();
const std::vector<ToolButtonRow> &insertRow();

// The special-character panel, left to right.
struct SpecialCharacter {
    const char *name;
    const char *face;
    const char *entity; // empty: the button escapes the selection instead
};
const std::vector<SpecialCharacter> &specialCharacters();

} // namespace wendrit
