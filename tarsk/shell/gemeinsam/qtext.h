#pragma once

#include <QString>

#include <string_view>

namespace tarsk {

// A name or text of the program's tables (UTF-8) as a QString.
inline QString qtext(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace tarsk
