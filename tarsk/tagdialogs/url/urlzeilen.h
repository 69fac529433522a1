#pragma once

#include <QStringList>

#include <array>
#include <string_view>

namespace tarsk {

// What a composer does on top of composing.
enum class UrlExtra {
    keine,
    base, // OK remembers the URL in baseurl
    body, // every compose remembers the URL in bodyhintergrundgrafik; OK remembers the fields
};

// One URL composer: its form name, caption and behaviour.
struct UrlZeile {
    std::string_view name;
    std::string_view caption;
    bool weltweit; // all seven schemes; "mailto:" and "news:" take the path without "/"
    UrlExtra extra;
};

inline constexpr std::array<UrlZeile, 8> urlzeilen = {{
    {"area1", "URL", false, UrlExtra::keine},
    {"base1", "URL", false, UrlExtra::base},
    {"body1", "Hintergrundgrafik", false, UrlExtra::body},
    {"formular1", "URL", false, UrlExtra::keine},
    {"grafik1", "URL", false, UrlExtra::keine},
    {"isindex1", "URL", false, UrlExtra::keine},
    {"meta1", "URL", false, UrlExtra::keine},
    {"weltweit1", "URL", true, UrlExtra::keine},
}};

// The composer of that name, or nullptr.
const UrlZeile *urlZeile(std::string_view name);

// The schemes offered in the composer's Typ list.
QStringList urlSchemata(const UrlZeile &zeile);

} // namespace tarsk
