// The form-element dialogs.
#include "dialoge/inputform.h"
#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// A text field for the action with a URL button that fills it, and a method combo offering Post
// and Get.
constexpr Feld formularFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Action", .breite = 240},
    {.art = Feldart::UrlKnopf,
     .name = "Command3",
     .label = "URL",
     .ziel = "Text1",
     .url = "formular1"},
    {.art = Feldart::Combo, .name = "Combo1", .label = "Method", .eintraege = "Post|Get"},
};
// Action is quoted; method is written without quotes, taking the combo's text as given.
constexpr Stueck formularSnippet[] = {
    literal("<form"),
    attribut("action", "Text1", Quoting::Quoted),
    attribut("method", "Combo1"),
    literal("></form>"),
};

// The input types that are written as a type attribute; "Textfeld" is the browser's default.
constexpr std::string_view inputTypen = "checkbox|date|float|int|password|reset|submit|url|radio";
// Types for which the rules enable the two length fields and disable both checks. The list
// includes "Textfeld", so the start type opened by InputForm enables the length fields.
constexpr std::string_view mitLaenge = "date|float|int|password|url|Textfeld";
// Types for which the length fields are disabled and the two checks enabled.
constexpr std::string_view mitHaken = "checkbox|radio";
// Types for which all four of those controls are disabled.
constexpr std::string_view ohneBeides = "reset|submit";

// The Typ combo's entries cover every name in the three lists above, so each choice from the list
// matches exactly one rule group. For example, "radio" disables Text2 and Text4 and enables Check1
// and Check2; the snippet then writes only the checks, since size and maxlength are skipped while
// disabled. Text2 and Text4 carry their own label names, Label3 and Label5.
constexpr Feld inputFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .breite = 220},
    {.art = Feldart::Combo,
     .name = "Combo1",
     .label = "Typ",
     .eintraege = "checkbox|date|float|int|password|radio|reset|submit|Textfeld|url"},
    {.art = Feldart::Text, .name = "Text2", .label = "Anzeigelänge", .labelname = "Label3"},
    {.art = Feldart::Text, .name = "Text4", .label = "max. Länge", .labelname = "Label5"},
    {.art = Feldart::Text, .name = "Text5", .label = "Value"},
    {.art = Feldart::Check, .name = "Check1", .label = "&abgeblendet"},
    {.art = Feldart::Check, .name = "Check2", .label = "&checked"},
};
// A disabled control keeps its content but is not written.
constexpr Stueck inputSnippet[] = {
    literal("<input"),
    attribut("name", "Text1", Quoting::Quoted),
    wenn(textIn("Combo1", inputTypen), attribut("type", "Combo1")),
    attribut("value", "Text5", Quoting::Quoted),
    wenn(aktiv("Text2"), attribut("size", "Text2")),
    wenn(aktiv("Text4"), attribut("maxlength", "Text4")),
    wenn(aktiv("Check1"), wenn(angehakt("Check1"), literal(" disabled"))),
    wenn(aktiv("Check2"), wenn(angehakt("Check2"), literal(" checked"))),
    literal(">"),
};
// One table for the type-dependent enabling; any other Typ text changes nothing.
constexpr Regel inputRegeln[] = {
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", mitHaken),
     .ziele = "Text2|Text4",
     .aktiv = false,
     .sonst = Sonst::Unveraendert},
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", mitHaken),
     .ziele = "Check1|Check2",
     .sonst = Sonst::Unveraendert},
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", mitLaenge),
     .ziele = "Text2|Text4",
     .sonst = Sonst::Unveraendert},
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", mitLaenge),
     .ziele = "Check1|Check2",
     .aktiv = false,
     .sonst = Sonst::Unveraendert},
    {.ausloeser = "Combo1",
     .bedingung = textIn("Combo1", ohneBeides),
     .ziele = "Text2|Text4|Check1|Check2",
     .aktiv = false,
     .sonst = Sonst::Unveraendert},
};

// A name, a size and a multiple-choice check.
constexpr Feld selectFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .breite = 200},
    {.art = Feldart::Text, .name = "Text2", .label = "Grösse"},
    {.art = Feldart::Check, .name = "Check1", .label = "&Mehrfachauswahl"},
};
// Size is unquoted; " multiple" is added only while Check1 is ticked.
constexpr Stueck selectSnippet[] = {
    literal("<select"),        attribut("name", "Text1", Quoting::Quoted),
    attribut("size", "Text2"), wenn(angehakt("Check1"), literal(" multiple")),
    literal("></select>"),
};

// The only field of the option dialog, with no text of its own.
constexpr Feld optionFelder[] = {
    {.art = Feldart::Check, .name = "Check1", .label = "&selected", .breite = 160},
};
// Writes either "<option>" or "<option selected>".
constexpr Stueck optionSnippet[] = {
    literal("<option"),
    wenn(angehakt("Check1"), literal(" selected")),
    literal(">"),
};

// A name and the row and column counts.
constexpr Feld textareaFelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Name", .breite = 200},
    {.art = Feldart::Text, .name = "Text2", .label = "Zeilen"},
    {.art = Feldart::Text, .name = "Text3", .label = "Spalten"},
};
// Columns come from "Spalten" and rows from "Zeilen".
constexpr Stueck textareaSnippet[] = {
    literal("<textarea"),      attribut("name", "Text1", Quoting::Quoted),
    attribut("cols", "Text3"), attribut("rows", "Text2"),
    literal("></textarea>"),
};

// Only the input row has enabling rules and its own class; the other four rows give no bauen.
constexpr Dialogzeile zeilen[] = {
    {.form = "Formular",
     .caption = "Formular",
     .felder = formularFelder,
     .snippet = formularSnippet},
    {.form = "inputForm",
     .caption = "Input",
     .felder = inputFelder,
     .snippet = inputSnippet,
     .regeln = inputRegeln,
     .bauen = &bauen<InputForm>},
    {.form = "selectform", .caption = "Select", .felder = selectFelder, .snippet = selectSnippet},
    {.form = "optionform", .caption = "Option", .felder = optionFelder, .snippet = optionSnippet},
    {.form = "textarea",
     .caption = "Textbereich",
     .felder = textareaFelder,
     .snippet = textareaSnippet},
};

} // namespace

// Returns the static rows of the form dialogs.
std::span<const Dialogzeile> formulardialoge() {
    return zeilen;
}

} // namespace tarsk
