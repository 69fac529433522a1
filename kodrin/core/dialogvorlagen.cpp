/*
 * Describes six dialogs as data: name, caption, size in twips, frames of rows and the button
 * array. Each accessor builds its Dialogvorlage once in a function-local static and returns a
 * reference that stays valid for the rest of the program. The text() helper and the two shared
 * check-box rows keep the entries short.
 */
#include "dialogvorlagen.h"

namespace kodrin {

namespace {

using F = Dialogfeld;

// The defaults give a text row with no label, no colour swatch (-1) and no picture.
Dialogfeld text(const char *name, const char *label = "", int muster = -1, bool bild = false) {
    return {F::Text, name, label, muster, bild};
}

// Both check boxes are shared by frmFind and frmReplace, which list them in opposite order.
const Dialogfeld wortHaken{F::Haken, "chWort", "als &Wort"};
const Dialogfeld grossKleinHaken{F::Haken, "chGroßKlein",
                                 "Groß- und Kleinschreibung unterscheiden"};

} // namespace

const Dialogvorlage &frmAnker() {
    // Buttons share one array name and differ by index. The last value is what each button leaves:
    // -1 on the accept button, 0 on cancel.
    static const Dialogvorlage v{
        "frmAnker",
        "Anker",
        4320,
        1935,
        {{"Anker", {text("Text1")}}},
        {{"Command1", 0, "&Übernehmen", -1}, {"Command1", 1, "&Abbruch", 0}}};
    return v;
}

const Dialogvorlage &frmLink() {
    // The trailing true sets labelOben, so this frame's labels sit above their boxes.
    static const Dialogvorlage v{
        "frmLink",
        "Link",
        6690,
        2535,
        {{"Link", {text("Text1", "Link für Seite"), text("Text2", "Link Anker")}, true}},
        {{"lCommand1", 0, "&Übernehmen", -1}, {"lCommand1", 1, "Abbruch", 0}}};
    return v;
}

const Dialogvorlage &frmemail() {
    static const Dialogvorlage v{
        "frmemail",
        "E-Mail",
        4920,
        1800,
        {{"E-Mail Adresse", {text("Text1")}}},
        {{"Command1", 0, "Ü&bernehmen", -1}, {"Command1", 1, "&Abruch", 0}}};
    return v;
}

const Dialogvorlage &frmGrund() {
    // The note row has an empty name, as notes do. The three colour rows show swatches 0x000000,
    // 0x8080FF and 0xFF8080. Only Text2 carries the picture flag.
    static const Dialogvorlage v{
        "frmGrund",
        "Grundeinstellung",
        6690,
        3900,
        {{"Hintergrund", {text("Text1", "Color"), text("Text2", "Bild", -1, true)}},
         {"Text-Color",
          {{F::Hinweis, "", "Grundeinstellung"},
           text("Text3", "Normal", 0x000000),
           text("Text4", "Link", 0x8080FF),
           text("Text5", "VLink", 0xFF8080)}}},
        {{"GCommand6", 0, "Ü&bernehmen", -1}, {"GCommand6", 1, "&Abbrechen", 0}}};
    return v;
}

const Dialogvorlage &frmFind() {
    static const Dialogvorlage v{
        "frmFind",
        "Suchen",
        7065,
        2205,
        {{"Suchen nach:", {text("Text1")}}, {"Optionen:", {wortHaken, grossKleinHaken}}},
        {{"btnCommand", 0, "&OK", -1}, {"btnCommand", 1, "&Abbrechen", 0}}};
    return v;
}

const Dialogvorlage &frmReplace() {
    // The only dialog with three buttons. "Alle" leaves 1, which sets it apart from "Einzeln" (-1)
    // and "Abbrechen" (0).
    static const Dialogvorlage v{"frmReplace",
                                 "Ersetzen",
                                 7035,
                                 2865,
                                 {{"&Suchen nach:", {text("Text1")}},
                                  {"&Ersetzen durch:", {text("Text2")}},
                                  {"Optionen:", {grossKleinHaken, wortHaken}}},
                                 {{"btnCommand", 0, "Ei&nzeln", -1},
                                  {"btnCommand", 1, "&Alle", 1},
                                  {"btnCommand", 2, "&Abbrechen", 0}}};
    return v;
}

} // namespace kodrin
