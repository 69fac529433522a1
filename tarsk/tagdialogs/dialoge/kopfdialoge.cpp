// The dialogs of a document's head and a few document-level elements.

#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// The width of the first field in every dialog of this file.
constexpr int breit = 260;

constexpr Feld titelfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Titel der Seite", .breite = breit},
};
// The title is written even while Text1 is empty.
constexpr Stueck titel[] = {literal("<title>"), wert("Text1"), literal("</title>")};

// This row sets fokusZurueck to false, unlike every other row here.
constexpr Feld ueberschriftfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Überschrift", .breite = breit},
};
// The level is read at OK: an H button pressed meanwhile changes it.
constexpr Stueck ueberschrift[] = {literal("<h"), gemerkt("headerebene"), literal(">"),
                                   wert("Text1"), literal("</h"),         gemerkt("headerebene"),
                                   literal(">")};

constexpr Feld doctypefelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Documenttyp", .breite = breit},
};
// The row makes nichtLeer("Text1") its einfuegen condition.
constexpr Stueck doctype[] = {literal("<!DOCTYPE "), wert("Text1"), literal(">")};

constexpr Feld metafelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "URL", .breite = breit},
    {.art = Feldart::UrlKnopf, .name = "Command1", .label = "URL", .ziel = "Text1", .url = "meta1"},
    {.art = Feldart::Text, .name = "Text2", .label = "Content"},
    {.art = Feldart::Text, .name = "Text3", .label = "Name"},
    {.art = Feldart::Combo,
     .name = "Combo1",
     .label = " http-equiv",
     .eintraege = "refresh|expires|keywords"},
};
// Name, http-equiv, content and URL, in that order, all quoted. The attribute is named "URL" in
// capitals.
constexpr Stueck meta[] = {
    literal("<meta"),
    attribut("name", "Text3", Quoting::Quoted),
    attribut("http-equiv", "Combo1", Quoting::Quoted),
    attribut("content", "Text2", Quoting::Quoted),
    attribut("URL", "Text1", Quoting::Quoted),
    literal(">"),
};

// Text1 takes its start value from "baseurl" but names no merken key.
constexpr Feld basefelder[] = {
    {.art = Feldart::Text,
     .name = "Text1",
     .label = "Url",
     .startwert = "baseurl",
     .breite = breit},
    {.art = Feldart::UrlKnopf, .name = "Command3", .label = "URL", .ziel = "Text1", .url = "base1"},
};
constexpr Stueck base[] = {literal("<base"), attribut("href", "Text1", Quoting::Quoted),
                           literal(">")};

constexpr Feld stylefelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Notation", .breite = breit},
};
// Notation goes through immer, without quotes, so the attribute is written even when Text1 is
// empty.
constexpr Stueck style[] = {literal("<style"), immer("notation", "Text1"), literal("></style>")};

constexpr Feld rangefelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "from", .breite = breit},
    {.art = Feldart::Text, .name = "Text2", .label = "until"},
};
// Both bounds are unquoted.
constexpr Stueck range[] = {literal("<range"), attribut("from", "Text1"),
                            attribut("until", "Text2"), literal(">")};

constexpr Feld nextidfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Next Id", .breite = breit},
};
// Unquoted, for example Text1 = "5" gives <nextid N=5>.
constexpr Stueck nextid[] = {literal("<nextid N="), wert("Text1"), literal(">")};

constexpr Feld isindexfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Href", .breite = breit},
    {.art = Feldart::UrlKnopf,
     .name = "Command3",
     .label = "URL",
     .ziel = "Text1",
     .url = "isindex1"},
    {.art = Feldart::Text, .name = "Text2", .label = "Prompt"},
};
// Href and prompt are both quoted.
constexpr Stueck isindex[] = {literal("<isindex"), attribut("href", "Text1", Quoting::Quoted),
                              attribut("prompt", "Text2", Quoting::Quoted), literal(">")};

constexpr Feld javafelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Language", .breite = breit},
};
// Only the language attribute, quoted.
constexpr Stueck java[] = {literal("<script"), attribut("language", "Text1", Quoting::Quoted),
                           literal("></script>")};

constexpr Feld bgsoundfelder[] = {
    {.art = Feldart::Text, .name = "Text1", .label = "Sounddatei", .breite = breit},
    {.art = Feldart::Text, .name = "Text2", .label = "Wiederholungen"},
    {.art = Feldart::Check, .name = "Check1", .label = "&infinite"},
};
// When Check1 is ticked, loop is "infinite" and Text2 is not read. When it is unticked, loop comes
// from Text2.
constexpr Stueck bgsound[] = {
    literal("<bgsound"),
    attribut("src", "Text1", Quoting::Quoted),
    wenn(angehakt("Check1"), literal(" loop=\"infinite\"")),
    wenn(nichtAngehakt("Check1"), attribut("loop", "Text2", Quoting::Quoted)),
    literal(">"),
};
// Links Text2 to Check1 being unticked, the same case in which the snippet reads Text2.
constexpr Regel bgsoundregeln[] = {
    {.ausloeser = "Check1", .bedingung = nichtAngehakt("Check1"), .ziele = "Text2"},
};

// Title and meta name their own OK and cancel buttons. Doctype and nextid add an einfuegen
// condition on Text1 being non-empty.
constexpr Dialogzeile zeilen[] = {
    {.form = "title",
     .caption = "Titel",
     .felder = titelfelder,
     .snippet = titel,
     .ok = "Command2",
     .abbrechen = "Command1"},
    {.form = "headerform",
     .caption = "Überschrift",
     .felder = ueberschriftfelder,
     .snippet = ueberschrift,
     .fokusZurueck = false},
    {.form = "doctype",
     .caption = "Documenttyp",
     .felder = doctypefelder,
     .snippet = doctype,
     .einfuegen = nichtLeer("Text1")},
    {.form = "meta",
     .caption = "Meta",
     .felder = metafelder,
     .snippet = meta,
     .ok = "Command2",
     .abbrechen = "Command3"},
    {.form = "base", .caption = "Base", .felder = basefelder, .snippet = base},
    {.form = "style", .caption = "Style", .felder = stylefelder, .snippet = style},
    {.form = "range", .caption = "Range", .felder = rangefelder, .snippet = range},
    {.form = "nextid",
     .caption = "Next Id",
     .felder = nextidfelder,
     .snippet = nextid,
     .einfuegen = nichtLeer("Text1")},
    {.form = "isindex", .caption = "Is Index", .felder = isindexfelder, .snippet = isindex},
    {.form = "java", .caption = "Java Script", .felder = javafelder, .snippet = java},
    {.form = "bgsound",
     .caption = "Hintergrundmusik",
     .felder = bgsoundfelder,
     .snippet = bgsound,
     .regeln = bgsoundregeln},
};

} // namespace

// Returns the static rows of the head dialogs.
std::span<const Dialogzeile> kopfdialoge() {
    return zeilen;
}

} // namespace tarsk
