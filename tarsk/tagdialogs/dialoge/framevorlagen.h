#pragma once

#include <QLineF>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace tarsk {

// The predefined framesets as layouts, one token per line of markup: R(x) a frameset of rows x,
// C(x) one of columns x, F a frame, E the end of a frameset.
inline constexpr std::array<std::string_view, 10> framelayouts = {
    "C(50%,*) F F E",
    "R(50%,*) F F E",
    "C(20%,*,20%) F F F E",
    "R(20%,*,20%) F F F E",
    "R(50%,*) C(50%,*) F F E C(50%,*) F F E E",
    "R(50%,*) C(50%,*) F F E F E",
    "R(50%,*) F C(50%,*) F F E E",
    "R(10%,*,10%) F C(20%,*) F F E F E",
    "R(10%,*,10%) F C(*,20%) F F E F E",
    "R(10%,*,10%) F C(20%,*,20%) F F F E F E",
};

// The markup of a layout: one line per token, each ending in CR LF, frames indented by a tab.
QString framevorlage(std::string_view layout);

// The dividing lines of a layout's sketch in the unit square: each frameset draws the borders
// between its parts across the part of the square it fills.
std::vector<QLineF> frameskizze(std::string_view layout);

} // namespace tarsk
