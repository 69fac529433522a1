#pragma once

// One tag dialog as data: a row of the dialog table, read by the one field dialog
// (`Feldtagdialog`) on the shared frame.
//
// How to add a dialog
// -------------------
// 1. Write its row in a file of dialoge/ (one file per group of dialogs, e.g. dialoge/listen.cpp)
//    and return the group's rows from a function declared in rahmen/dialogtabelle.h; add that
//    function to the list of groups in rahmen/dialogtabelle.cpp. dialoge/kommentar.cpp is the
//    model:
//
//        constexpr Feld felder[] = {
//            {.art = Feldart::Text, .name = "Text1", .label = "Kommentar", .labelname = "Label1"},
//        };
//        constexpr Stueck snippet[] = {literal("<!--"), wert("Text1"), literal("-->")};
//        constexpr Dialogzeile zeile{.form = "kommentar", .caption = "Kommentar",
//                                    .felder = felder, .snippet = snippet};
//
// 2. Fields (`Feld`) are built top to bottom in the order of the row; the control gets `name`
//    as its object name. A text, combo or list field has `label` above it; a check box, option
//    button or push button carries `label` as its caption. Neighbours with the same `gruppe`
//    sit in one frame of that caption; option buttons in one frame are one group, and the one
//    with `start` set is selected at opening. A "URL" button (`Feldart::UrlKnopf`) sits beside
//    its field `ziel` and shows the composer `url` (a row of url/urlzeilen.h). A colour button
//    (`Feldart::Farbknopf`) chooses the colour of the samples in `ziel` ("Label2|Picture1") and
//    sets its chooser mark; a sample (`Feldart::Probe`) shows `farbe` as text colour or
//    background (`probe`). `startwert` names a remembered value shown at opening, `merken` the
//    remembered value the field's value goes to after OK has inserted (rahmen/gemerkt.h).
//    A size scroll bar (`Feldart::Groesse`) shows its value in the label `ziel`; a font button
//    (`Feldart::Schriftknopf`) sets the font name of its sample `ziel` and its chooser mark.
//    A kind of control the list lacks is one more `Feldart`, built in `Feldtagdialog::feldBauen`
//    and read in `wertVon`, with a test.
//
// 3. The snippet is a list of pieces (`Stueck`), written one after another:
//      literal("<meta")                      literal text
//      wert("Text1")                         the field's text exactly as typed (a combo box's
//                                            text, a multi-line box with CR LF, a sample's
//                                            colour text)
//      attribut("name", "Text3", Quoting::Quoted)
//                                            " name=" and the value, with Q around it when
//                                            quoted; only when the field is not empty (blanks
//                                            are a value)
//      immer("notation", "Text1")            the same, written also when empty
//      gemerkt("headerebene")                a remembered value (rahmen/gemerkt.h)
//      wahl("", typen)                       by option button: the literal of the selected one
//      wahl("Combo1", ausrichtungen)         by list box: the literal of the chosen entry;
//                                            a choice missing from the map writes nothing
//      wenn(angehakt("Check1"), literal(" compact"))
//                                            any piece under a condition; two `wenn` make
//                                            both conditions hold
//    Conditions: nichtLeer, leer, angehakt, nichtAngehakt, aktiv (the control is enabled),
//    nichtAktiv (it is disabled), markiert (a colour button's chooser mark), nichtNull (numeric
//    text not 0), textIn (the text is one of "a|b|c"). `einfuegen` makes the whole snippet
//    depend on a condition (OK then only closes).
//
// 4. Enabling (`Regel`): when the control `ausloeser` changes (and once at opening), the
//    controls in `ziele` ("Text3|Text4|Command3", each with its labels) are enabled when the
//    condition holds and `aktiv` is true; otherwise they get the opposite state, or stay as
//    they are with `sonst = Sonst::Unveraendert`. With `sichtbar` the rule shows and hides
//    them instead; a target may also be a frame, named by its caption.
//
// 5. A dialog that data cannot say (wizards, frameset) derives from `Feldtagdialog`, takes its
//    row in the constructor, adds controls or overrides `snippet()`, `startwerte()` or
//    `nachEinfuegen()`, and names itself in the row: `.bauen = &bauen<MeinDialog>`. Its own
//    push buttons are `Feldart::Knopf` fields; `stueckeText` writes a list of pieces of its own,
//    `zusammenlegen` puts controls into one box, or frames into one place (shown one at a time).
//
// 6. The form name must be a row of the tool-window table (gemeinsam/hauptmodul.h) with the same
//    caption. Registering is automatic: every row of the table is registered at start-up, and
//    the palette button whose `form` (paletten/palettentabelle.cpp) names it becomes enabled.
//    tests/tarsk/dialogtabelle_test.cpp checks all of this over the table; add the dialog's
//    snippet cases to its case table there.

#include "rahmen/farbwahl.h"
#include "rahmen/snippet.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarsk {

class Tagdialog;
struct Dialogzeile;

enum class Feldart {
    Text,       // single-line text box
    Mehrzeilig, // multi-line text box; its value has CR LF line ends
    Combo,      // editable combo box, empty text at opening
    Liste,      // drop-down list without typing, nothing selected at opening
    Check,      // check box
    Option,     // option button
    UrlKnopf,   // "URL" button beside its field
    Farbknopf,  // colour button for its samples
    Probe,      // colour sample: a label (text colour) or a box (background)
    Text0,      // a plain label, for texts of their own (unit labels come with `einheit`)
    // relative size: a scroll bar from -10 to 10; the label `ziel` beside it shows the value
    // as "-3", "0", "+3", and that text is the field's value
    Groesse,
    // font button: the chosen font's name goes to the sample `ziel` and sets the chooser mark;
    // the button's value is that sample's font name
    Schriftknopf,
    Knopf,      // push button whose work the dialog's class gives; beside its field `ziel`
    Listenfeld, // list box; its value is the selected entry
};

