/*
 * Defines the rows of the table, caption, data cell and header cell dialogs. The table row builds
 * the Tabelle class through bauen, and the others use the plain field dialog. The two cell dialogs
 * share one field list, and their snippets come from one constexpr function that differs only in
 * the element name.
 */
#include "dialoge/tabelle.h"
#include "rahmen/dialogtabelle.h"

#include <array>

namespace tarsk {
namespace {

// Option1 and Option2 decide whether the width and height get a "%" suffix; Option1 starts
// selected. Each colour button colours the sample named in its ziel.
constexpr Feld tableFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "max. Tabellen&breite"},
    {.art = Feldart::Text, .name = "Text2", .label = "max. Tabellen&höhe"},
    {.art = Feldart::Option, .name = "Option1", .label = "&Prozent", .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "P&ixel"},
    {.art = Feldart::Check, .name = "Check1", .label = "&Rahmen", .start = true},
    {.art = Feldart::Text, .name = "Text3", .label = "Tabellenrahmendicke", .einheit = "Pixel"},
    {.art = Feldart::Text, .name = "Text4", .label = "Zellenrahmendicke", .einheit = "Pixel"},
    {.art = Feldart::Text,
     .name = "Text5",
     .label = "Abstand  Zelleninhalt/Zellenrand",
     .einheit = "Pixel"},
    {.art = Feldart::Farbknopf,
     .name = "Command3",
     .label = "&Tabellenrahmen",
     .gruppe = "Farben",
     .ziel = "Label9"},
    {.art = Feldart::Farbknopf,
     .name = "Command4",
     .label = "&Zellenhintergrund",
     .gruppe = "Farben",
     .ziel = "Label10"},
    {.art = Feldart::Farbknopf,
     .name = "Command5",
     .label = "&Hellere Farbe",
     .gruppe = "Farben",
     .ziel = "Label11"},
    {.art = Feldart::Farbknopf,
     .name = "Command6",
     .label = "&Dunklere Farbe",
     .gruppe = "Farben",
     .ziel = "Label12"},
    {.art = Feldart::Probe, .name = "Label9", .label = "Tabellenrahmen"},
    {.art = Feldart::Probe, .name = "Label10", .label = "Zellenhintergrund"},
    {.art = Feldart::Probe, .name = "Label11", .label = "Hellere Farbe"},
    {.art = Feldart::Probe, .name = "Label12", .label = "Dunklere Farbe"},
};
// A piece holds at most two conditions, and attribut already uses one for nichtLeer, so each wenn
// here fills the second slot. Traced: Check1 ticked, Text3 empty, Text1 "80", Option1 selected and
// everything else empty give <table border width=80%></table>. The "%" pieces test the same field
// as the attribute before them, so the suffix appears only right after a written value.
constexpr Stueck tableSnippet[] = {
    literal("<table"),
    wenn(angehakt("Check1"), wenn(leer("Text3"), literal(" border"))),
    attribut("height", "Text2"),
    wenn(nichtLeer("Text2"), wenn(angehakt("Option1"), literal("%"))),
    attribut("width", "Text1"),
    wenn(nichtLeer("Text1"), wenn(angehakt("Option1"), literal("%"))),
    wenn(angehakt("Check1"), attribut("border", "Text3")),
    wenn(angehakt("Check1"), attribut("cellspacing", "Text4")),
    attribut("cellpadding", "Text5"),
    // The frame colour counts only while its button is enabled.
    wenn(markiert("Command3"),
         wenn(aktiv("Command3"), immer("bordercolor", "Label9", Quoting::Quoted))),
    wenn(markiert("Command4"), immer("bgcolor", "Label10", Quoting::Quoted)),
    wenn(markiert("Command5"), immer("bordercolorlight", "Label11", Quoting::Quoted)),
    wenn(markiert("Command6"), immer("bordercolordark", "Label12", Quoting::Quoted)),
    literal("></table>"),
};
// Ticking the frame box enables the frame thickness, cell spacing and frame colour button,
// together with their labels, and unticking disables them. The rule runs once at opening and
// Check1 starts ticked, so they open enabled. A disabled Command3 also drops bordercolor from the
// snippet.
constexpr Regel tableRegeln[] = {
    {.ausloeser = "Check1", .bedingung = angehakt("Check1"), .ziele = "Text3|Text4|Command3"},
};

