// The three link dialogs the chooser "link" opens.
#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// The mode is read from the Name field: enabled means a named place is defined.
constexpr Feld innerhalbFelder[] = {
    {.art = Feldart::Option, .name = "option1", .label = "&Link", .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&Verweisziel"},
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .labelname = "Label1", .breite = 260},
    {.art = Feldart::Text, .name = "Text2", .label = "Bezeichnung"},
    {.art = Feldart::Text, .name = "Text3", .label = "Ziel", .labelname = "Label3"},
};
// With Text1 enabled this writes <a name="Name">Bezeichnung</a>, otherwise <a
// href="#Ziel">Bezeichnung</a>; the closing quote and bracket literal after the branch serves both
// forms.
constexpr Stueck innerhalbSnippet[] = {
    wenn(aktiv("Text1"), literal("<a name=\"")),
    wenn(aktiv("Text1"), wert("Text1")),
    wenn(nichtAktiv("Text1"), literal("<a href=\"#")),
    wenn(nichtAktiv("Text1"), wert("Text3")),
    literal("\">"),
    wert("Text2"),
    literal("</a>"),
};
// Both rules react to option1, so Ziel and Name always end up in opposite states: with "&Link"
// ticked, Text3 is enabled and Text1 disabled (aktiv = false), and the snippet writes an href. The
// rules also run once at opening, and option1 starts selected, so the dialog opens in link mode.
constexpr Regel innerhalbRegeln[] = {
    {.ausloeser = "option1", .bedingung = angehakt("option1"), .ziele = "Text3"},
    {.ausloeser = "option1", .bedingung = angehakt("option1"), .ziele = "Text1", .aktiv = false},
};

// The address is typed whole, file and anchor together, with no URL button.
constexpr Feld andereFelder[] = {
    {.art = Feldart::Text,
     .name = "Text1",
     .label = "Verzeichnis/Datei#Verweisziel",
     .breite = 260},
    {.art = Feldart::Text, .name = "Text2", .label = "Bezeichnung"},
    {.art = Feldart::Text, .name = "Text3", .label = "Target"},
};
// The URL button opens the composer "weltweit1", which fills Text1. Text1 to Text3 use the same
// names as in andereFelder, so both rows can share verweisSnippet.
constexpr Feld weltweitFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Ziel", .breite = 260},
    {.art = Feldart::UrlKnopf,
     .name = "Command3",
     .label = "URL",
     .ziel = "Text1",
     .url = "weltweit1"},
    {.art = Feldart::Text, .name = "Text2", .label = "Bezeichnung"},
    {.art = Feldart::Text, .name = "Text3", .label = "Target"},
};
// The address is written also when empty; the target only when given.
constexpr Stueck verweisSnippet[] = {
    literal("<a href=\""), wert("Text1"),
    literal("\""),         attribut("target", "Text3", Quoting::Quoted),
    literal(">"),          wert("Text2"),
    literal("</a>"),
};

// Only the "andere" row turns off fokusZurueck, so closing that dialog does not give the focus
// back to the active document.
constexpr Dialogzeile zeilen[] = {
    {.form = "innerhalb",
     .caption = "Verweis innerhalb der Seite",
     .felder = innerhalbFelder,
     .snippet = innerhalbSnippet,
     .regeln = innerhalbRegeln},
    {.form = "andere",
     .caption = "Verweis zu anderer Seite",
     .felder = andereFelder,
     .snippet = verweisSnippet,
     .fokusZurueck = false},
    {.form = "weltweit",
     .caption = "Weltweiter Verweis",
     .felder = weltweitFelder,
     .snippet = verweisSnippet},
};

} // namespace

// The span refers to the static constexpr array, so it stays valid for the whole run.
std::span<const Dialogzeile> linkdialoge() {
    return zeilen;
}

} // namespace tarsk
