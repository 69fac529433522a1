#pragma once

#include <functional>

namespace tarsk {

// The page wizard belongs to the tag dialogs, which sit on the shell: they register its start
// here, and the menu item "HTML-&Assistent..." calls it. Without a registration the item does
// nothing.
void seitenassistentstartEintragen(std::function<void()> start);
void seitenassistentStarten();

} // namespace tarsk
