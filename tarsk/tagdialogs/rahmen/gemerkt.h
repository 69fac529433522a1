#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

namespace tarsk {

// The values the dialogs remember for the run, by the name of their global; nullptr for a name
// that is none. A new remembered value is one global in Hauptmodul and one line here.
QString *gemerkterText(std::string_view name);
std::uint32_t *gemerkteFarbe(std::string_view name);

} // namespace tarsk