struct Feld {
    Feldart art;
    std::string_view name;
    std::string_view label = {};
    std::string_view labelname = {}; // object name of the label, where the form names it
    std::string_view eintraege = {}; // list entries, separated by '|'
    std::string_view gruppe = {};    // caption of the frame the control sits in
    bool start = false;              // check box ticked, option selected at opening
    std::string_view ziel = {};      // UrlKnopf: the address field; Farbknopf: its samples
    std::string_view url = {};       // UrlKnopf: the composer's name
    Probe probe = Probe::Textfarbe;  // Farbknopf, Probe: where the colour shows
    std::uint32_t farbe = 0;         // Probe: design colour (0x00BBGGRR)
    std::string_view einheit = {};   // unit label beside the field ("Pixel")
    std::string_view startwert = {}; // remembered value shown at opening
    std::string_view merken = {};    // remembered value written after OK
    int breite = 0;                  // minimum width in pixels (0: the layout's)
};

enum class Wenn {
    Immer,
    NichtLeer,
    Leer,
    Angehakt,
    NichtAngehakt,
    Aktiv,
    NichtAktiv,
    Markiert,
    NichtNull,
    TextIn
};

struct Bedingung {
    Wenn wenn = Wenn::Immer;
    std::string_view feld = {};
    std::string_view werte = {}; // TextIn: the texts, separated by '|'
};

constexpr Bedingung nichtLeer(std::string_view feld) {
    return {Wenn::NichtLeer, feld};
}
constexpr Bedingung leer(std::string_view feld) {
    return {Wenn::Leer, feld};
}
constexpr Bedingung angehakt(std::string_view feld) {
    return {Wenn::Angehakt, feld};
}
constexpr Bedingung nichtAngehakt(std::string_view feld) {
    return {Wenn::NichtAngehakt, feld};
}
constexpr Bedingung aktiv(std::string_view feld) {
    return {Wenn::Aktiv, feld};
}
constexpr Bedingung nichtAktiv(std::string_view feld) {
    return {Wenn::NichtAktiv, feld};
}
constexpr Bedingung markiert(std::string_view feld) {
    return {Wenn::Markiert, feld};
}
constexpr Bedingung nichtNull(std::string_view feld) {
    return {Wenn::NichtNull, feld};
}
constexpr Bedingung textIn(std::string_view feld, std::string_view werte) {
    return {Wenn::TextIn, feld, werte};
}

// One choice and the literal it writes: an option button's name or a list entry's text.
struct Zuordnung {
    std::string_view wahl;
    std::string_view text;
};

enum class Stueckart { Literal, Wert, Attribut, Gemerkt, Wahl };

struct Stueck {
    Stueckart art;
    std::string_view text = {}; // Literal: the text; Attribut: the attribute's name
    std::string_view feld = {}; // Wert, Attribut, Wahl (empty: option buttons); Gemerkt: name
    Quoting quoting = Quoting::Unquoted;
    std::array<Bedingung, 2> bedingungen = {}; // every one must hold
    std::span<const Zuordnung> zuordnungen = {};
};

constexpr Stueck literal(std::string_view text) {
    return {Stueckart::Literal, text};
}
constexpr Stueck wert(std::string_view feld) {
    return {Stueckart::Wert, {}, feld};
}
constexpr Stueck gemerkt(std::string_view name) {
    return {Stueckart::Gemerkt, {}, name};
}
constexpr Stueck immer(std::string_view name, std::string_view feld,
                       Quoting quoting = Quoting::Unquoted) {
    return {Stueckart::Attribut, name, feld, quoting};
}
constexpr Stueck attribut(std::string_view name, std::string_view feld,
                          Quoting quoting = Quoting::Unquoted) {
    return {Stueckart::Attribut, name, feld, quoting, {nichtLeer(feld)}};
}
constexpr Stueck wahl(std::string_view feld, std::span<const Zuordnung> zuordnungen) {
    return {Stueckart::Wahl, {}, feld, Quoting::Unquoted, {}, zuordnungen};
}
// The piece under one more condition.
constexpr Stueck wenn(Bedingung bedingung, Stueck stueck) {
    if (stueck.bedingungen[0].wenn == Wenn::Immer)
        stueck.bedingungen[0] = bedingung;
    else
        stueck.bedingungen[1] = bedingung;
    return stueck;
}

enum class Sonst { Gegenteil, Unveraendert };

struct Regel {
    std::string_view ausloeser;
    Bedingung bedingung;
    std::string_view ziele; // control names, separated by '|'
    bool aktiv = true;
    Sonst sonst = Sonst::Gegenteil;
    bool sichtbar = false; // shows and hides the targets instead of enabling them
};

using Dialogbau = Tagdialog *(*)(const Dialogzeile &);

// A dialog class of its own for a row.
template <class Dialog> Tagdialog *bauen(const Dialogzeile &zeile) {
    return new Dialog(zeile);
}

struct Dialogzeile {
    std::string_view form;
    std::string_view caption;
    std::span<const Feld> felder;
    std::span<const Stueck> snippet;
    Bedingung einfuegen = {}; // OK inserts only when it holds
    std::span<const Regel> regeln = {};
    std::string_view ok = "Command1";
    std::string_view abbrechen = "Command2";
    bool fokusZurueck = true; // unloading gives the focus to the active document
    bool okStandard = true;   // "&OK" is the default button: Enter in a single-line field
    Dialogbau bauen = nullptr;
};

} // namespace tarsk
