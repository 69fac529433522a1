#pragma once

#include "gemeinsam/hauptmodul.h"

#include <string_view>

namespace tarsk {

constexpr bool istWerkzeugfenster(std::string_view form) {
    for (const ToolWindowInfo &w : werkzeugfenster)
        if (w.form == form)
            return true;
    return false;
}

// The form names the code refers to; a tool window's name is checked against the table when
// the program is compiled.
namespace formname {
inline constexpr std::string_view finden = "finden";
inline constexpr std::string_view benutzertagsform = "benutzertagsform";
inline constexpr std::string_view frame = "frame";
inline constexpr std::string_view kommentar = "kommentar";
// Windows that are no tool windows.
inline constexpr std::string_view quickview = "quickview";
inline constexpr std::string_view splash = "splash";
} // namespace formname

static_assert(istWerkzeugfenster(formname::finden) &&
              istWerkzeugfenster(formname::benutzertagsform) &&
              istWerkzeugfenster(formname::frame) && istWerkzeugfenster(formname::kommentar));

} // namespace tarsk
