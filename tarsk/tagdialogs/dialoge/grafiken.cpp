// The image dialog and the two image-map dialogs.
#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// A URL button fills Text1. Border, width and height carry the Pixel unit label.
constexpr Feld grafikFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Grafikdatei", .breite = 240},
    {.art = Feldart::UrlKnopf,
     .name = "Command3",
     .label = "URL",
     .ziel = "Text1",
     .url = "grafik1"},
    {.art = Feldart::Text, .name = "Text2", .label = "alternativer Text"},
    {.art = Feldart::Text, .name = "Text3", .label = "Rahmen", .einheit = "Pixel"},
    {.art = Feldart::Text, .name = "Text4", .label = "Abstand vertikal"},
    {.art = Feldart::Text, .name = "Text5", .label = "Abstand horizontal"},
    {.art = Feldart::Text, .name = "Text6", .label = "Breite", .einheit = "Pixel"},
    {.art = Feldart::Text, .name = "Text7", .label = "Höhe", .einheit = "Pixel"},
    {.art = Feldart::Combo,
     .name = "Combo1",
     .label = "Ausrichtung",
     .eintraege = "left|right|top|bottom|middle"},
    {.art = Feldart::Check, .name = "Check1", .label = "&IsMap"},
};
// src always; only src and alt quoted; vspace before hspace.
constexpr Stueck grafikSnippet[] = {
    literal("<img"),
    immer("src", "Text1", Quoting::Quoted),
    attribut("alt", "Text2", Quoting::Quoted),
    attribut("border", "Text3"),
    attribut("width", "Text6"),
    attribut("height", "Text7"),
    attribut("align", "Combo1"),
    attribut("vspace", "Text4"),
    attribut("hspace", "Text5"),
    wenn(angehakt("Check1"), literal(" ismap")),
    literal(">"),
};

// With name "karte", an unticked Usemap writes <map name="karte"></map>, and a ticked one writes
// usemap="#karte".
constexpr Feld mapFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .breite = 200},
    {.art = Feldart::Check, .name = "Check1", .label = "&Usemap"},
};
// Usemap: only the attribute, to go inside an image tag at the caret.
constexpr Stueck mapSnippet[] = {
    wenn(angehakt("Check1"), literal(" usemap=\"#")),
    wenn(nichtAngehakt("Check1"), literal("<map name=\"")),
    wert("Text1"),
    literal("\""),
    wenn(nichtAngehakt("Check1"), literal("></map>")),
};

// The URL button fills Text1.
constexpr Feld areaFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "URL", .breite = 240},
    {.art = Feldart::UrlKnopf, .name = "Command3", .label = "URL", .ziel = "Text1", .url = "area1"},
    {.art = Feldart::Text, .name = "Text2", .label = "Koordinaten"},
};
// Coords are written before href, and both are quoted.
constexpr Stueck areaSnippet[] = {
    literal("<area"),
    attribut("coords", "Text2", Quoting::Quoted),
    attribut("href", "Text1", Quoting::Quoted),
    literal(">"),
};

// None of the three rows has rules or its own class.
constexpr Dialogzeile zeilen[] = {
    {.form = "grafik", .caption = "Grafik", .felder = grafikFelder, .snippet = grafikSnippet},
    {.form = "map", .caption = "Map", .felder = mapFelder, .snippet = mapSnippet},
    {.form = "area", .caption = "Area", .felder = areaFelder, .snippet = areaSnippet},
};

} // namespace

// Returns the static rows of the image dialogs.
std::span<const Dialogzeile> grafikdialoge() {
    return zeilen;
}

} // namespace tarsk
