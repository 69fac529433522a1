#pragma once

#include <array>
#include <string_view>

namespace tarsk {

// One palette: its selector in the selector bar and the panel it shows in the palette strip.
// Places and sizes are in twips.
struct Palette {
    std::string_view selektor;
    int hilfeknopf;
    std::string_view hilfetext;
    int left;
    std::string_view panel;
    int breite;
    int hoehe;
};

// A palette button that inserts its snippet directly.
struct Tagknopf {
    std::string_view panel;
    std::string_view name;
    std::string_view caption;
    int top;
    std::string_view snippet;
};

// A palette button that opens a tool window; the heading buttons store their level first.
struct Dialogknopf {
    std::string_view panel;
    std::string_view name;
    std::string_view caption;
    int top;
    std::string_view form;
    std::string_view headerebene; // empty for every button but H1 to H6
};

// A button of the special-character panel; row and column count from 1.
struct Sonderzeichenknopf {
    std::string_view name;
    std::string_view caption;
    int zeile;
    int spalte;
    std::string_view entity;
};

// Selectors, left to right.
extern const std::array<Palette, 11> paletten;
extern const std::array<Tagknopf, 47> tagknoepfe;
extern const std::array<Dialogknopf, 43> dialogknoepfe;
extern const std::array<Sonderzeichenknopf, 21> sonderzeichenknoepfe;

inline constexpr std::string_view sonderzeichenpanel = "Picture13";

// Sizes of the palette buttons (twips).
inline constexpr int knopfbreite = 1095;
inline constexpr int knopfhoehe = 255;
inline constexpr int zeichenbreite = 345;
inline constexpr int zeichenhoehe = 285;
inline constexpr int zeichenspaltenabstand = 390;
inline constexpr int zeichenzeilenabstand = 300;

// Selectors (twips).
inline constexpr int selektorgroesse = 375;

} // namespace tarsk
