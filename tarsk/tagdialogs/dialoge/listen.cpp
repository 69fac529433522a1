/*
 * Defines the rows of the four list dialogs ol, ul, dir and menu. Each snippet writes the start
 * tag, then " compact" when Check1 is ticked, then, for ol and ul, a type attribute picked by the
 * selected option button, and ends with one empty item and the end tag. All four dialogs share the
 * same check box field, and dir and menu have nothing else.
 */
#include "rahmen/dialogtabelle.h"

namespace tarsk {
namespace {

// It is copied into each field list, so every list dialog has a Check1.
constexpr Feld kompakt = {.art = Feldart::Check, .name = "Check1", .label = "kompakt"};

constexpr Feld olFelder[] = {
    {.art = Feldart::Option,
     .name = "Option1",
     .label = "&Standard",
     .gruppe = "Typ",
     .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&Grossbuchstaben", .gruppe = "Typ"},
    {.art = Feldart::Option, .name = "Option3", .label = "&Kleinbuchstaben", .gruppe = "Typ"},
    {.art = Feldart::Option,
     .name = "Option4",
     .label = "G&rosse römische Ziffern",
     .gruppe = "Typ"},
    {.art = Feldart::Option,
     .name = "Option5",
     .label = "K&leine römische Ziffern",
     .gruppe = "Typ"},
    {.art = Feldart::Text, .name = "Text1", .label = "Anfangsnummer"},
    kompakt,
};
// Option1 ("&Standard") has no entry here, so selecting it writes no type. For example, Check1
// ticked, Option2 selected and Text1 set to "3" give <ol compact type=A start=3><li></li></ol>.
constexpr Zuordnung olTypen[] = {
    {"Option2", " type=A"},
    {"Option3", " type=a"},
    {"Option4", " type=I"},
    {"Option5", " type=i"},
};

constexpr Feld ulFelder[] = {
    {.art = Feldart::Option,
     .name = "Option1",
     .label = "&Standard",
     .gruppe = "Typ",
     .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "&rundes Bullet", .gruppe = "Typ"},
    {.art = Feldart::Option, .name = "Option3", .label = "&eckiges Bullet", .gruppe = "Typ"},
    {.art = Feldart::Option, .name = "Option4", .label = "&Dateisymbol", .gruppe = "Typ"},
    kompakt,
};
// These literals carry their leading blank because they follow "<ul" or " compact" directly.
// Option1 writes nothing here as well.
constexpr Zuordnung ulTypen[] = {
    {"Option2", " type=circle"},
    {"Option3", " type=square"},
    {"Option4", " type=disc"},
};

// dir and menu offer only the compact check box.
constexpr Feld nurKompakt[] = {kompakt};

// Start tag with its attributes, one empty item, end tag.
constexpr Stueck olSnippet[] = {
    literal("<ol"),
    wenn(angehakt("Check1"), literal(" compact")),
    wahl("", olTypen),
    attribut("start", "Text1"),
    literal("><li></li></ol>"),
};
// Unlike ol, this has no start attribute, because ulFelder has no Text1.
constexpr Stueck ulSnippet[] = {
    literal("<ul"),
    wenn(angehakt("Check1"), literal(" compact")),
    wahl("", ulTypen),
    literal("><li></li></ul>"),
};
constexpr Stueck dirSnippet[] = {
    literal("<dir"),
    wenn(angehakt("Check1"), literal(" compact")),
    literal("><li></li></dir>"),
};
constexpr Stueck menuSnippet[] = {
    literal("<menu"),
    wenn(angehakt("Check1"), literal(" compact")),
    literal("><li></li></menu>"),
};

// Every row uses the plain field dialog, since none of them sets bauen.
constexpr Dialogzeile zeilen[] = {
    {.form = "ol", .caption = "Nummerierte Liste", .felder = olFelder, .snippet = olSnippet},
    {.form = "ul", .caption = "Bulletliste", .felder = ulFelder, .snippet = ulSnippet},
    {.form = "dir", .caption = "Verzeichnisliste", .felder = nurKompakt, .snippet = dirSnippet},
    {.form = "menu", .caption = "Menü", .felder = nurKompakt, .snippet = menuSnippet},
};

} // namespace

std::span<const Dialogzeile> listendialoge() {
    return zeilen;
}

} // namespace tarsk
