#pragma once

#include "rahmen/dialogzeile.h"

#include <span>
#include <string_view>
#include <vector>

namespace tarsk {

// The rows of each group of dialogs, defined beside the group's dialogs in dialoge/.
std::span<const Dialogzeile> kommentardialoge();
std::span<const Dialogzeile> kopfdialoge();
std::span<const Dialogzeile> bodydialoge();
std::span<const Dialogzeile> textdialoge();
std::span<const Dialogzeile> listendialoge();
std::span<const Dialogzeile> tabellendialoge();
std::span<const Dialogzeile> framedialoge();
std::span<const Dialogzeile> tabellenassistentdialoge();
std::span<const Dialogzeile> listenassistentdialoge();
std::span<const Dialogzeile> linkdialoge();
std::span<const Dialogzeile> grafikdialoge();
std::span<const Dialogzeile> formulardialoge();

// Windows beside the table: the link chooser, and the page wizard started from the menu.
void linkwahlEintragen();
void seitenassistentEintragen();

// Every row of the dialog table, group after group.
const std::vector<const Dialogzeile *> &dialogtabelle();

// The row of that form, or nullptr.
const Dialogzeile *dialogzeile(std::string_view form);

// Registers every dialog of the table as a tool window, and the windows beside it.
void tagdialogeEintragen();

} // namespace tarsk
