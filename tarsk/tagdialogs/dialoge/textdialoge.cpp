// The dialogs of text-level elements: paragraph, font sizes and faces, rule, scrolling text.

#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// Option1 starts selected, so a paragraph opens left-aligned; breite gives only a minimum width.
constexpr Feld absatzfelder[] = {
    {.art = Feldart::Option,
     .name = "Option1",
     .label = "&links",
     .gruppe = "Anordnung",
     .start = true,
     .breite = 160},
    {.art = Feldart::Option, .name = "Option2", .label = "&mitte", .gruppe = "Anordnung"},
    {.art = Feldart::Option, .name = "Option3", .label = "&rechts", .gruppe = "Anordnung"},
};
// There is no leading blank, because "<p align=" comes first. Every option has an entry, so an
// align value is always written; for example, Option2 gives <p align=center></p>.
constexpr Zuordnung absatzrichtungen[] = {
    {"Option1", "left"}, {"Option2", "center"}, {"Option3", "right"}};
constexpr Stueck absatz[] = {literal("<p align="), wahl("", absatzrichtungen), literal("></p>")};

// The scroll bar runs from -10 to 10, and Label2 shows its value as "-3", "0" or "+3"; that text
// is the field's value.
constexpr Feld basefontfelder[] = {
    {.art = Feldart::Groesse, .name = "HScroll1", .label = "Schriftgrösse", .ziel = "Label2"},
};
// size is always written here, but the row's einfuegen makes OK only close the dialog while the
// value is 0. A value of 2 writes size with "+2", quoted.
constexpr Stueck basefont[] = {literal("<basefont"), immer("size", "HScroll1", Quoting::Quoted),
                               literal(">")};

// Both buttons target Label4: the font button sets its font name and the colour button its text
// colour, so one sample shows both choices.
constexpr Feld fontfelder[] = {
    {.art = Feldart::Groesse, .name = "HScroll1", .label = "Schriftgrösse", .ziel = "Label2"},
    {.art = Feldart::Schriftknopf,
     .name = "Command4",
     .label = "Au&swählen",
     .gruppe = "Schriftart",
     .ziel = "Label4"},
    {.art = Feldart::Farbknopf,
     .name = "Command3",
     .label = "A&uswählen",
     .gruppe = "Schriftfarbe",
     .ziel = "Label4"},
    {.art = Feldart::Probe, .name = "Label4", .label = "gewählte Schrift", .breite = 220},
};
// color is written even when no colour has been chosen, because a sample's value is its current
// colour text. face comes from the font button's value, which is the sample's font name, and is
// written only once its chooser mark is set.
constexpr Stueck font[] = {
    literal("<font"),
    wenn(nichtNull("HScroll1"), immer("size", "HScroll1", Quoting::Quoted)),
    immer("color", "Label4", Quoting::Quoted),
    wenn(markiert("Command4"), immer("face", "Command4", Quoting::Quoted)),
    literal("></font>"),
};

// Option5 (percent) and Option2 (centred) start selected.
constexpr Feld trennlinienfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Dicke", .breite = 160},
    {.art = Feldart::Text, .name = "Text2", .label = "Breite"},
    {.art = Feldart::Option, .name = "Option5", .label = "Pr&ozent", .start = true},
    {.art = Feldart::Option, .name = "Option4", .label = "&Pixel"},
    {.art = Feldart::Check, .name = "Check1", .label = "&kein Schatten"},
    {.art = Feldart::Option, .name = "Option1", .label = "&links", .gruppe = "&Ausrichtung"},
    {.art = Feldart::Option,
     .name = "Option2",
     .label = "&zentriert",
     .gruppe = "&Ausrichtung",
     .start = true},
    {.art = Feldart::Option, .name = "Option3", .label = "&rechts", .gruppe = "&Ausrichtung"},
};
// The centred option Option2 has no entry, so a centred rule writes no align.
constexpr Zuordnung trennlinienrichtungen[] = {{"Option1", " align=left"},
                                               {"Option3", " align=right"}};
// Traced: Check1 ticked, Text1 "2", Text2 "50", percent selected and centred give <hr noshade
// width=50% size=2>.
constexpr Stueck trennlinie[] = {
    literal("<hr"),
    wenn(angehakt("Check1"), literal(" noshade")),
    attribut("width", "Text2"),
    wenn(nichtLeer("Text2"), wenn(angehakt("Option5"), literal("%"))),
    attribut("size", "Text1"),
    wahl("", trennlinienrichtungen),
    literal(">"),
};

// The Combo fields are editable and empty at opening, so direction and align are written only once
// a text is entered. The colour button colours the background of Picture1.
constexpr Feld scrolltextfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Scrolltext", .breite = 260},
    {.art = Feldart::Text, .name = "Text2", .label = "scrollamount"},
    {.art = Feldart::Text, .name = "Text3", .label = "scrolldelay"},
    {.art = Feldart::Combo, .name = "Combo1", .label = "Richtung", .eintraege = "left|right"},
    {.art = Feldart::Combo,
     .name = "Combo2",
     .label = "Ausrichtung",
     .eintraege = "top|middle|bottom"},
    {.art = Feldart::Text, .name = "Text4", .label = "Höhe"},
    {.art = Feldart::Text, .name = "Text5", .label = "Abstand zum Text"},
    {.art = Feldart::Check, .name = "Check1", .label = "&behavior"},
    {.art = Feldart::Probe,
     .name = "Picture1",
     .gruppe = "Hintergrundfarbe",
     .probe = Probe::Hintergrund,
     .farbe = 0xFFFFFF},
    {.art = Feldart::Farbknopf,
     .name = "Command3",
     .label = "...",
     .gruppe = "Hintergrundfarbe",
     .ziel = "Picture1",
     .probe = Probe::Hintergrund},
};
// Unlike the table colours, bgcolor is written unquoted, and only after the colour button has set
// its chooser mark.
constexpr Stueck scrolltext[] = {
    literal("<marquee"),
    attribut("direction", "Combo1"),
    attribut("scrollamount", "Text2"),
    attribut("scrolldelay", "Text3"),
    attribut("align", "Combo2"),
    attribut("height", "Text4"),
    attribut("hspace", "Text5"),
    wenn(angehakt("Check1"), literal(" behavior=alternate")),
    wenn(markiert("Command3"), immer("bgcolor", "Picture1")),
    literal(">"),
    wert("Text1"),
    literal("</marquee>"),
};

// Only basefont has an einfuegen condition; at size 0, OK closes without inserting.
constexpr Dialogzeile zeilen[] = {
    {.form = "p", .caption = "Absatz", .felder = absatzfelder, .snippet = absatz},
    {.form = "basefont",
     .caption = "Basefont",
     .felder = basefontfelder,
     .snippet = basefont,
     .einfuegen = nichtNull("HScroll1")},
    {.form = "fontform", .caption = "Font", .felder = fontfelder, .snippet = font},
    {.form = "hr", .caption = "Trennlinie", .felder = trennlinienfelder, .snippet = trennlinie},
    {.form = "marquee", .caption = "Scrolltext", .felder = scrolltextfelder, .snippet = scrolltext},
};

} // namespace

// The span refers to the static array and stays valid for the whole run.
std::span<const Dialogzeile> textdialoge() {
    return zeilen;
}

} // namespace tarsk
