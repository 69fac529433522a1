/*
 * Maps the name of a remembered value to a pointer into the Hauptmodul globals from hm(), by a
 * linear search of a fixed table; texts and colours each have their own table. The pointers let
 * callers both read the value and write it back.
 */
#include "rahmen/gemerkt.h"

#include "gemeinsam/hauptmodul.h"

#include <array>
#include <utility>

namespace tarsk {

QString *gemerkterText(std::string_view name) {
    Hauptmodul &g = hm();
    const std::array<std::pair<std::string_view, QString *>, 5> texte = {{
        {"baseurl", &g.baseurl},
        {"bodyhintergrundgrafik", &g.bodyhintergrundgrafik},
        {"bodyrandlinks", &g.bodyrandlinks},
        {"bodyrandoben", &g.bodyrandoben},
        {"headerebene", &g.headerebene},
    }};
    // Names are compared exactly; an unknown name gives nullptr, which every caller must check
    // before reading or writing.
    for (const auto &[n, wert] : texte)
        if (n == name)
            return wert;
    return nullptr;
}

// Colours are kept as the 0x00BBGGRR values that farbwert makes.
std::uint32_t *gemerkteFarbe(std::string_view name) {
    Hauptmodul &g = hm();
    const std::array<std::pair<std::string_view, std::uint32_t *>, 5> farben = {{
        {"bodyhintergrundfarbe", &g.bodyhintergrundfarbe},
        {"bodytextfarbe", &g.bodytextfarbe},
        {"bodylinkfarbe", &g.bodylinkfarbe},
        {"bodyalinkfarbe", &g.bodyalinkfarbe},
        {"bodyvlinkfarbe", &g.bodyvlinkfarbe},
    }};
    for (const auto &[n, wert] : farben)
        if (n == name)
            return wert;
    return nullptr;
}

} // namespace tarsk