// A Liste field has nothing selected at opening, so no valign or align is written until an entry
// is chosen.
constexpr Feld captionFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Text"},
    {.art = Feldart::Liste,
     .name = "Combo1",
     .label = "Art",
     .eintraege = "Überschrift|Unterschrift"},
    {.art = Feldart::Liste,
     .name = "Combo2",
     .label = "Ausrichtung",
     .eintraege = "links|mitte|rechts"},
};
// The keys must match the entries in eintraege exactly; a choice that is not in the map writes
// nothing.
constexpr Zuordnung captionArten[] = {
    {"Überschrift", " valign=top"},
    {"Unterschrift", " valign=bottom"},
};
constexpr Zuordnung captionAusrichtungen[] = {
    {"links", " align=left"},
    {"mitte", " align=center"},
    {"rechts", " align=right"},
};
constexpr Stueck captionSnippet[] = {
    literal("<caption"),
    wahl("Combo1", captionArten),
    wahl("Combo2", captionAusrichtungen),
    literal(">"),
    wert("Text1"),
    literal("</caption>"),
};

// Data and header cells: the same fields, only the element differs.
constexpr Feld zellenFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Breite"},
    {.art = Feldart::Text, .name = "Text2", .label = "Höhe"},
    {.art = Feldart::Liste,
     .name = "Combo1",
     .label = "Ausrichtung horizontal",
     .eintraege = "links|zentriert|rechts"},
    {.art = Feldart::Liste,
     .name = "Combo2",
     .label = "Ausrichtung vertikal",
     .eintraege = "oben|mitte|unten"},
    {.art = Feldart::Text, .name = "Text4", .label = "Zeilen verbinden"},
    {.art = Feldart::Text, .name = "Text5", .label = "Spalten verbinden"},
    {.art = Feldart::Text, .name = "Text3", .label = "Text"},
};
constexpr Zuordnung zellenHorizontal[] = {
    {"links", " align=left"},
    {"zentriert", " align=center"},
    {"rechts", " align=right"},
};
constexpr Zuordnung zellenVertikal[] = {
    {"oben", " valign=top"},
    {"mitte", " valign=middle"},
    {"unten", " valign=bottom"},
};
// The array size must equal the number of pieces listed. For example, zelle("<td", "</td>") with
// Text1 "50", Combo1 "zentriert" and Text3 "x" gives <td width=50 align=center>x</td>.
constexpr std::array<Stueck, 10> zelle(std::string_view start, std::string_view ende) {
    return {
        literal(start),
        attribut("width", "Text1"),
        attribut("height", "Text2"),
        wahl("Combo1", zellenHorizontal),
        wahl("Combo2", zellenVertikal),
        attribut("rowspan", "Text4"),
        attribut("colspan", "Text5"),
        literal(">"),
        wert("Text3"),
        literal(ende),
    };
}
// These are evaluated at compile time and then bound as spans in the rows below.
constexpr auto datenzelleSnippet = zelle("<td", "</td>");
constexpr auto kopfzelleSnippet = zelle("<th", "</th>");

// Only the table row has its own class and enabling rules; the two cell rows share zellenFelder.
constexpr Dialogzeile zeilen[] = {
    {.form = "table",
     .caption = "Tabelle",
     .felder = tableFelder,
     .snippet = tableSnippet,
     .regeln = tableRegeln,
     .bauen = &bauen<Tabelle>},
    {.form = "tablecaption",
     .caption = "Tabellenüberschrift",
     .felder = captionFelder,
     .snippet = captionSnippet},
    {.form = "datenzelle",
     .caption = "Datenzelle",
     .felder = zellenFelder,
     .snippet = datenzelleSnippet},
    {.form = "kopfzelle",
     .caption = "Kopfzelle",
     .felder = zellenFelder,
     .snippet = kopfzelleSnippet},
};

} // namespace

// The span refers to the static array and stays valid for the whole run.
std::span<const Dialogzeile> tabellendialoge() {
    return zeilen;
}

} // namespace tarsk
