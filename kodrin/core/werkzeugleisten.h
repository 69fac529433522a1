#pragma once

#include <vector>

namespace kodrin {

// A toolbar button; its index is its place in the table, counting from 1 with the separators.
struct Knopf {
    const char *tip;  // nullptr for a separator
    const char *menu; // the menu item whose command the button runs
};

const std::vector<Knopf> &toolbar1Knoepfe();
const std::vector<Knopf> &toolbar2Knoepfe();

} // namespace kodrin
