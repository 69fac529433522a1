/*
 * Lists the main toolbar's fourteen buttons for MDIForm1::werkzeugleisteBauen. An entry's name
 * selects its picture and quick-help number. left places it in twips, hilfetext becomes its quick
 * help, and menuepunkt names the action it triggers.
 */
#pragma once

#include <array>
#include <string_view>

namespace tarsk {

// The toolbar buttons, left to right.
struct Werkzeugknopf {
    // "Image" plus a number; werkzeugbild and the quick help both read the number from here.
    std::string_view name;
    int left; // twips
    // Padded with blanks; the accessible name is this text trimmed.
    std::string_view hilfetext;
    std::string_view menuepunkt;
    bool brauchtDokument;
};

inline constexpr std::array<Werkzeugknopf, 14> werkzeugknoepfe = {{
    {"Image14", 0, " Neue HTML-Datei ", "neu", false},
    {"Image17", 360, " HTML-Datei öffnen ", "offnen", false},
    {"Image20", 840, " Speichern ", "speichern", true},
    {"Image23", 1200, " Speichern unter ", "speichernunter", true},
    {"Image26", 1560, " Drucken ", "drucken", true},
    {"Image29", 2160, " Ausschneiden ", "ausschneiden", true},
    {"Image32", 2520, " Kopieren ", "kopieren", true},
    {"Image35", 2880, " Einfügen ", "einfugen", true},
    {"Image38", 3240, " Löschen ", "loschen", true},
    {"Image41", 3840, " Suchen ", "suchen", true},
    {"Image44", 4200, " Weitersuchen ", "weitersuchen", true},
    {"Image50", 4800, " Vorschau mit Browser ", "vorschau", true},
    {"Image53", 5160, " Vorschau mit Quickviewer ", "vorschauquick", true},
    {"Image47", 6120, " Hilfe aufrufen ", "inhalt", false},
}};

// Buttons are this many twips square, and the bar is made 1.2 times their pixel height.
constexpr int knopfgroesse = 375; // twips

} // namespace tarsk
